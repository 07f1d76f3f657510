#pragma once

#include <QtCore/QString>

class QCoreApplication;

namespace Vtl15 {
namespace SemiFunctionalTestingSpace {

// The report runs of the scripted checks ("rpnn", "rpni", "rpna", "rpu", "rpnu"): each produces
// its report's result file beside the output path and ends the program. This build has no
// analysis screen to produce a report from, so every run takes the path of a report that cannot
// be generated: it leaves an empty result file, so that the calling harness always finds one,
// and quits. GUI thread.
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
    void reportNotGenerated();

    QCoreApplication* m_application = nullptr;
    QString m_resultPath;
};

} // namespace SemiFunctionalTestingSpace
} // namespace Vtl15
