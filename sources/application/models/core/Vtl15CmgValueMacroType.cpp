/*
 * Reduces value types to selection keys and compares them. The constructors store through set(),
 * which folds the measure type into its family, while fromValueType() first widens the channel to
 * any and simplifies event values. macroTypesOf() and macroTypeSet() build collections of such
 * keys and rely on operator== and hashKey() agreeing. Equality is exact, and wildcards take effect
 * in matches() alone.
 */
#include "Vtl15CmgValueMacroType.h"

#include "Vtl15CmgMap.h"
#include "Vtl15VoltageEventCodes.h"

#include <QtCore/QDebug>

namespace Vtl15 {
namespace {

// Measure types stored under another one: variants of one quantity share its macro type.
const Vtl15CmgMap<quint8, quint8>& measureTypeFamilies()
{
    // The table is read in one step, and a result is not looked up again. Each entry must
    // therefore name its final family: MTEnergyPNegative15min goes straight to MTEnergyPPositive,
    // because MTEnergyPNegative is itself a key.
    static const Vtl15CmgMap<quint8, quint8> table = Vtl15CmgMap<quint8, quint8>()
        << qMakePair(quint8(112), quint8(MTPowerP)) << qMakePair(quint8(113), quint8(MTPowerP))
        << qMakePair(quint8(MTPositivePowerP), quint8(MTPowerP))
        << qMakePair(quint8(MTNegativePowerP), quint8(MTPowerP))
        << qMakePair(quint8(MTPowerTanPhiLPositive10Min), quint8(MTPowerTanPhiLPositive))
        << qMakePair(quint8(MTPowerTanPhiLPositive15Min), quint8(MTPowerTanPhiLPositive))
        << qMakePair(quint8(MTPowerTanPhiCNegative10Min), quint8(MTPowerTanPhiCNegative))
        << qMakePair(quint8(MTPowerTanPhiCNegative15Min), quint8(MTPowerTanPhiCNegative))
        << qMakePair(quint8(MTPowerTanPhiLNegative10Min), quint8(MTPowerTanPhiLNegative))
        << qMakePair(quint8(MTPowerTanPhiLNegative15Min), quint8(MTPowerTanPhiLNegative))
        << qMakePair(quint8(MTPowerTanPhiCPositive10Min), quint8(MTPowerTanPhiCPositive))
        << qMakePair(quint8(MTPowerTanPhiCPositive15Min), quint8(MTPowerTanPhiCPositive))
        << qMakePair(quint8(MTEnergyOLPositive15min), quint8(MTEnergyQLPositive))
        << qMakePair(quint8(MTEnergyOCNegative15min), quint8(MTEnergyQCNegative))
        << qMakePair(quint8(MTEnergyOLNegative15min), quint8(MTEnergyQLNegative))
        << qMakePair(quint8(MTEnergyOCPositive15min), quint8(MTEnergyQCPositive))
        << qMakePair(quint8(MTEnergyPPositive15min), quint8(MTEnergyPPositive))
        << qMakePair(quint8(MTEnergyPNegative15min), quint8(MTEnergyPPositive))
        << qMakePair(quint8(MTEnergyPNegative), quint8(MTEnergyPPositive))
        << qMakePair(quint8(MTVoltageFreq10Sec), quint8(MTVoltageFreq))
        << qMakePair(quint8(MTPowerP15Min), quint8(MTPowerP))
        << qMakePair(quint8(242), quint8(MTPowerP)) << qMakePair(quint8(243), quint8(MTPowerP))
        << qMakePair(quint8(MTPowerQ15Min), quint8(MTPowerQBudeanu))
        << qMakePair(quint8(MTPowerS15Min), quint8(MTPowerS))
        << qMakePair(quint8(MTEnergyQNegative), quint8(MTEnergyQPositive))
        << qMakePair(quint8(MTVoltageUnbalanceNegative), quint8(MTVoltageUnbalanceZero))
        << qMakePair(quint8(MTCurrentUnbalanceNegative), quint8(MTCurrentUnbalanceZero));
    return table;
}

// Measure types that never name a recorded series; a macro type of one is logged.
constexpr quint8 kInvalidMacroMeasureTypes[] = {
    202,
    MTSpan,
    MTTimeFlags,
    MTCoefficientVoltage,
    MTCoefficientCurrent,
    MTVoltagePhaseToPhase,
    MTFlickerFlags,
};

constexpr qint32 kLowByteMask = 0xFF;
// Fills the lowest byte of each key and replaces the value where the quantity ignores it.
constexpr quint32 kNoValueHashByte = 0xFE;

bool isInvalidMacroMeasureType(quint8 measureType)
{
    for (quint8 invalid : kInvalidMacroMeasureTypes) {
        if (invalid == measureType)
            return true;
    }
    return false;
}

quint8 normalisedMeasureType(quint8 measureType)
{
    // The family is looked up first, so a type with an entry returns before the validity check and
    // is not logged.
    const auto& families = measureTypeFamilies();
    const auto family = families.constFind(measureType);
    if (family != families.constEnd())
        return family.value();
    // Logging does not reject the type: it is returned unchanged and stored, so the caller sees no
    // error.
    if (isInvalidMacroMeasureType(measureType))
        qWarning() << "Invalid MeasureType:" << int(measureType);
    return measureType;
}

} // namespace

Vtl15CmgValueMacroType::Vtl15CmgValueMacroType(quint8 measureType, quint8 channel, qint32 value)
{
    set(measureType, channel, value);
}

// Not explicit, so a value type converts silently where a macro type is expected. Harmonic order
// and flags are dropped, but channel and value stay as given, unlike in fromValueType().
Vtl15CmgValueMacroType::Vtl15CmgValueMacroType(Vtl15CmgValueType valueType)
{
    set(valueType.measureType(), valueType.channel(), valueType.value());
}

Vtl15CmgValueMacroType Vtl15CmgValueMacroType::fromValueType(const Vtl15CmgValueType& valueType)
{
    const quint8 type = valueType.measureType();
    qint32 value = valueType.value();
    // With the value set to 254, rapid voltage changes of one measure type fall together whatever
    // their values.
    if (isRvc(type)) {
        value = kAnyValue;
    } else if (type == MTVoltage) {
        // The kind alone does not prove an event code: the low byte must also lie below
        // kFirstNonEventLowByte, or the value is kept whole.
        const qint32 kind = eventKind(value);
        const bool isEventCode = kind >= kEventKindDip && kind <= kEventKindInterruption
            && (value & kLowByteMask) < kFirstNonEventLowByte;
        // Codes with the per-phase or polyphase bit shrink to their kind, so events of one kind
        // share a macro type whichever phases they name. A code with neither bit keeps its value.
        if (isEventCode && ((value & kPerPhaseEventBit) || (value & kPolyphaseEventBit)))
            value = kind;
    }
    return Vtl15CmgValueMacroType(type, kAnyChannel, value);
}

void Vtl15CmgValueMacroType::set(quint8 measureType, quint8 channel, qint32 value)
{
    // The order is passed as 0, not left at its default of -1, so the value type from
    // toValueType() differs from a series without an order even when type, channel and value
    // agree.
    m_bytes =
        Vtl15CmgValueType(normalisedMeasureType(measureType), channel, value, 0, false, false);
}

bool Vtl15CmgValueMacroType::comparesValue(quint8 measureType)
{
    // operator==, matches() and hashKey() share this rule. If one of them departed from it, equal
    // macro types could get different hashes and sets would hold duplicates.
    return measureType == MTVoltage || measureType == MTRVC;
}

bool Vtl15CmgValueMacroType::operator==(const Vtl15CmgValueMacroType& other) const
{
    // Channel 254 is an ordinary number here: a macro type for any channel does not equal one for
    // a single channel.
    if (measureType() != other.measureType() || channel() != other.channel())
        return false;
    return !comparesValue(measureType()) || value() == other.value();
}

bool Vtl15CmgValueMacroType::matches(const Vtl15CmgValueType& valueType) const
{
    if (measureType() != valueType.measureType())
        return false;
    // The wildcard works from this side only. A macro type on channel 254 accepts any channel, but
    // a value type on channel 254 does not match a macro type of a specific channel.
    if (channel() != kAnyChannel && channel() != valueType.channel())
        return false;
    return !comparesValue(measureType()) || value() == kAnyValue || value() == valueType.value();
}

quint32 Vtl15CmgValueMacroType::hashKey() const
{
    // Voltage (0) with channel 254 and value 254 gives 0x00FEFEFE. For a quantity that ignores its
    // value, 129 and 130 give the same key, as equality requires.
    const quint32 valueBits = comparesValue(measureType()) ? quint32(value()) : kNoValueHashByte;
    return (quint32(measureType()) << 24) | (quint32(channel()) << 16) | (valueBits << 8)
        | kNoValueHashByte;
}

QVector<Vtl15CmgValueMacroType>
Vtl15CmgValueMacroType::macroTypesOf(const QVector<Vtl15CmgValueType>& valueTypes)
{
    QVector<Vtl15CmgValueMacroType> macroTypes;
    // The set detects repeats while the vector keeps the order, which a QSet alone would not
    // preserve. An empty input gives an empty vector.
    QSet<Vtl15CmgValueMacroType> seen;
    for (const Vtl15CmgValueType& valueType : valueTypes) {
        const Vtl15CmgValueMacroType macroType = fromValueType(valueType);
        if (seen.contains(macroType))
            continue;
        seen.insert(macroType);
        macroTypes.append(macroType);
    }
    return macroTypes;
}

QSet<Vtl15CmgValueMacroType>
Vtl15CmgValueMacroType::macroTypeSet(const Vtl15CmgValueType& valueType,
                                     const QSet<quint8>& channels, bool expandVoltageCodes)
{
    QSet<Vtl15CmgValueMacroType> macroTypes;
    const quint8 type = valueType.measureType();
    const qint32 value = valueType.value();
    // For other quantities the flag has no effect, and the result has one macro type per channel.
    const bool expands = expandVoltageCodes && type == MTVoltage;
    // The expansions take the value itself as the kind: only a bare phase code 1 to 3 expands,
    // so a statistic such as 130 does not turn into swell codes.
    const QSet<qint32> polyphaseCodes = expands ? polyphaseCodesOfKind(value) : QSet<qint32>();
    // An empty channel set gives an empty result, as nothing is added outside this loop.
    for (quint8 channel : channels) {
        // The unexpanded value goes in first, so the expansion adds to the plain selection and
        // does not replace it.
        macroTypes.insert(Vtl15CmgValueMacroType(type, channel, value));
        if (!expands)
            continue;
        for (qint32 code : perPhaseCodesOfChannel(value, channel))
            macroTypes.insert(Vtl15CmgValueMacroType(type, channel, code));
        // Polyphase codes do not depend on the channel, but the macro type does, so they are
        // inserted again for each one.
        for (qint32 code : polyphaseCodes)
            macroTypes.insert(Vtl15CmgValueMacroType(type, channel, code));
    }
    return macroTypes;
}

} // namespace Vtl15
