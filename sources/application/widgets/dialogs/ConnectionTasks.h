#pragma once

#include "Vtl15CmgTask.h"

namespace Vtl15 {

class Vtl15CagTaskCommanderTransfer;
class Vtl15Imo;
class Vtl15ImtcCapabilities;

// What the connection wizard's pages ask of the transfer side.

// The task admiral's transfer commander; null before the commanders are installed.
Vtl15CagTaskCommanderTransfer* wizardTransferCommander();
// The capabilities of the link that would serve the analyzer of the registry's last unit
// (usage: the establishment page) or present unit; null without a model store for it.
const Vtl15ImtcCapabilities* lastUnitCapabilities();
const Vtl15ImtcCapabilities* presentUnitCapabilities();
// The access code a connection of the model logs in with: the text typed. A model without an
// access code (the Linux-based meters) always logs in with 0: its links, like every link, take
// only a number, and no code typed for another analyzer reaches it.
QString loginCode(const QString& moduleName, const QString& typed);
// A task of the operation for the unit at the connection priority, queued with the admiral; the
// queued task, whose completion the page recognises by isSameTask.
Vtl15CmgTask queueConnectionTask(const Vtl15CmgAnalyzerUnit& unit, const Vtl15Imo& operation);
// The operation's status of a completed task; false without an operation (with the warning text
// the page gives).
bool completedStatus(const Vtl15CmgTask& task, const char* warning, int& status);

} // namespace Vtl15
