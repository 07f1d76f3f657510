#pragma once

#include "Vtl15Averaging.h"
#include "Vtl15CmgValueType.h"

#include <QtCore/QDebug>
#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The averaging code of a series whose averaging is not set.
constexpr Averaging undefinedAveraging = Averaging_Undefined;

// A value type with its averaging period and display unit: the key of plotted and tabled series.
class Vtl15CmgValueTypeWithUnit
{
public:
    static constexpr qint32 kDefaultUnit = 7;
    // Stream mode of a recording whose short alternate averages are kept in a file of their own.
    static constexpr int kFastStreamWithStandardMode = 3;

    Vtl15CmgValueTypeWithUnit() = default;
    Vtl15CmgValueTypeWithUnit(const Vtl15CmgValueType& valueType, Averaging averaging, qint32 unit);
    Vtl15CmgValueTypeWithUnit(const Vtl15CmgValueTypeWithUnit&) = default;
    Vtl15CmgValueTypeWithUnit& operator=(const Vtl15CmgValueTypeWithUnit&) = default;
    virtual ~Vtl15CmgValueTypeWithUnit() = default;

    const Vtl15CmgValueType& valueType() const { return m_valueType; }
    Averaging averaging() const { return m_averaging; }
    qint32 unit() const { return m_unit; }

    // Equal value types (flags aside), equal averaging and equal unit.
    bool operator==(const Vtl15CmgValueTypeWithUnit& other) const;
    bool operator!=(const Vtl15CmgValueTypeWithUnit& other) const { return !(*this == other); }

    // The value-type hash OR (unit << 4).
    quint32 hash() const;

    // True for an alternate series of 1 s, 3 s, 5 s, 10 s or 30 s averages (frequency excepted)
    // in a recording of the fast-stream-with-standard mode.
    bool isShortAlternateAverage(int mode) const;

private:
    Vtl15CmgValueType m_valueType;
    Averaging m_averaging = Averaging_Undefined;
    qint32 m_unit = kDefaultUnit;
};

inline uint qHash(const Vtl15CmgValueTypeWithUnit& valueType, uint seed = 0) noexcept
{
    return valueType.hash() ^ seed;
}

// Log text: "ValueType: <hash> Averaging: <code>, Unit: <unit>", followed by a blank when the
// stream inserts blanks.
QDebug operator<<(QDebug debug, const Vtl15CmgValueTypeWithUnit& valueType);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgValueTypeWithUnit)
