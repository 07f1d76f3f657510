#pragma once

#include "Vtl15CmgValueMacroType.h"

#include <QtCore/QSet>

namespace Vtl15 {

// The value types the events preview offers for an event, built once when the program starts and
// never changed afterwards. Any thread.

// The channel codes 0 to 14.
const QSet<quint8>& eventChannelCodes();
// The voltage dips, swells and interruptions of every channel with their per-phase and polyphase
// codes, and the transients of the "any channel" code (one element: transients compare by measure
// type and channel only).
const QSet<Vtl15CmgValueMacroType>& eventCommonValueTypes();
// Measure type 50 of any value on every channel.
const QSet<Vtl15CmgValueMacroType>& eventAnyValueTypes();
// The event kinds that are grouped over the phases: 1 dips, 2 swells and 3 interruptions.
const QSet<int>& eventWireCodes();

} // namespace Vtl15
