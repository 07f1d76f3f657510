#pragma once

#include <QtCore/QVector>

// The code mappings of the events evaluation: measure channel to the phase index of the event
// statistics, measure source of a voltage event to its kind (0 swell, 1 dip, 4 interruption),
// the polyphase sources, the installation channel of a mains type and the sources that count as
// polyphase on a three-phase mains.
namespace Reports {

// 0 for L1N, L1L2, L1, L1PE; 1 for L2N, L2L3, L2PE; 2 for L3N, L3L1, L3, L3PE; 3 for L2 and the
// total. NPE, N and codes above 14 throw std::runtime_error
// "MeasureChannel not handled in ReportsAdapter::channelToPhase: " with the code.
int channelToPhase(quint8 channel);

// The first source of each triple is a dip (1), the second a swell (0), the third an
// interruption (4); another source throws std::runtime_error
// "MeasureSource not handled in measureSourceToEventType: " with the code.
int measureSourceToEventType(int source);

bool isPolyphaseSource(int source);

// 7 for mains types 1 and 14, 14 for 2 to 12, 15 and 16, 255 otherwise.
quint8 installationChannel(quint8 mainsType);

// On a mains type above 2 the per-phase sources 41-43, 73-75 and 137-139 count as the polyphase
// sources 105-107, 201-203 and 169-171; every other source stays.
int mappedEventSource(int source, quint8 mainsType);

// The 27 voltage-event sources: the nine dips, then the nine swells, then the nine
// interruptions.
const QVector<int>& voltageEventSources();

} // namespace Reports
