#pragma once

#include "Vtl15CmgValueType.h"

#include <QtCore/QMetaType>
#include <QtCore/QSet>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// A value type reduced to the family of its quantity, with channel 254 and value 254 as
// wildcards: the key with which event lists, event filters and readers select series. Nine bytes
// in the layout of a value type; only voltages (0) and rapid voltage changes (37) compare their
// values, every other quantity is one macro type per channel.
#pragma pack(push, 1)
class Vtl15CmgValueMacroType final
{
public:
    static constexpr quint8 kAnyChannel = MeasureChannel_Any;
    static constexpr qint32 kAnyValue = Vtl15CmgValueType::kValueAny;

    // The bytes of a default value type.
    Vtl15CmgValueMacroType() = default;
    Vtl15CmgValueMacroType(quint8 measureType, quint8 channel, qint32 value);
    // Takes the measure type, channel and value of the value type.
    Vtl15CmgValueMacroType(Vtl15CmgValueType valueType);

    // The macro type of the value type's quantity on any channel: rapid voltage changes of any
    // value, voltage events reduced to their kind.
    static Vtl15CmgValueMacroType fromValueType(const Vtl15CmgValueType& valueType);

    // Stores the measure type normalised to its family (10- and 15-minute variants to the base
    // quantity, ...), with the three further bytes 0. Measure types that never name a series
    // (202, 230 to 234, 254) are kept but logged as "Invalid MeasureType:".
    void set(quint8 measureType, quint8 channel, qint32 value);

    MeasureType measureType() const { return m_bytes.measureType(); }
    MeasureChannel channel() const { return m_bytes.channel(); }
    qint32 value() const { return m_bytes.value(); }

    // The nine bytes read as a value type, for naming the macro type.
    Vtl15CmgValueType toValueType() const { return m_bytes; }

    bool operator==(const Vtl15CmgValueMacroType& other) const;
    bool operator!=(const Vtl15CmgValueMacroType& other) const { return !(*this == other); }

    // True when the value type belongs to this selection (wildcards match everything).
    bool matches(const Vtl15CmgValueType& valueType) const;

    // type << 24 | channel << 16 | value << 8 | 0xFE, with 0xFE in place of the value for
    // quantities that ignore it. Names the event entries of archives; it must not change.
    quint32 hashKey() const;

    // One macro type per distinct fromValueType() result, in order of first occurrence.
    static QVector<Vtl15CmgValueMacroType>
    macroTypesOf(const QVector<Vtl15CmgValueType>& valueTypes);

    // The macro types of the value type's quantity and value on each of the channels; with
    // expandVoltageCodes a voltage value also brings the per-phase codes of each channel and the
    // polyphase codes of its kind.
    static QSet<Vtl15CmgValueMacroType> macroTypeSet(const Vtl15CmgValueType& valueType,
                                                     const QSet<quint8>& channels,
                                                     bool expandVoltageCodes);

private:
    static bool comparesValue(quint8 measureType);

    Vtl15CmgValueType m_bytes;
};
#pragma pack(pop)

static_assert(sizeof(Vtl15CmgValueMacroType) == 9,
              "a macro type has the nine bytes of a value type");

inline uint qHash(const Vtl15CmgValueMacroType& macroType, uint seed = 0) noexcept
{
    return macroType.hashKey() ^ seed;
}

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgValueMacroType)
