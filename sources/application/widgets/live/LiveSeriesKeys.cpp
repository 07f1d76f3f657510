/*
 * Builds the keys by which live bar views name their series, and compares lists of such keys. The
 * public builders choose channel, value and unit and pass them to one helper, which leaves
 * harmonic order and averaging unset. The calculated flag depends on the current point's settings,
 * so keys made before a settings change can differ from those made after it.
 */
#include "LiveSeriesKeys.h"

#include "ChannelWires.h"
#include "LivePresentation.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

namespace {

constexpr quint8 kVoltageHarmonics = 15;
constexpr int kPercentUnit = 1;

Vtl15CmgValueTypeWithUnit key(quint8 measureType, quint8 channel, qint32 value, bool flagged,
                              qint32 unit)
{
    Vtl15CmgValueType valueType(measureType, channel, value, Vtl15CmgValueType::kNoHarmonicOrder,
                                flagged);
    return Vtl15CmgValueTypeWithUnit(valueType, undefinedAveraging, unit);
}

bool flagged(quint8 channel)
{
    // The settings are consulted for the N channel only; other channels never carry the flag.
    return channel == MeasureChannel_N && isLiveNCurrentCalculated();
}

} // namespace

qint32 liveSeriesUnit(int measureType, int voltageType, int currentType, int unit, int reference)
{
    // With voltageType 15, measure type 15 in unit 1 gives 1 for reference 0 and 2 for reference
    // 1; in unit 0 it gives 0 whatever the reference.
    if ((measureType != voltageType && measureType != currentType) || unit != kPercentUnit)
        return 0;
    return reference == 0 ? 1 : 2;
}

Vtl15CmgValueTypeWithUnit liveSeriesKey(quint8 measureType, Wire wire, qint32 unit)
{
    const quint8 channel = channelFor(measureType, wire);
    return key(measureType, channel, Vtl15CmgValueType::kValueAverage, flagged(channel), unit);
}

Vtl15CmgValueTypeWithUnit liveVoltageLimitsKey(Wire wire)
{
    const quint8 channel = channelFor(kVoltageHarmonics, wire);
    return key(kVoltageHarmonics, channel, kVoltageLimitsValue, flagged(channel), 1);
}

Vtl15CmgValueTypeWithUnit liveAdditionalButtonKey(quint8 measureType)
{
    // Tied to no wire, so the N current's flag does not apply.
    return key(measureType, MeasureChannel_Any, Vtl15CmgValueType::kValueInstantaneous, false, 0);
}

bool isLiveNCurrentCalculated()
{
    return liveCurrentPointGeneral().isNCurrentCalculationEnabled();
}

bool liveSeriesDiffer(const QList<Vtl15CmgValueTypeWithUnit>& a,
                      const QList<Vtl15CmgValueTypeWithUnit>& b)
{
    // Checked first, so that the loop can index both lists by the same i.
    if (a.size() != b.size())
        return true;
    for (int i = 0; i < a.size(); ++i) {
        const Vtl15CmgValueTypeWithUnit& x = a.at(i);
        const Vtl15CmgValueTypeWithUnit& y = b.at(i);
        // Elements are compared by position, so the same keys in another order count as different.
        // The calculated flag has its own test, so that switching the N calculation is noticed.
        if (x.valueType() != y.valueType() || x.averaging() != y.averaging() || x.unit() != y.unit()
            || x.valueType().calculated() != y.valueType().calculated())
            return true;
    }
    return false;
}

} // namespace Vtl15
