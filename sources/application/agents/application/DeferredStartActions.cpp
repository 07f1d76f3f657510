#include "DeferredStartActions.h"

#include "CommandLineOptions.h"
#include "ReportGenerator.h"
#include "ScriptedRunSteps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QTimer>

#include <cstdio>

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

// The "sft" run: the voltage and frequency plot of the analysis screen; the program keeps
// running. This build has no analysis screen, so the run only announces itself.
void goToVoltageAndFrequencyPlot()
{
    std::fputs("goToVoltageAndFrequencyPlot\n", stdout);
    std::fflush(stdout);
    SemiFunctionalTestingSpace::waitMs(0);
    qWarning() << "scripted plot run: no analysis screen to open the plot on";
}

} // namespace

int scheduleDeferredStartActions(const CommandLineOptions& options, QCoreApplication* application,
                                 int delayMs)
{
    int scheduled = 0;
    if (options.scriptedRun()) {
        QTimer::singleShot(delayMs, application, &goToVoltageAndFrequencyPlot);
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
