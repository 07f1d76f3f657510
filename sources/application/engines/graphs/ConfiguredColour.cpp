/*
 * Looks up a value type's colour in the plot settings in three steps: measure code, then phase,
 * then value source. Both colour functions translate the channel to a phase bit through one shared
 * table. The plain lookup passes its codes on as they are, while the event lookup first replaces
 * codes the settings have no entry for.
 */
#include "ConfiguredColour.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CpaPlot.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CpaPlotMeasurePhase.h"
#include "Vtl15CpaPlotMeasurePhaseType.h"
#include "Vtl15MeasureChannel.h"

namespace Vtl15 {

namespace {

constexpr int kPhaseL1 = 1;
constexpr int kPhaseL2 = 2;
constexpr int kPhaseL3 = 4;
constexpr int kPhaseN = 8;
// The set the plot settings read for a code they have none for.
constexpr int kFallbackMeasureCode = 0;

// The phase of every channel code that names one.
const Vtl15CmgMap<int, int>& channelPhases()
{
    // A channel between two phases takes the phase named first, so L1L2 gives 1, L2L3 gives 2 and
    // L3L1 gives 4. NPE and the total share 8 with N. The table is built once, on the first
    // lookup.
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(MeasureChannel_L1N), kPhaseL1)
        << qMakePair(int(MeasureChannel_L2N), kPhaseL2)
        << qMakePair(int(MeasureChannel_L3N), kPhaseL3)
        << qMakePair(int(MeasureChannel_NPE), kPhaseN)
        << qMakePair(int(MeasureChannel_L1L2), kPhaseL1)
        << qMakePair(int(MeasureChannel_L2L3), kPhaseL2)
        << qMakePair(int(MeasureChannel_L3L1), kPhaseL3)
        << qMakePair(int(MeasureChannel_L1), kPhaseL1)
        << qMakePair(int(MeasureChannel_L2), kPhaseL2)
        << qMakePair(int(MeasureChannel_L3), kPhaseL3) << qMakePair(int(MeasureChannel_N), kPhaseN)
        << qMakePair(int(MeasureChannel_L1PE), kPhaseL1)
        << qMakePair(int(MeasureChannel_L2PE), kPhaseL2)
        << qMakePair(int(MeasureChannel_L3PE), kPhaseL3)
        << qMakePair(int(MeasureChannel_Total), kPhaseN);
    return table;
}

} // namespace

int channelPhaseKey(int channel)
{
    return channelPhases().value(channel, 0);
}

QColor configuredColour(const Vtl15CpaPlot& plot, const Vtl15CmgValueTypeWithUnit& type)
{
    const Vtl15CmgValueType& valueType = type.valueType();
    return plot.measure(int(valueType.measureType()))
        .phase(channelPhaseKey(int(valueType.channel())))
        .type(int(valueType.value()))
        .color();
}

QColor configuredEventColour(const Vtl15CpaPlot& plot, const Vtl15CmgValueTypeWithUnit& type)
{
    const Vtl15CmgValueType& valueType = type.valueType();
    int code = int(valueType.measureType());
    // The code is tested before measure() sees it, so an unknown one is replaced by 0 instead of
    // failing there.
    if (Vtl15CpaPlot::lookupCode(code) < 0)
        code = kFallbackMeasureCode;
    int phase = channelPhaseKey(int(valueType.channel()));
    if (phase == 0)
        phase = kPhaseL1;
    int source = int(valueType.value());
    // The comparison relies on the source codes forming one unbroken range. An event kind whose
    // number happens to fall inside it keeps that number and picks the style of the source with
    // the same code.
    if (source < Vtl15CpaPlotMeasurePhase::kSourceMinimum
        || source > Vtl15CpaPlotMeasurePhase::kSourceInstantaneous)
        source = Vtl15CpaPlotMeasurePhase::kSourceMinimum;
    return plot.measure(code).phase(phase).type(source).color();
}

} // namespace Vtl15
