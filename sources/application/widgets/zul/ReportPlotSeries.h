#pragma once

#include "ValueTypeKey.h"
#include "Vtl15SmgrDot.h"

#include <QtCore/QVector>

#include <map>

namespace OqtCommunication {
class IOqtRecordingConfigurationData;
} // namespace OqtCommunication

namespace Vtl15 {

// Orders the keys of a report plot's series by value type (measure type, channel, value,
// harmonic order), then by averaging code.
struct ValueTypeKeyOrder
{
    bool operator()(const Zul::ValueTypeKey& a, const Zul::ValueTypeKey& b) const;
};

// The curves of a report time plot: the samples (time stamp in nanoseconds since 1970 UTC,
// value) of every value type with its averaging, ordered by key.
using PlotSeries = std::map<Zul::ValueTypeKey, QVector<Vtl15SmgrDot>, ValueTypeKeyOrder>;

// The channel codes that a recording of the configuration's mains type holds, in plot order:
// the phase currents before their voltages, then N when the N clamps are set, N-PE with the N-PE
// voltage flag and the total where the mains type has one.
QVector<quint8>
mainsChannels(const OqtCommunication::IOqtRecordingConfigurationData& configuration);
// The channels of mainsChannels that carry a current (L1, L2, L3, N, in that order); none
// without clamps on L1.
QVector<quint8>
currentChannels(const OqtCommunication::IOqtRecordingConfigurationData& configuration);

} // namespace Vtl15
