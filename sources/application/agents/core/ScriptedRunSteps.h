#pragma once

#include <QtCore/QString>

#include <functional>

namespace Vtl15 {
namespace SemiFunctionalTestingSpace {

// The steps of the scripted runs, which drive the program's own user interface for automated
// end-to-end checks. GUI thread only.

// The exit status of a scripted report run that could not make its report; its result file then
// holds the reason instead of the report.
constexpr int kScriptedRunFailedExitStatus = 2;

// Queues the step as a zero-delay single-shot and processes pending events once, so that the
// step has run on return. An empty step raises std::bad_function_call before anything is queued.
void postStep(const std::function<void()>& step);
// Processes events until ms milliseconds have passed (coarse timer from 2000 ms on).
void waitMs(int ms);
// The output path with its last seven characters (".oqtRxx") replaced by the result file name
// when it is longer than seven characters; otherwise the output path itself.
QString resultFilePath(const QString& outputPath, const QString& resultFileName);
// Replaces the result file by the text (through QSaveFile); false when it could not be written.
bool writeResultFile(const QString& path, const QString& text);

} // namespace SemiFunctionalTestingSpace
} // namespace Vtl15
