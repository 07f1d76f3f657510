/*
 * Copies a report header record to and from attributes, driven by a table instead of code for each
 * field. A table row joins three attribute names with the record's matching getters and setters,
 * so one loop per direction covers the titled items, while the report number and the logo are
 * handled outside it. The round trip is uneven: titles are written as they stand, but reading
 * replaces them with the record's default titles.
 */
#include "Vtl15CsxmrAdditionalData.h"

#include "Vtl15XmlElements.h"

#include "ReportAdditionalData.h"

namespace Vtl15 {
namespace {

using Data = Reports::ReportAdditionalData;

// The six titled items, in file order: attribute names and the record's accessors.
struct Item
{
    // Plain C strings let the table be constexpr. They are wrapped in QLatin1String where they are
    // used, so the names must stay within Latin-1.
    const char* state;
    const char* title;
    const char* value;
    // Member function pointers, called as (m_data->*item.getState)(). The first pair of
    // parentheses is required, because a call binds tighter than ->*.
    bool (Data::*getState)() const;
    QString (Data::*getTitle)() const;
    QString (Data::*getValue)() const;
    void (Data::*setState)(bool);
    void (Data::*setTitle)(const QString&);
    void (Data::*setValue)(const QString&);
    // An ordinary function pointer, so it takes a static member and is called without a record.
    QString (*defaultTitle)();
};

// The columns are filled by position and several neighbours have the same type, so swapping two
// names, or the getters of title and value, still compiles but mixes up the data. A further item
// of this shape needs only a row here, since both loops run over the whole array.
constexpr Item kItems[] = {
    {"placeState", "placeTitle", "place", &Data::placeState, &Data::placeTitle, &Data::place,
     &Data::setPlaceState, &Data::setPlaceTitle, &Data::setPlace, &Data::defaultPlaceTitle},
    {"objectState", "objectTitle", "object", &Data::objectState, &Data::objectTitle, &Data::object,
     &Data::setObjectState, &Data::setObjectTitle, &Data::setObject, &Data::defaultObjectTitle},
    {"reasonState", "reasonTitle", "reason", &Data::reasonState, &Data::reasonTitle, &Data::reason,
     &Data::setReasonState, &Data::setReasonTitle, &Data::setReason, &Data::defaultReasonTitle},
    {"authorState", "authorTitle", "author", &Data::authorState, &Data::authorTitle, &Data::author,
     &Data::setAuthorState, &Data::setAuthorTitle, &Data::setAuthor, &Data::defaultAuthorTitle},
    {"GPSCoordinateState", "GPSCoordinateTitle", "GPSCoordinate", &Data::gpsCoordinateState,
     &Data::gpsCoordinateTitle, &Data::gpsCoordinate, &Data::setGpsCoordinateState,
     &Data::setGpsCoordinateTitle, &Data::setGpsCoordinate, &Data::defaultGpsCoordinateTitle},
    {"noteState", "noteTitle", "note", &Data::noteState, &Data::noteTitle, &Data::note,
     &Data::setNoteState, &Data::setNoteTitle, &Data::setNote, &Data::defaultNoteTitle},
};

const QString kReportNumber = QStringLiteral("reportnumber");
const QString kLogo = QStringLiteral("logo");

// The states are written as the lower-case words of a boolean.
QString stateToText(bool state)
{
    return state ? QStringLiteral("true") : QStringLiteral("false");
}

// Whatever is not recognised as false counts as true: an empty text, "0" and "FALSE" give false,
// while "1", "true" and also "no" give true.
bool textToState(const QString& text)
{
    return !(text.isEmpty() || text == QLatin1String("0")
             || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

} // namespace

Vtl15CsxmrAdditionalData::Vtl15CsxmrAdditionalData(Reports::ReportAdditionalData* data,
                                                   QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_data(data)
{
}

QString Vtl15CsxmrAdditionalData::tagName() const
{
    return QStringLiteral("ReportAdditionalData");
}

void Vtl15CsxmrAdditionalData::writeElement(QDomElement& element)
{
    setTextAttribute(element, kReportNumber, m_data->reportNumber());
    for (const Item& item : kItems) {
        setTextAttribute(element, QLatin1String(item.state),
                         stateToText((m_data->*item.getState)()));
        setTextAttribute(element, QLatin1String(item.title), (m_data->*item.getTitle)());
        setTextAttribute(element, QLatin1String(item.value), (m_data->*item.getValue)());
    }
    setTextAttribute(element, kLogo, m_data->logo());
}

Status Vtl15CsxmrAdditionalData::readElement(const QDomElement& element)
{
    // The setters work directly on the caller's record without a staging copy. No step here
    // returns an error, so the loop cannot stop with the record half read.
    m_data->setReportNumber(textAttribute(element, kReportNumber));
    for (const Item& item : kItems) {
        (m_data->*item.setState)(textToState(textAttribute(element, QLatin1String(item.state))));
        (m_data->*item.setValue)(textAttribute(element, QLatin1String(item.value)));
        // The titles follow the program's language, not the language the file was saved in.
        (m_data->*item.setTitle)(item.defaultTitle());
    }
    m_data->setLogo(textAttribute(element, kLogo));
    return Status_Ok;
}

} // namespace Vtl15
