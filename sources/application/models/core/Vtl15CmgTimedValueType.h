#pragma once

#include "Vtl15CmgValueType.h"
#include "Vtl15CmtDateTime.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// An instant and a value type: the key of hashes with one entry per (instant, quantity), such as
// the points of a waveform model or the plotted events of the event preview.
class Vtl15CmgTimedValueType final
{
public:
    Vtl15CmgTimedValueType() = default;
    Vtl15CmgTimedValueType(const Vtl15CmtDateTime& time, const Vtl15CmgValueType& valueType);

    const Vtl15CmtDateTime& time() const { return m_time; }
    const Vtl15CmgValueType& valueType() const { return m_valueType; }

    bool operator==(const Vtl15CmgTimedValueType& other) const;
    bool operator!=(const Vtl15CmgTimedValueType& other) const { return !(*this == other); }

    // The instant in units of 1024 ns, truncated to 32 bits; the value type does not take part.
    quint32 hash() const;

private:
    Vtl15CmtDateTime m_time;
    Vtl15CmgValueType m_valueType;
};

inline uint qHash(const Vtl15CmgTimedValueType& key, uint seed = 0) noexcept
{
    return key.hash() ^ seed;
}

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgTimedValueType)
