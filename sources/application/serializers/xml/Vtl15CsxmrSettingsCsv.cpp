/*
 * Converts the CSV export options to and from attributes, with the two enum choices stored as
 * words taken from tables. Both directions use the same tables and the same fallbacks, Other for
 * the separator and QuotationMark for the delimiter, each with a warning. Reading settles the
 * counts and the enum choices in locals first and then calls the setters in one run; its only
 * result is Status_Ok.
 */
#include "Vtl15CsxmrSettingsCsv.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmgMap.h"

#include "ReportsModelSettingsCsv.h"

#include <QtCore/QDebug>

#include <limits>

namespace Vtl15 {
namespace {

using Csv = Reports::ReportsModelSettingsCsv;

const QString kSeparator = QStringLiteral("separator");
const QString kOther = QStringLiteral("other");
const QString kDelimiter = QStringLiteral("delimiter");
// These names are the stored format and must be kept letter for letter. They are easily confused:
// "spliting" and "splitingcolumn" hold the on/off flags, "splitrows" and "splitcolumns" the counts
// per file.
const QString kSplitRows = QStringLiteral("spliting");
const QString kRowsPerFile = QStringLiteral("splitrows");
const QString kSplitColumns = QStringLiteral("splitingcolumn");
const QString kColumnsPerFile = QStringLiteral("splitcolumns");

// The counts are held as int.
constexpr quint32 kMaxCount = quint32(std::numeric_limits<int>::max());

// Writing goes from type to word and reading from word to type, so each word must be unique. It
// must also not be empty, because writeElement() takes an empty text for a missing row.
const Vtl15CmgMap<Csv::FieldSeparator, QString>& separators()
{
    static const Vtl15CmgMap<Csv::FieldSeparator, QString> table =
        Vtl15CmgMap<Csv::FieldSeparator, QString>()
        << qMakePair(Csv::Comma, QStringLiteral("Comma"))
        << qMakePair(Csv::Semicolon, QStringLiteral("Semicolon"))
        << qMakePair(Csv::Space, QStringLiteral("Space"))
        << qMakePair(Csv::Tab, QStringLiteral("Tab"))
        << qMakePair(Csv::Other, QStringLiteral("Other"));
    return table;
}

// The same rules hold as for the separator words: unique and not empty.
const Vtl15CmgMap<Csv::TextDelimiter, QString>& delimiters()
{
    static const Vtl15CmgMap<Csv::TextDelimiter, QString> table =
        Vtl15CmgMap<Csv::TextDelimiter, QString>()
        << qMakePair(Csv::QuotationMark, QStringLiteral("QuotationMark"))
        << qMakePair(Csv::Apostrophe, QStringLiteral("Apostrophe"));
    return table;
}

} // namespace

Vtl15CsxmrSettingsCsv::Vtl15CsxmrSettingsCsv(Reports::ReportsModelSettingsCsv* settings,
                                             QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_settings(settings)
{
}

QString Vtl15CsxmrSettingsCsv::tagName() const
{
    return QStringLiteral("SettingsCsv");
}

void Vtl15CsxmrSettingsCsv::writeElement(QDomElement& element)
{
    QString separator = separators().value(m_settings->separatorType());
    // A value outside the table is logged as its number and written as "Other", so the attribute
    // still holds a word that reading knows.
    if (separator.isEmpty()) {
        qWarning() << "Unknown field separator" << int(m_settings->separatorType());
        separator = separators().value(Csv::Other);
    }
    QString delimiter = delimiters().value(m_settings->textDelimiterType());
    if (delimiter.isEmpty()) {
        qWarning() << "Unknown text delimiter" << int(m_settings->textDelimiterType());
        delimiter = delimiters().value(Csv::QuotationMark);
    }
    setTextAttribute(element, kSeparator, separator);
    setTextAttribute(element, kOther, m_settings->otherSeparator());
    setTextAttribute(element, kDelimiter, delimiter);
    setTextAttribute(element, kSplitRows, boolToText(m_settings->splitRows()));
    // The cast keeps the value as long as the count is not negative; zero up to the largest int is
    // also the range that kMaxCount admits on reading.
    setTextAttribute(element, kRowsPerFile, intToText(quint32(m_settings->rowsPerFile())));
    setTextAttribute(element, kSplitColumns, boolToText(m_settings->splitColumns()));
    setTextAttribute(element, kColumnsPerFile, intToText(quint32(m_settings->columnsPerFile())));
}

Status Vtl15CsxmrSettingsCsv::readElement(const QDomElement& element)
{
    // A count that is no unsigned decimal the options can hold reads as 0.
    const quint32 rows = unsignedAttributeOrZero(element, kRowsPerFile, kMaxCount);
    const quint32 columns = unsignedAttributeOrZero(element, kColumnsPerFile, kMaxCount);

    const QString separatorText = textAttribute(element, kSeparator);
    Csv::FieldSeparator separator = separators().key(separatorText, Csv::Other);
    // The lookup above gives Other both for the word "Other" and for an unknown word. This search
    // tells them apart: "Other" passes silently, while "Pipe" is logged first.
    if (!separators().values().contains(separatorText)) {
        qWarning() << "Unknown field separator" << separatorText;
        separator = Csv::Other;
    }
    const QString delimiterText = textAttribute(element, kDelimiter);
    Csv::TextDelimiter delimiter = delimiters().key(delimiterText, Csv::QuotationMark);
    // The comparison is case-sensitive, so "Apostrophe" is kept, while "apostrophe" is logged and
    // becomes QuotationMark.
    if (!delimiters().values().contains(delimiterText)) {
        qWarning() << "Unknown text delimiter" << delimiterText;
        delimiter = Csv::QuotationMark;
    }

    m_settings->setSeparatorType(separator);
    // The custom text is written and restored whatever separator type is chosen, so it is not lost
    // by saving while, say, Tab is selected.
    m_settings->setOtherSeparator(textAttribute(element, kOther));
    m_settings->setTextDelimiterType(delimiter);
    m_settings->setSplitRows(textToBool(textAttribute(element, kSplitRows)));
    // The count was read with the largest int as its limit, so this cast cannot overflow.
    m_settings->setRowsPerFile(int(rows));
    m_settings->setSplitColumns(textToBool(textAttribute(element, kSplitColumns)));
    m_settings->setColumnsPerFile(int(columns));
    return Status_Ok;
}

} // namespace Vtl15
