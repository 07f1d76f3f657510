#pragma once

#include "Vtl15CmtDateTime.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// A shift of time as the analyzers' records store it: a 32-bit count of 100 us ticks biased by
// 2^31 (the stored value 2^31 is no shift, all ones the invalid shift). Added to a date-time in
// 64 bits: a sum at or past the end of the 64-bit range gives all ones, a result before 1970
// gives 0. A plain value.
class Vtl15CmtTimeShift
{
public:
    static constexpr quint32 kBias = 0x80000000u;
    static constexpr quint32 kInvalid = 0xFFFFFFFFu;

    constexpr Vtl15CmtTimeShift() = default;
    constexpr explicit Vtl15CmtTimeShift(quint32 stored)
        : m_stored(stored)
    {
    }

    // The stored (biased) value.
    constexpr quint32 value() const { return m_stored; }
    constexpr bool isValid() const { return m_stored != kInvalid; }
    // The signed count of ticks the shift stands for.
    constexpr qint64 ticks() const { return qint64(m_stored) - qint64(kBias); }

    constexpr bool operator==(Vtl15CmtTimeShift other) const { return m_stored == other.m_stored; }
    constexpr bool operator!=(Vtl15CmtTimeShift other) const { return m_stored != other.m_stored; }

private:
    quint32 m_stored = 0;
};

// t + (shift - 2^31) x 100 us; all ones past the 64-bit range, 0 before 1970.
Vtl15CmtDateTime operator+(Vtl15CmtDateTime t, Vtl15CmtTimeShift shift);

} // namespace Vtl15
