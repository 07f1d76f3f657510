#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace Vtl15 {
class Vtl15CdrStandardChoice;
class Vtl15CwiReport50160;
class Vtl15CwsAnalysis;
} // namespace Vtl15

namespace VtlTest {

class JourneyProgram;
class MessageAnswers;

// From the main window with an analyzer connected: Analysis, point 1 read (its box checked where
// the analyzer offers one) and the recording on the timeline imported whole, the file dialog of
// the download answered with saved. False with a warning naming the step that did not come, or
// when the import gave a notice.
bool readPointIntoAnalysis(const QString& saved, int timeoutMs);
// The same, the import's notice of invalid records answered with OK and its text given in
// notice (empty without one) in place of a failure.
bool readPointIntoAnalysis(const QString& saved, int timeoutMs, QString* notice);

// True once an opened analysis has begun the evaluation of the choice its norm report
// preselects, within timeoutMs.
bool normReportPreparedAtOpening(int timeoutMs);

// From the analysis shown: its measurements page on the norm data and the Report menu's "Report
// according to standard", the choice dialog answered by choose (when given) and accepted as it
// then stands. chosenNorm gets the norm file the dialog had chosen. The report window that the
// generation opened (not one shown before), or null with a warning; the messages shown on the way
// are logged.
Vtl15::Vtl15CwiReport50160*
makeNormReport(const MessageAnswers& messages, QString& chosenNorm, int timeoutMs,
               const std::function<void(Vtl15::Vtl15CdrStandardChoice*)>& choose = {});

// The report saved through its Save once for each path, the file dialog answered with it (the
// format follows the suffix). False with a warning naming the file that did not come, or a
// ".pdf" that is not a PDF.
bool saveReport(Vtl15::Vtl15CwiReport50160* report, const QStringList& paths);

// The recording the analysis screen's timeline shows: its first line chosen and imported, the
// import's notice of invalid records answered with OK and its text added to notice (when given).
// False with a warning when the timeline shows no recording or the analysis is not loaded within
// timeoutMs.
bool importShownRecording(Vtl15::Vtl15CwsAnalysis* screen, int timeoutMs, QString* notice);

// From the analysis shown: its events page (Events of the history selector) with the point's
// events listed; rows gets how many its table lists and withWaveform how many of them offer the
// waveform plot when picked (an oscillogram is stored at the event). False with a warning when
// the page does not come.
bool shownEvents(int* rows, int* withWaveform);

// A memory card taken out of an analyzer and put into a card reader: the card the simulator's
// card writer makes for the analyzer of the model, serial number and PIN (its identification
// coded with the program's default key), with days whole days recorded from firstDay as the
// simulator's analyzers record them, written into the program's card root. False with a warning
// when the card could not be written.
bool putRecordedCardInReader(const JourneyProgram& program, const QString& model,
                             const QString& serial, quint16 pin, const QDate& firstDay, int days);

} // namespace VtlTest
