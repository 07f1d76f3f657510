/*
 * Implements the nine-byte identity of a measured series and the rules that depend on its measure
 * type. Equality and hash use the same four fields, type, channel, value and order, so value types
 * can serve as QHash keys. Whether a series shows an order, or is recorded with an averaging other
 * than the recording's, is decided by tables searched with the measure type.
 */
#include "Vtl15CmgValueType.h"

#include "Vtl15CmgMap.h"
#include "Vtl15VoltageEventCodes.h"

namespace Vtl15 {
namespace {

// How a measure type's recorded averaging follows the recording's averaging: either a fixed
// period whatever the recording uses, or the recording's period but never shorter than a floor.
struct AveragingRule
{
    Averaging averaging = Averaging_Undefined;
    // Chooses between the two readings of averaging: a lower limit when true, a fixed replacement
    // when false.
    bool isFloor = false;
};

constexpr AveragingRule fixedAt(Averaging averaging)
{
    return {averaging, false};
}

constexpr AveragingRule atLeast(Averaging averaging)
{
    return {averaging, true};
}

const Vtl15CmgMap<quint8, AveragingRule>& averagingRules()
{
    // Keyed by the measure type alone, so channel, value and order do not affect the averaging. A
    // type without an entry follows the recording.
    static const Vtl15CmgMap<quint8, AveragingRule> table = Vtl15CmgMap<quint8, AveragingRule>()
        << qMakePair(quint8(MTVoltagePst), atLeast(Averaging_10min))
        << qMakePair(quint8(MTVoltagePlt), atLeast(Averaging_120min))
        << qMakePair(quint8(112), fixedAt(Averaging_10min))
        << qMakePair(quint8(113), fixedAt(Averaging_10min))
        << qMakePair(quint8(MTPowerTanPhiLPositive10Min), fixedAt(Averaging_10min))
        << qMakePair(quint8(MTPowerTanPhiCNegative10Min), fixedAt(Averaging_10min))
        << qMakePair(quint8(MTPowerTanPhiLNegative10Min), fixedAt(Averaging_10min))
        << qMakePair(quint8(MTPowerTanPhiCPositive10Min), fixedAt(Averaging_10min))
        << qMakePair(quint8(MTEnergyS15min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTPowerDIEEE1459_15min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTPowerTanPhiLPositive15Min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTPowerTanPhiCNegative15Min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTPowerTanPhiLNegative15Min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTPowerTanPhiCPositive15Min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTEnergyOLPositive15min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTEnergyOCNegative15min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTEnergyOLNegative15min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTEnergyOCPositive15min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTEnergyPPositive15min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTEnergyPNegative15min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTPowerP15Min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTPowerQ15Min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTPowerS15Min), fixedAt(Averaging_15min))
        << qMakePair(quint8(MTPowerTanPhi15Min), fixedAt(Averaging_15min))
        << qMakePair(quint8(242), fixedAt(Averaging_15min))
        << qMakePair(quint8(243), fixedAt(Averaging_15min))
        << qMakePair(quint8(228), fixedAt(Averaging_3s))
        << qMakePair(quint8(229), fixedAt(Averaging_3s))
        << qMakePair(quint8(MTVoltageFreq10Sec), fixedAt(Averaging_10s));
    return table;
}

// The measure types whose series carry a harmonic or interharmonic order.
constexpr quint8 kOrderedMeasureTypes[] = {
    MTVoltageHarmonics, MTCurrentHarmonics,      MTAngleBetweenHarmonics, MTPHarmonics,
    MTQHarmonics,       MTVoltageInterharmonics, MTCurrentInterharmonics,
};

constexpr qint32 kValueNoStatistic = 252;

} // namespace

// Nothing is checked here: type, channel and value are stored as given. The flags become exactly 0
// or 1, which keeps the nine bytes the same for the same arguments.
Vtl15CmgValueType::Vtl15CmgValueType(quint8 measureType, quint8 channel, qint32 value,
                                     int harmonicOrder, bool calculated, bool alternate)
    : m_measureType(measureType)
    , m_channel(channel)
    , m_value(value)
    , m_harmonicOrder(static_cast<qint8>(harmonicOrder))
    , m_calculated(calculated ? 1 : 0)
    , m_alternate(alternate ? 1 : 0)
{
}

bool Vtl15CmgValueType::showsHarmonicOrder() const
{
    for (quint8 type : kOrderedMeasureTypes) {
        if (type == m_measureType)
            return true;
    }
    return false;
}

bool Vtl15CmgValueType::isStatisticValue() const
{
    const qint32 value = m_value;
    // Event series are ruled out before the value is read as a statistic. The rapid-voltage-change
    // test looks at type and channel only, so such a series is no statistic even when its value is
    // 130.
    if (isPerPhaseVoltageEvent(m_measureType, value) || isPolyphaseRvc(m_measureType, m_channel))
        return false;
    // The range covers the codes 128 to 131. The default value 255 lies outside it, so a default
    // value type is not a statistic.
    return value == kValueNoStatistic || value == kValueAny
        || (value >= kValueMinimum && value <= kValueInstantaneous);
}

// Type 0, channel 1, value 130 without an order gives 0x000182FF. A value above 255 runs into the
// channel bits, which can only cause collisions that operator== resolves.
quint32 Vtl15CmgValueType::hash() const
{
    // The order enters as its byte: sign-extended, an order of -1 would set every bit of the key
    // and make all series without an order collide.
    return (quint32(m_measureType) << 24) | (quint32(m_channel) << 16) | (quint32(m_value) << 8)
        | quint32(quint8(m_harmonicOrder));
}

bool Vtl15CmgValueType::operator==(const Vtl15CmgValueType& other) const
{
    // A calculated or alternate series equals its counterpart without the flag, so a QHash keeps a
    // single entry for both. Code that must separate them has to check the flags itself.
    return m_measureType == other.m_measureType && m_channel == other.m_channel
        && m_value == other.m_value && m_harmonicOrder == other.m_harmonicOrder;
}

Averaging Vtl15CmgValueType::effectiveAveraging(const Vtl15CmgValueType& valueType,
                                                Averaging averaging)
{
    const auto& rules = averagingRules();
    const auto rule = rules.constFind(quint8(valueType.measureType()));
    // Without a rule the given averaging comes back unchanged, even when it is undefined.
    if (rule == rules.constEnd())
        return averaging;
    // The codes are compared, not the durations, so the floor depends on longer periods having
    // higher codes. Plt in a 10-minute recording is raised to 120 min.
    if (rule->isFloor)
        return quint8(averaging) >= quint8(rule->averaging) ? averaging : rule->averaging;
    // A fixed rule ignores the argument: MTPowerP15Min gives 15 min even for a recording of 1 s
    // averages.
    return rule->averaging;
}

} // namespace Vtl15
