#pragma once

#include "Vtl15Averaging.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Names one measured series: quantity, channel, statistic or event code and harmonic order.
// Exactly nine packed bytes, copied bytewise; the default bytes are FF FF FF 00 00 00 FF 00 00.
#pragma pack(push, 1)
class Vtl15CmgValueType final
{
public:
    // Value codes of the statistics.
    static constexpr qint32 kValueMinimum = 128;
    static constexpr qint32 kValueMaximum = 129;
    static constexpr qint32 kValueAverage = 130;
    static constexpr qint32 kValueInstantaneous = 131;
    static constexpr qint32 kValueAny = 254;
    static constexpr qint32 kValueNone = 255;
    static constexpr qint8 kNoHarmonicOrder = -1;

    Vtl15CmgValueType() = default;
    // The harmonic order is kept as its byte, so both -1 and 255 mean "no order".
    Vtl15CmgValueType(quint8 measureType, quint8 channel, qint32 value,
                      int harmonicOrder = kNoHarmonicOrder, bool calculated = false,
                      bool alternate = false);

    MeasureType measureType() const { return static_cast<MeasureType>(m_measureType); }
    MeasureChannel channel() const { return static_cast<MeasureChannel>(m_channel); }
    qint32 value() const { return m_value; }
    qint8 harmonicOrder() const { return m_harmonicOrder; }
    bool calculated() const { return m_calculated != 0; }
    bool alternate() const { return m_alternate != 0; }

    void setMeasureType(quint8 measureType) { m_measureType = measureType; }
    void setChannel(quint8 channel) { m_channel = channel; }
    void setValue(qint32 value) { m_value = value; }
    void setHarmonicOrder(int harmonicOrder)
    {
        m_harmonicOrder = static_cast<qint8>(harmonicOrder);
    }
    void setCalculated(bool calculated) { m_calculated = calculated ? 1 : 0; }
    void setAlternate(bool alternate) { m_alternate = alternate ? 1 : 0; }

    // True for the measure types whose series carry a harmonic or interharmonic order
    // (15 to 19, 29 and 30); only those show the order in their names.
    bool showsHarmonicOrder() const;

    // True for a statistic (minimum, maximum, average, instantaneous, 252, any); false for event
    // codes, including the per-phase voltage events and the polyphase rapid-voltage-change series.
    bool isStatisticValue() const;

    // Key of QHash/QSet: type << 24 | channel << 16 | value << 8 | order, with the order taken as
    // its byte so that series without an order (-1) do not all share one hash. Calculated and
    // alternate do not take part, as in the equality.
    quint32 hash() const;

    // Measure type, channel, value and harmonic order; the two flags do not take part.
    bool operator==(const Vtl15CmgValueType& other) const;
    bool operator!=(const Vtl15CmgValueType& other) const { return !(*this == other); }

    // The averaging with which the quantity of the value type is actually recorded when the
    // recording uses the given averaging (Pst at least 10 min, Plt at least 120 min, 15-minute
    // powers and energies always 15 min, ...).
    static Averaging effectiveAveraging(const Vtl15CmgValueType& valueType, Averaging averaging);

private:
    quint8 m_measureType = MTUnknown;
    quint8 m_channel = MeasureChannel_Unknown;
    qint32 m_value = kValueNone;
    qint8 m_harmonicOrder = kNoHarmonicOrder;
    quint8 m_calculated = 0;
    quint8 m_alternate = 0;
};
#pragma pack(pop)

static_assert(sizeof(Vtl15CmgValueType) == 9, "a value type is exactly nine bytes");

inline uint qHash(const Vtl15CmgValueType& valueType, uint seed = 0) noexcept
{
    return valueType.hash() ^ seed;
}

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgValueType)
