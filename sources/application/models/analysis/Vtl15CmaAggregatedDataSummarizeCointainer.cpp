/*
 * Keeps one running statistic per column and day, where a plain function pointer decides whether
 * the larger or the smaller number survives. The two factories choose that function, and add()
 * applies it to each further number of the same day.
 */
#include "Vtl15CmaAggregatedDataSummarizeCointainer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

double largerOf(double newValue, double storedValue)
{
    return std::max(newValue, storedValue);
}

double smallerOf(double newValue, double storedValue)
{
    return std::min(newValue, storedValue);
}

} // namespace

Vtl15CmaAggregatedDataSummarizeCointainer::Vtl15CmaAggregatedDataSummarizeCointainer(
    Combine combine)
    : m_combine(combine)
{
}

Vtl15CmaAggregatedDataSummarizeCointainer Vtl15CmaAggregatedDataSummarizeCointainer::maximum()
{
    return Vtl15CmaAggregatedDataSummarizeCointainer(largerOf);
}

Vtl15CmaAggregatedDataSummarizeCointainer Vtl15CmaAggregatedDataSummarizeCointainer::minimum()
{
    return Vtl15CmaAggregatedDataSummarizeCointainer(smallerOf);
}

void Vtl15CmaAggregatedDataSummarizeCointainer::add(int column, const QDate& day, double value)
{
    if (std::isnan(value))
        return;
    // The subscript creates the column entry, so the NaN test has to come first to keep columns
    // without numbers out of the map.
    QMap<QDate, double>& days = m_values[column];
    const auto it = days.find(day);
    // The first number is stored as it is, with no starting value such as 0 that would beat a
    // maximum of -3.
    if (it == days.end())
        days.insert(day, value);
    else
        it.value() = m_combine(value, it.value());
}

double Vtl15CmaAggregatedDataSummarizeCointainer::value(int column, const QDate& day) const
{
    const auto columnIt = m_values.constFind(column);
    if (columnIt == m_values.constEnd())
        return std::numeric_limits<double>::quiet_NaN();
    return columnIt.value().value(day, std::numeric_limits<double>::quiet_NaN());
}

} // namespace Vtl15
