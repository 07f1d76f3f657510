#pragma once

#include <QtCore/QString>

class QCoreApplication;

namespace Vtl15 {
namespace SemiFunctionalTestingSpace {

// The report runs of the scripted checks ("rpnn", "rpni", "rpna", "rpu", "rpnu"): each opens the
// archive named on the command line on the analysis screen (unless the start-up opened it
// already), imports its first measurement point, shows the measurements, produces one kind of
// report (whose window writes the report's text into the result file beside the output path) and
// ends the program. They act only through what a user can click, with fixed waits between the
// steps.
//
// The harness always finds a result file: a run that cannot make its report (the file does not
// open, the import does not end, the import found invalid data and left no values to show, the
// measurements it reports show no row while the recording holds some, the report is refused,
// the program shows one of its messages,
// which no one is there to answer, or the report window writes nothing) writes the reason into
// the result file instead and ends the program with kScriptedRunFailedExitStatus. GUI thread.
class ReportGenerator
{
public:
    // resultPath: the result file (resultFilePath of the command line's output path).
    ReportGenerator(QCoreApplication* application, const QString& resultPath);

    void createDefaultNormNoneDataExcludedReportAndCloseApplication();
    void createDefaultNormInterruptionsExcludedReportAndCloseApplication();
    void createDefaultNormAllDataExcludedReportAndCloseApplication();
    void createDefaultUserReportAndCloseApplication();
    void createDefaultNormUserReportAndCloseApplication();

    // Writes the reason into the result file, marks the run failed and ends the event loops with
    // kScriptedRunFailedExitStatus (a message or dialog the run waits beneath closes with them).
    // Only the first failure of the process gives the reason; the later ones only reach the log.
    void failRun(const QString& reason) const;
    // A run of this process failed.
    static bool hasFailed();
    // Lets pending work end, then ends the event loop: with kScriptedRunFailedExitStatus once a
    // run failed, 0 otherwise.
    void closeApplication();

private:
    // The first part of every run: the file opened, its first point imported for the analysis.
    // False when the run failed on the way.
    bool openAndImport();
    // The end of a run whose report was made: fails it when the report window left no result.
    void checkResult() const;
    // The measurements shown in the analysis window, as the history selector's button chooses
    // them.
    void showMeasurements();
    // Fails the run when the import reported invalid data and the measurements show no row: the
    // recording's values could not be read, and a report of them would be empty. False then.
    bool checkValuesShown() const;
    // Fails the run when the measurements the report covers show no row while the recording
    // holds aggregated rows: a report of none would pass for the recording's. False then.
    bool checkRowsShown() const;
    // A norm report with the exclusion choice of the dialog (0 none, 1 interruptions, 2 all).
    void normReport(int excludeChoice);
    // The steps on the norm report choice dialog while it is open.
    void finishNormChoice(int excludeChoice);
    // A user report over the measurements preview's table.
    void userReport(bool userData);

    QCoreApplication* m_application = nullptr;
    QString m_resultPath;
    // What the import dialog said of invalid data, when it said anything.
    QString m_invalidData;
};

} // namespace SemiFunctionalTestingSpace
} // namespace Vtl15
