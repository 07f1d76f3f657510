#pragma once

#include "Vtl15CegrGraph.h"
#include "Vtl15CmgValueTypeWithUnit.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CpcWaveformInfo;

// What the live plots share about their channels.
namespace LivePlotChannels {

// The channels of the live time plot and waveforms: L1N, L1L2, L1, L2N, L2L3, L2, L3N, L3L1,
// L3, NPE, N.
const QList<quint8>& defaultChannels();
// The instantaneous value of a channel: measure type 0 (voltage) for channels below 7, else 1
// (current); averaging and unit not set.
Vtl15CmgValueTypeWithUnit channelValueType(quint8 channel);
// The waveform information the waveform configuration holds for the value type under the
// live-mode variant (LiveModeVariant_...); null when it has none.
QSharedPointer<Vtl15CpcWaveformInfo> waveformInfo(int variant,
                                                  const Vtl15CmgValueTypeWithUnit& valueType);
// 1 pixel for a flagged (highlighted) line, otherwise the plot-line thickness of the analysis
// configuration.
Vtl15CegrGraph::PenWidth lineWidth();

} // namespace LivePlotChannels

} // namespace Vtl15
