#include "ReportAdditionalData.h"

#include <QtCore/QtGlobal>

#include <libintl.h>

namespace Reports {
namespace {

// Report texts are translated through gettext, like the norm texts.
constexpr char kTextDomain[] = "vantrel";
// Lines of the GPS and notes items are separated so.
const QString kLineSeparator = QStringLiteral("\r\n");
// What the GPS adapter gives for a recording without a position.
const QString kNoPosition = QStringLiteral("---");

QString translated(const char* text)
{
    return QString::fromUtf8(dgettext(kTextDomain, text));
}

// The six default titles as the code writes them, the keys of their translations.
constexpr const char* kDefaultTitles[] = {
    "Measurement place:", "Measured object:", "Measurement reason:",
    "Measured by:",       "GPS coordinates:", "Notes:"};

void fillTitle(QString& title, const QString& value, const QString& defaultTitle)
{
    if (title.isEmpty() && !value.isEmpty())
        title = defaultTitle;
}

} // namespace

ReportAdditionalData::ReportAdditionalData()
    : m_placeTitle(defaultPlaceTitle())
    , m_objectTitle(defaultObjectTitle())
    , m_reasonTitle(defaultReasonTitle())
    , m_authorTitle(defaultAuthorTitle())
    , m_gpsCoordinateTitle(defaultGpsCoordinateTitle())
    , m_noteTitle(defaultNoteTitle())
{
}

QString ReportAdditionalData::defaultPlaceTitle()
{
    return translated("Measurement place:");
}

QString ReportAdditionalData::defaultObjectTitle()
{
    return translated("Measured object:");
}

QString ReportAdditionalData::defaultReasonTitle()
{
    return translated("Measurement reason:");
}

QString ReportAdditionalData::defaultAuthorTitle()
{
    return translated("Measured by:");
}

QString ReportAdditionalData::defaultGpsCoordinateTitle()
{
    return translated("GPS coordinates:");
}

QString ReportAdditionalData::defaultNoteTitle()
{
    return translated("Notes:");
}

QString ReportAdditionalData::shownTitle(const QString& title)
{
    for (const char* english : kDefaultTitles) {
        if (title == QLatin1String(english))
            return translated(english);
    }
    return title;
}

void ReportAdditionalData::setGpsCoordinate(const QString& value)
{
    if (value == m_gpsCoordinate)
        return;
    m_gpsCoordinate = value;
    m_gpsCoordinateMaxLength = qMax(kDefaultMaxLength, int(value.size()));
}

void ReportAdditionalData::appendGpsCoordinate(const QString& text)
{
    if (text == m_gpsCoordinate)
        return;
    const int separatorLength = kLineSeparator.size();
    m_gpsCoordinateMaxLength =
        text.size() + m_gpsCoordinate.size() + separatorLength <= kDefaultMaxLength
        ? kDefaultMaxLength
        : text.size() + separatorLength + kDefaultMaxLength;
    if (m_gpsCoordinate.isEmpty())
        m_gpsCoordinate = text;
    else if (text != kNoPosition)
        m_gpsCoordinate += kLineSeparator + text;
    // The limit above follows the new text only: after several positions, or a "---" onto a
    // long value, it would fall below the value, and the form's line edit would cut it.
    m_gpsCoordinateMaxLength = qMax(m_gpsCoordinateMaxLength, int(m_gpsCoordinate.size()));
}

void ReportAdditionalData::appendNote(const QString& text)
{
    QString note = m_note;
    if (!note.isEmpty())
        note += kLineSeparator;
    m_noteMaxLength = note.size() + text.size() <= kDefaultMaxLength
        ? kDefaultMaxLength
        : text.size() + kDefaultMaxLength + 1;
    m_note = note + text;
    // Never below the notes themselves, which the form's line edit would cut.
    m_noteMaxLength = qMax(m_noteMaxLength, int(m_note.size()));
}

void ReportAdditionalData::setNote(const QString& value)
{
    if (value == m_note)
        return;
    m_note = value;
    m_noteMaxLength = qMax(kDefaultMaxLength, int(value.size()));
}

void ReportAdditionalData::retranslate()
{
    fillTitle(m_placeTitle, m_place, defaultPlaceTitle());
    fillTitle(m_objectTitle, m_object, defaultObjectTitle());
    fillTitle(m_reasonTitle, m_reason, defaultReasonTitle());
    fillTitle(m_authorTitle, m_author, defaultAuthorTitle());
    fillTitle(m_gpsCoordinateTitle, m_gpsCoordinate, defaultGpsCoordinateTitle());
    fillTitle(m_noteTitle, m_note, defaultNoteTitle());
}

} // namespace Reports
