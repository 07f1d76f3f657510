#pragma once

#include <QtGui/QColor>

namespace Vtl15 {

class Vtl15CmgValueTypeWithUnit;
class Vtl15CpaPlot;

// The line colour the plot settings give a value type: the set of its measure code, the phase
// of its channel (0 for a channel without a phase, which the settings answer with L1's) and the
// style of its value source. Failed lookups are reported by the plot settings themselves.
QColor configuredColour(const Vtl15CpaPlot& plot, const Vtl15CmgValueTypeWithUnit& type);

// The configured colour of an event's value type. Its value code is the event's kind, not a
// measure source, and not every event measure code or channel has a set of its own: each of these
// takes what the plot settings fall back to (the minimum's style, the first set, L1), without
// their warnings.
QColor configuredEventColour(const Vtl15CpaPlot& plot, const Vtl15CmgValueTypeWithUnit& type);

// The phase bit (1 L1, 2 L2, 4 L3, 8 N or total) of a channel code; 0 for any other code.
int channelPhaseKey(int channel);

} // namespace Vtl15
