/*
 * Maps four time types onto two from-to editors, so that callers can read and write a billing
 * zone's times without knowing its widgets. A table turns a type into a range and one of its ends;
 * rangeOf picks the editor, and time and setTime pick the end. Nothing is stored here: times,
 * switch and title live in the widgets, which setWidgets has to supply first.
 */
#include "Vtl15CetfBillingZoneBase.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CwgTimeFromTo.h"

#include <QtWidgets/QGroupBox>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

// Where each time type lives: in the evening range (else the morning one) and at its end (else
// its start).
struct TimePlace
{
    bool evening;
    bool end;
};

// The one place that ties a type to its range and end. A type without an entry here is ignored by
// setTime and read as an invalid time.
const Vtl15CmgMap<Settings::TimeType, TimePlace>& timePlaces()
{
    static const Vtl15CmgMap<Settings::TimeType, TimePlace> table =
        Vtl15CmgMap<Settings::TimeType, TimePlace>()
        << qMakePair(Settings::TimeType_FromMorning, TimePlace{false, false})
        << qMakePair(Settings::TimeType_ToMorning, TimePlace{false, true})
        << qMakePair(Settings::TimeType_FromEvening, TimePlace{true, false})
        << qMakePair(Settings::TimeType_ToEvening, TimePlace{true, true});
    return table;
}

} // namespace

void Vtl15CetfBillingZoneBase::setWidgets(Vtl15CwgTimeFromTo* morning, Vtl15CwgTimeFromTo* evening,
                                          QGroupBox* groupBox)
{
    // All or nothing, so the class never holds a morning range without its evening one or the
    // group box.
    if (!morning || !evening || !groupBox)
        return;
    m_morning = morning;
    m_evening = evening;
    m_groupBox = groupBox;
}

// Null has two causes, a type missing from the table or widgets not handed over yet, and callers
// treat both alike.
Vtl15CwgTimeFromTo* Vtl15CetfBillingZoneBase::rangeOf(TimeType type) const
{
    const auto place = timePlaces().constFind(type);
    if (place == timePlaces().constEnd())
        return nullptr;
    return place->evening ? m_evening : m_morning;
}

QTime Vtl15CetfBillingZoneBase::time(TimeType type) const
{
    Vtl15CwgTimeFromTo* range = rangeOf(type);
    if (!range)
        return QTime();
    // A range that is not null proves the type is in the table, so value() finds a real entry
    // here. TimeType_ToEvening, for example, has both flags set and reads timeTo of the evening
    // editor.
    return timePlaces().value(type).end ? range->timeTo() : range->timeFrom();
}

void Vtl15CetfBillingZoneBase::setTime(TimeType type, const QTime& time)
{
    Vtl15CwgTimeFromTo* range = rangeOf(type);
    if (!range)
        return;
    if (timePlaces().value(type).end)
        range->setTimeTo(time);
    else
        range->setTimeFrom(time);
}

bool Vtl15CetfBillingZoneBase::isEveningActive() const
{
    return m_evening ? m_evening->isRangeEnabled() : false;
}

void Vtl15CetfBillingZoneBase::setEveningActive(bool active)
{
    if (m_evening)
        m_evening->setRangeEnabled(active);
}

QString Vtl15CetfBillingZoneBase::title() const
{
    return m_groupBox ? m_groupBox->title() : QString();
}

void Vtl15CetfBillingZoneBase::setTitle(const QString& title)
{
    if (m_groupBox)
        m_groupBox->setTitle(title);
}

} // namespace Vtl15
