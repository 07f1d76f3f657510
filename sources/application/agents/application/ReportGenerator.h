#pragma once

#include <QtCore/QString>

class QCoreApplication;

namespace Vtl15 {
namespace SemiFunctionalTestingSpace {

// The report runs of the scripted checks ("rpnn", "rpni", "rpna", "rpu", "rpnu"): each opens the
// archive named on the command line on the analysis screen, imports its first measurement point,
// shows the measurements, produces one kind of report (whose window writes the report's text
// into the result file beside the output path) and ends the program. They act only through what
// a user can click, with fixed waits between the steps. A report that cannot be generated leaves
// an empty result file, so that the calling harness always finds one. GUI thread.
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

    void writeEmptyResultFile() const;
    // Lets pending work end, then quits the event loop.
    void closeApplication();

private:
    // The first part of every run: the file opened, its first point imported for the analysis.
    void openAndImport();
    // The measurements shown in the analysis window, as the history selector's button chooses
    // them.
    void showMeasurements();
    // A norm report with the exclusion choice of the dialog (0 none, 1 interruptions, 2 all).
    void normReport(int excludeChoice);
    // The steps on the norm report choice dialog while it is open.
    void finishNormChoice(int excludeChoice);
    // A user report over the measurements preview's table.
    void userReport(bool userData);

    QCoreApplication* m_application = nullptr;
    QString m_resultPath;
};

} // namespace SemiFunctionalTestingSpace
} // namespace Vtl15
