/*
 * Turns channel codes into value types and looks up how their waveforms are to be drawn. The value
 * type acts as the key: callers build it with channelValueType and pass it to waveformInfo, so
 * both have to agree on its fields. Configuration is fetched at each lookup and not kept here.
 */
#include "LivePlotChannels.h"

#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15LiveModeVariant.h"
#include "Vtl15MeasureChannel.h"

namespace Vtl15 {

namespace LivePlotChannels {

namespace {

constexpr quint8 kFirstCurrentChannel = MeasureChannel_L1;
constexpr quint8 kMeasureTypeVoltage = 0;
constexpr quint8 kMeasureTypeCurrent = 1;
constexpr int kUnsetHarmonicOrder = 255;
constexpr qint32 kUnitNotSet = 0;
constexpr int kFlaggedLineWidthPx = 1;

} // namespace

const QList<quint8>& defaultChannels()
{
    // Built on the first call; callers share this one list by reference.
    static const QList<quint8> channels = {
        MeasureChannel_L1N,  MeasureChannel_L1L2, MeasureChannel_L1,  MeasureChannel_L2N,
        MeasureChannel_L2L3, MeasureChannel_L2,   MeasureChannel_L3N, MeasureChannel_L3L1,
        MeasureChannel_L3,   MeasureChannel_NPE,  MeasureChannel_N};
    return channels;
}

Vtl15CmgValueTypeWithUnit channelValueType(quint8 channel)
{
    // Relies on the channel codes being ordered with the voltages before L1.
    const quint8 measureType =
        channel < kFirstCurrentChannel ? kMeasureTypeVoltage : kMeasureTypeCurrent;
    const Vtl15CmgValueType valueType(measureType, channel, Vtl15CmgValueType::kValueInstantaneous,
                                      kUnsetHarmonicOrder, false, false);
    return Vtl15CmgValueTypeWithUnit(valueType, undefinedAveraging, kUnitNotSet);
}

QSharedPointer<Vtl15CpcWaveformInfo> waveformInfo(int variant,
                                                  const Vtl15CmgValueTypeWithUnit& valueType)
{
    Vtl15CpcWaveformConfiguration* configuration =
        Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance();
    // Without a configuration the result is null, just as for an unknown value type, so callers
    // need one check only.
    if (!configuration)
        return {};
    return configuration->waveformInfo(liveModeVariantName(variant), valueType);
}

Vtl15CegrGraph::PenWidth lineWidth()
{
    // The thickness is read when the returned function is called, so a changed setting takes
    // effect without asking for a new function. A missing presenter gives 1 pixel.
    return [](bool flagged) {
        if (flagged)
            return kFlaggedLineWidthPx;
        Vtl15CagPresenterAnalysisConfiguration* presenter =
            Vtl15CagPresenterAnalysisConfiguration::instance();
        return presenter ? presenter->configuration()->plotLine().thickness() : kFlaggedLineWidthPx;
    };
}

} // namespace LivePlotChannels

} // namespace Vtl15
