#pragma once

#include "Vtl15CmgValueType.h"
#include "Vtl15MeasureType.h"
#include "Vtl15MeasureUnitKey.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstring>
#include <type_traits>

class QDebug;

namespace Vtl15 {

class Vtl15Cps;

// One recorded event as the archive stores it: which quantity crossed which threshold on which
// channel, its begin and end as times of day and its extreme and average values. Exactly 20
// bytes without gaps, copied and compared bytewise.
class Vtl15CmstEventId final
{
public:
    // Bits of the channel-and-flags byte; the channel is the upper four bits.
    static constexpr quint8 kBeginPresentBit = 0x01;
    static constexpr quint8 kEndPresentBit = 0x02;
    static constexpr quint8 kBeginOpenBit = 0x04;
    static constexpr quint8 kEndOpenBit = 0x08;
    static constexpr quint8 kTimeBits = kBeginPresentBit | kEndPresentBit;
    static constexpr int kChannelShift = 4;
    static constexpr quint32 kNoTime = 0xFFFFFFFFu;
    // Times of day are counted in units of 100 µs.
    static constexpr quint64 kTimeUnitNs = 100000;

    // Tag 0, MTUnknown, channel 15 without flags, selector 255, both time fields all ones,
    // both values the no-value float.
    Vtl15CmstEventId() = default;
    // timeFlags gives bits 0 and 1; beginOpen and endOpen are 0 or 1, channel 0 to 15.
    // Inline: the import builds one per record.
    Vtl15CmstEventId(quint8 tag, quint8 measureType, quint8 channel, quint8 timeFlags,
                     quint8 beginOpen, quint8 endOpen, quint8 selector, quint32 beginField,
                     quint32 endField, float firstValue, float secondValue)
        : m_tag(tag)
        , m_measureType(measureType)
        , m_channelAndFlags(quint8((timeFlags & kTimeBits) | (beginOpen << 2) | (endOpen << 3)
                                   | (channel << kChannelShift)))
        , m_selector(selector)
        , m_beginField(beginField)
        , m_endField(endField)
        , m_firstValue(firstValue)
        , m_secondValue(secondValue)
    {
    }

    // All 20 bytes equal, so two no-value floats compare equal.
    bool operator==(const Vtl15CmstEventId& other) const
    {
        return std::memcmp(this, &other, sizeof(Vtl15CmstEventId)) == 0;
    }
    bool operator!=(const Vtl15CmstEventId& other) const { return !(*this == other); }

    quint8 tag() const { return m_tag; }
    MeasureType measureType() const { return static_cast<MeasureType>(m_measureType); }
    quint8 channel() const { return quint8(m_channelAndFlags >> kChannelShift); }
    quint8 flags() const { return quint8(m_channelAndFlags & 0x0F); }
    bool hasBeginTime() const { return (m_channelAndFlags & kBeginPresentBit) != 0; }
    bool hasEndTime() const { return (m_channelAndFlags & kEndPresentBit) != 0; }
    bool isBeginOpen() const { return (m_channelAndFlags & kBeginOpenBit) != 0; }
    bool isEndOpen() const { return (m_channelAndFlags & kEndOpenBit) != 0; }
    quint8 selector() const { return m_selector; }
    quint32 beginField() const { return m_beginField; }
    quint32 endField() const { return m_endField; }
    float firstValue() const { return m_firstValue; }
    float secondValue() const { return m_secondValue; }

    // The begin time of day with bit 0 set, else all ones: the key that orders events by begin.
    quint32 beginKey() const { return hasBeginTime() ? m_beginField : kNoTime; }
    // Measure type, channel and the selector as value; the further bytes 0.
    Vtl15CmgValueType valueType() const;
    // The selector for the harmonic and interharmonic measure types, else 0.
    quint8 harmonicOrder() const;
    // 2 for the energies and the harmonic quantities, else the selector.
    qint32 valueKind() const;

    // The log text; see operator<<.
    QString toLogString() const;

    // Interpretation against the settings document of the recording the event belongs to: its
    // current measurement point's general and event sections.
    quint8 displayChannel(const Vtl15Cps& settings) const;
    float thresholdValue(const Vtl15Cps& settings) const;
    MeasureUnitKey unitKey(const Vtl15Cps& settings) const;
    bool harmonicsInPercent(const Vtl15Cps& settings) const;

private:
    quint8 m_tag = 0;
    quint8 m_measureType = MTUnknown;
    quint8 m_channelAndFlags = 0xF0;
    quint8 m_selector = 0xFF;
    quint32 m_beginField = kNoTime;
    quint32 m_endField = kNoTime;
    float m_firstValue = invalidFloat();
    float m_secondValue = invalidFloat();
};

static_assert(sizeof(Vtl15CmstEventId) == 20, "an event identifier is exactly 20 bytes");
static_assert(std::is_trivially_copyable<Vtl15CmstEventId>::value,
              "event identifiers are copied bytewise");

// Writes toLogString() in Latin-1, then a blank when the stream inserts blanks.
QDebug operator<<(QDebug debug, const Vtl15CmstEventId& eventId);

// Key of QHash/QSet over all 20 bytes, as the equality compares them.
inline uint qHash(const Vtl15CmstEventId& eventId, uint seed = 0) noexcept
{
    return qHashBits(&eventId, sizeof(eventId), seed);
}

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmstEventId)
