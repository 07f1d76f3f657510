/*
 * Holds the nominal values in a small array whose index comes from one map shared by all objects.
 * Both accessors look the kind up with at(), so an unknown kind throws before the array is read or
 * changed.
 */
#include "ReportsDataNominalValues.h"

#include <limits>
#include <map>

namespace Reports {
namespace {

const std::map<int, int>& nominalKindTable()
{
    static const std::map<int, int> table{{ReportsDataNominalValues::VoltagePhase, 0},
                                          {ReportsDataNominalValues::VoltagePhase2Phase, 1},
                                          {ReportsDataNominalValues::Frequency, 2}};
    return table;
}

} // namespace

ReportsDataNominalValues::ReportsDataNominalValues()
{
    m_values.fill(std::numeric_limits<double>::quiet_NaN());
}

double ReportsDataNominalValues::value(int kind) const
{
    return m_values[static_cast<std::size_t>(nominalKindTable().at(kind))];
}

void ReportsDataNominalValues::setValue(int kind, double value)
{
    m_values[static_cast<std::size_t>(nominalKindTable().at(kind))] = value;
}

} // namespace Reports
