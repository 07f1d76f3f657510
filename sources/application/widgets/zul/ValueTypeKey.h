#pragma once

#include "Vtl15Averaging.h"
#include "Vtl15CmgValueType.h"

#include <QtCore/QHash>
#include <QtCore/QMetaType>
#include <QtCore/QSet>
#include <QtCore/QtGlobal>

#include <limits>
#include <map>

namespace Zul {

// A value type with an averaging code: the key of the plot component's selections and of the
// report's plot series. The two flag bytes of the value type take no part in equality or hash.
struct ValueTypeKey
{
    Vtl15::Vtl15CmgValueType valueType;
    quint8 averaging = Vtl15::Averaging_Undefined;

    ValueTypeKey() = default;
    ValueTypeKey(const Vtl15::Vtl15CmgValueType& type, quint8 averagingCode)
        : valueType(type)
        , averaging(averagingCode)
    {
    }

    bool operator==(const ValueTypeKey& other) const
    {
        return valueType == other.valueType && averaging == other.averaging;
    }
    bool operator!=(const ValueTypeKey& other) const { return !(*this == other); }
};

static_assert(sizeof(ValueTypeKey) == 10, "a key is the nine bytes of its value type and one more");

// Combines the value type's hash and the averaging code into the seed, boost-style.
uint qHash(const ValueTypeKey& key, uint seed = 0) noexcept;

using ValueTypeKeys = QSet<ValueTypeKey>;

// Orders value types by measure type, channel, value and harmonic order, the fields their
// equality compares, so that no two different value types share a map entry.
struct ValueTypeOrder
{
    bool operator()(const Vtl15::Vtl15CmgValueType& a, const Vtl15::Vtl15CmgValueType& b) const;
};

// The present value of one value type and whether the analyzer flagged it as overloaded.
struct ValueEntry
{
    double value = std::numeric_limits<double>::quiet_NaN();
    bool overloaded = false;

    bool operator==(const ValueEntry& other) const;
    bool operator!=(const ValueEntry& other) const { return !(*this == other); }
};

// The present values shown on the buttons and the options that say how to show them.
struct ValueTypeData
{
    // Harmonic reference that keeps the fundamental's own measure type absolute.
    static constexpr quint8 kHarmonicReferenceNone = 2;

    std::map<Vtl15::Vtl15CmgValueType, ValueEntry, ValueTypeOrder> values;
    quint8 mainsSystem = 0;
    quint8 harmonicReference = 0;
    // 0: harmonic quantities in per cent of their fundamental.
    quint8 absolute = 0;
    int reserved = 0;

    bool operator==(const ValueTypeData& other) const;
    bool operator!=(const ValueTypeData& other) const { return !(*this == other); }
};

// What a selection model tells about one button.
struct ValueTypeButtonData
{
    static constexpr int kChecked = 2;
    static constexpr int kUnchecked = 0;

    Vtl15::Vtl15CmgValueType valueType;
    quint8 averaging = Vtl15::Averaging_Undefined;
    int checkState = kUnchecked;
    int visible = 1;
    double presentValue = std::numeric_limits<double>::quiet_NaN();
    bool overloaded = false;
    quint8 mainsSystem = 0;
    bool showUnit = true;

    ValueTypeKey key() const { return ValueTypeKey(valueType, averaging); }
};

} // namespace Zul

Q_DECLARE_METATYPE(Zul::ValueTypeKey)
Q_DECLARE_METATYPE(Zul::ValueTypeButtonData)
