/*
 * Stores one number per event limit, and both accessors find its place through slot(). A negative
 * index from there means refusal: reading gives NaN and writing changes nothing.
 */
#include "ReportsDataLimits.h"

#include <QtCore/QtGlobal>

#include <limits>

namespace Reports {

ReportsDataLimits::ReportsDataLimits()
{
    reset();
}

void ReportsDataLimits::reset()
{
    // The table is a member of each object, so it must be filled before the first slot() call; the
    // constructor does this through reset().
    m_slots = Vtl15::Vtl15CmgMap<Limit, int>()
        << qMakePair(Limit_Swells, 0) << qMakePair(Limit_Dips, 1)
        << qMakePair(Limit_Interruptions, 2) << qMakePair(Limit_ShortLong, 3);
    m_values.fill(std::numeric_limits<double>::quiet_NaN());
}

int ReportsDataLimits::slot(Limit limit) const
{
    const int found = m_slots.value(limit, 0);
    if (found < 0 || found >= kLimits) {
        qWarning("index out of range");
        return -1;
    }
    return found;
}

double ReportsDataLimits::value(Limit limit) const
{
    const int index = slot(limit);
    return index < 0 ? std::numeric_limits<double>::quiet_NaN() : m_values[index];
}

void ReportsDataLimits::setValue(Limit limit, double value)
{
    const int index = slot(limit);
    if (index >= 0)
        m_values[index] = value;
}

} // namespace Reports
