/*
 * Converts one billing zone to and from the attributes of a single element. Writing takes the
 * attribute names of dates and times from the tables in the tariff settings, and reading looks
 * them up in the same tables. Reading fills a temporary zone in a fixed order of steps and then
 * assigns it to the target as a whole, so nothing of the former zone's dates, days, times or
 * switches is merged in.
 */
#include "Vtl15CsxpcBillingZone.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpcBillingZone.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

#include <limits>

namespace Vtl15 {
namespace {

using Settings = Vtl15CetfTariffsSettings;

const QString kYear = QStringLiteral("year");
const QString kDays = QStringLiteral("days");
const QString kEnabled = QStringLiteral("enabled");
const QString kVisible = QStringLiteral("visible");
const QString kDaySeparator = QStringLiteral(",");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

// The year is parsed as unsigned but held as int; this limit of 2147483647 keeps the later cast to
// int in range.
constexpr quint32 kMaxYear = quint32(std::numeric_limits<int>::max());

} // namespace

Vtl15CsxpcBillingZone::Vtl15CsxpcBillingZone(Vtl15CpcBillingZone* zone, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_zone(zone)
{
}

QString Vtl15CsxpcBillingZone::tagName() const
{
    return QStringLiteral("BillingZone");
}

void Vtl15CsxpcBillingZone::writeElement(QDomElement& element)
{
    // Dates and times in the C locale, so that the file reads back under any other.
    const QLocale c = QLocale::c();
    for (const Settings::DateType type : Settings::dateTypes())
        setTextAttribute(element, Settings::dateTypeNames().value(type),
                         c.toString(m_zone->date(type), kDateFormat));
    setTextAttribute(element, kYear, intToText(quint32(m_zone->year())));
    QStringList days;
    // Walks the fixed table of weekdays and not the zone's own collection, so the same days give
    // the same text in the same order.
    for (const int day : Settings::daysOfWeek()) {
        if (m_zone->days().contains(static_cast<Qt::DayOfWeek>(day)))
            days << dayOfWeekToText(static_cast<Qt::DayOfWeek>(day));
    }
    setTextAttribute(element, kDays, days.join(kDaySeparator));
    for (const Settings::TimeType type : Settings::timeTypes())
        setTextAttribute(element, Settings::timeTypeNames().value(type),
                         c.toString(m_zone->time(type), kTimeFormat));
    setTextAttribute(element, kEnabled, boolToText(m_zone->isEnabled()));
    setTextAttribute(element, kVisible, boolToText(m_zone->isVisible()));
}

Status Vtl15CsxpcBillingZone::readElement(const QDomElement& element)
{
    // A year that is no unsigned decimal the zone can hold reads as 0.
    const quint32 year = unsignedAttributeOrZero(element, kYear, kMaxYear);

    Vtl15CpcBillingZone read;
    read.setYear(int(year));
    // A missing or impossible date such as 2024-02-30 gives an invalid QDate, which is passed on
    // without an error.
    const QDate from = QDate::fromString(
        textAttribute(element, Settings::dateTypeNames().value(Settings::DateType_From)),
        kDateFormat);
    const QDate to = QDate::fromString(
        textAttribute(element, Settings::dateTypeNames().value(Settings::DateType_To)),
        kDateFormat);
    read.setDates(from, to);
    QSet<Qt::DayOfWeek> days;
    const QStringList dayTexts =
        textAttribute(element, kDays).split(kDaySeparator, Qt::SkipEmptyParts);
    // Looks for each known day in the text instead of parsing each part. Unknown names drop out,
    // repeated ones count once, and the order in the file does not matter. The parts are compared
    // whole, so a space after a comma would keep a day from matching.
    for (const int day : Settings::daysOfWeek()) {
        if (dayTexts.contains(dayOfWeekToText(static_cast<Qt::DayOfWeek>(day))))
            days.insert(static_cast<Qt::DayOfWeek>(day));
    }
    read.setDays(days);
    // Times first with the evening peak off, so that no overlap check refuses one of them.
    read.setEnabled(false);
    for (const Settings::TimeType type : Settings::timeTypes())
        read.setTime(
            type,
            QTime::fromString(textAttribute(element, Settings::timeTypeNames().value(type)),
                              kTimeFormat));
    // The switch from the file is applied only now, when all times are in place.
    read.setEnabled(textToBool(textAttribute(element, kEnabled)));
    read.setVisible(textToBool(textAttribute(element, kVisible)));
    *m_zone = read;
    return Status_Ok;
}

} // namespace Vtl15
