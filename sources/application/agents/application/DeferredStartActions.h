#pragma once

class QCoreApplication;

namespace Vtl15 {

class CommandLineOptions;

// How long after start-up the scripted runs begin.
constexpr int kDeferredStartDelayMs = 10000;

// Schedules the scripted run of every scripted-run option present on the command line, each by a
// single-shot timer of delayMs; returns how many were scheduled. GUI thread.
int scheduleDeferredStartActions(const CommandLineOptions& options, QCoreApplication* application,
                                 int delayMs = kDeferredStartDelayMs);

} // namespace Vtl15
