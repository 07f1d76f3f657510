/*
 * Compares alarm lists in entry order, so the same numbers in another order are unequal.
 */
#include "Vtl15ImotSMSAlarm.h"

namespace Vtl15 {

bool Vtl15ImotSMSAlarm::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15ImotSMSAlarm>(*this, other);
}

bool Vtl15ImotSMSAlarm::equals(const Vtl15ImotSMSAlarm& other) const
{
    return type() == other.type() && m_entries == other.m_entries;
}

QString Vtl15ImotSMSAlarm::number(int index) const
{
    // The range test must come first because at() requires a valid index: with two entries, -1 and
    // 2 both give an empty text.
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).number : QString();
}

bool Vtl15ImotSMSAlarm::isActive(int index) const
{
    return index >= 0 && index < m_entries.size() && m_entries.at(index).active;
}

} // namespace Vtl15
