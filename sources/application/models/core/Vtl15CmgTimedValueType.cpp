/*
 * Joins an instant and a value type into one hash key: equality needs both to agree.
 */
#include "Vtl15CmgTimedValueType.h"

namespace Vtl15 {
namespace {

constexpr int kHashTimeShiftBits = 10;

} // namespace

Vtl15CmgTimedValueType::Vtl15CmgTimedValueType(const Vtl15CmtDateTime& time,
                                               const Vtl15CmgValueType& valueType)
    : m_time(time)
    , m_valueType(valueType)
{
}

bool Vtl15CmgTimedValueType::operator==(const Vtl15CmgTimedValueType& other) const
{
    return m_time == other.m_time && m_valueType == other.m_valueType;
}

quint32 Vtl15CmgTimedValueType::hash() const
{
    // Quantities measured at one instant share a hash; 2048 ns and 3071 ns both give 2.
    return quint32(m_time.nanoseconds() >> kHashTimeShiftBits);
}

} // namespace Vtl15
