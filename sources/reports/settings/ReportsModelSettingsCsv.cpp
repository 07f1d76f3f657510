/*
 * Holds the CSV layout choices and turns the chosen enum values into the text to write. The fixed
 * choices are looked up in two constant maps, while a custom separator bypasses its map. With the
 * default settings separator() gives a semicolon and textDelimiter() an apostrophe.
 */
#include "ReportsModelSettingsCsv.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QtDebug>

namespace Reports {

namespace {

using Settings = ReportsModelSettingsCsv;

// Texts of the fixed separators; Other takes the user's own text instead.
const Vtl15::Vtl15CmgMap<Settings::FieldSeparator, QString>& separatorTexts()
{
    // Built once on the first call and then kept, so the iterators that constFind() and constEnd()
    // return in the callers belong to the same map.
    static const Vtl15::Vtl15CmgMap<Settings::FieldSeparator, QString> kTexts =
        Vtl15::Vtl15CmgMap<Settings::FieldSeparator, QString>()
        << qMakePair(Settings::Comma, QStringLiteral(","))
        << qMakePair(Settings::Semicolon, QStringLiteral(";"))
        << qMakePair(Settings::Space, QStringLiteral(" "))
        << qMakePair(Settings::Tab, QStringLiteral("\t"));
    return kTexts;
}

const Vtl15::Vtl15CmgMap<Settings::TextDelimiter, QString>& delimiterTexts()
{
    static const Vtl15::Vtl15CmgMap<Settings::TextDelimiter, QString> kTexts =
        Vtl15::Vtl15CmgMap<Settings::TextDelimiter, QString>()
        << qMakePair(Settings::QuotationMark, QStringLiteral("\""))
        << qMakePair(Settings::Apostrophe, QStringLiteral("'"));
    return kTexts;
}

} // namespace

ReportsModelSettingsCsv::ReportsModelSettingsCsv()
    : QObject(nullptr)
{
}

ReportsModelSettingsCsv::~ReportsModelSettingsCsv() = default;

ReportsModelSettingsCsv& ReportsModelSettingsCsv::operator=(const ReportsModelSettingsCsv& other)
{
    // QObject cannot be copied, so the members are assigned one by one; a new setting must be
    // added here too or it is lost on assignment.
    m_separatorType = other.m_separatorType;
    m_textDelimiterType = other.m_textDelimiterType;
    m_otherSeparator = other.m_otherSeparator;
    m_splitRows = other.m_splitRows;
    m_rowsPerFile = other.m_rowsPerFile;
    m_splitColumns = other.m_splitColumns;
    m_columnsPerFile = other.m_columnsPerFile;
    return *this;
}

QString ReportsModelSettingsCsv::separator() const
{
    // Other has no entry in the map, so it must be handled before the lookup. The user's text is
    // returned as it is, even when empty.
    if (m_separatorType == Other)
        return m_otherSeparator;
    const auto it = separatorTexts().constFind(m_separatorType);
    if (it == separatorTexts().constEnd()) {
        qWarning() << "Wrong field separator";
        return QString();
    }
    return it.value();
}

QString ReportsModelSettingsCsv::textDelimiter() const
{
    const auto it = delimiterTexts().constFind(m_textDelimiterType);
    if (it == delimiterTexts().constEnd()) {
        qWarning() << "Wrong text delimiter";
        return QString();
    }
    return it.value();
}

} // namespace Reports
