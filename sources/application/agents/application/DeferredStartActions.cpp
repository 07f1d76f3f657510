#include "DeferredStartActions.h"

#include "CommandLineOptions.h"
#include "DefaultChartLoader.h"
#include "ReportGenerator.h"
#include "ScriptedRunSteps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

namespace Vtl15 {

namespace {

using SemiFunctionalTestingSpace::ReportGenerator;

// One report run: the option's flag and the generator's run.
struct ReportRunRow
{
    bool (CommandLineOptions::*isSet)() const;
    void (ReportGenerator::*run)();
};

const ReportRunRow kReportRuns[] = {
    {&CommandLineOptions::normReportNoneExcluded,
     &ReportGenerator::createDefaultNormNoneDataExcludedReportAndCloseApplication},
    {&CommandLineOptions::normReportInterruptionsExcluded,
     &ReportGenerator::createDefaultNormInterruptionsExcludedReportAndCloseApplication},
    {&CommandLineOptions::normReportAllExcluded,
     &ReportGenerator::createDefaultNormAllDataExcludedReportAndCloseApplication},
    {&CommandLineOptions::userReport, &ReportGenerator::createDefaultUserReportAndCloseApplication},
    {&CommandLineOptions::normUserReport,
     &ReportGenerator::createDefaultNormUserReportAndCloseApplication},
};

} // namespace

int scheduleDeferredStartActions(const CommandLineOptions& options, QCoreApplication* application,
                                 int delayMs)
{
    int scheduled = 0;
    if (options.scriptedRun()) {
        QTimer::singleShot(delayMs, application, [application] {
            SemiFunctionalTestingSpace::DefaultChartLoader loader(application);
            loader.goToVoltageAndFrequencyPlot();
        });
        ++scheduled;
    }
    const QString resultPath =
        SemiFunctionalTestingSpace::resultFilePath(options.outputPath(), options.resultFileName());
    for (const ReportRunRow& row : kReportRuns) {
        if (!(options.*row.isSet)())
            continue;
        const auto run = row.run;
        QTimer::singleShot(delayMs, application, [application, resultPath, run] {
            ReportGenerator generator(application, resultPath);
            (generator.*run)();
        });
        ++scheduled;
    }
    return scheduled;
}

} // namespace Vtl15
