/*
 * Turns the scripted options of the command line into timers that start their runs once the
 * program has had time to come up. The plot run has its own branch, while the report runs come
 * from a table that pairs an option's flag with a generator method. Each report run also gets a
 * quit handler, and a shared flag tells that handler whether the run ever began.
 */
#include "DeferredStartActions.h"

#include "CommandLineOptions.h"
#include "DefaultChartLoader.h"
#include "ReportGenerator.h"
#include "ScriptedRunSteps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <memory>

namespace Vtl15 {

namespace {

using SemiFunctionalTestingSpace::ReportGenerator;

// One report run: the option's flag and the generator's run.
struct ReportRunRow
{
    // Pointers to members let one loop serve all rows; a further report run needs only a new row
    // in the table.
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

// The options are independent: the scripted run together with the user report schedules two timers
// and returns 2, and no option at all returns 0. With the application as context object, a timer
// does not fire into a destroyed application.
int scheduleDeferredStartActions(const CommandLineOptions& options, QCoreApplication* application,
                                 int delayMs)
{
    int scheduled = 0;
    if (options.scriptedRun()) {
        QTimer::singleShot(delayMs, application, [application] {
            // The loader may be a local that ends with this lambda, because the steps it posts
            // capture nothing of it.
            SemiFunctionalTestingSpace::DefaultChartLoader loader(application);
            loader.goToVoltageAndFrequencyPlot();
        });
        ++scheduled;
    }
    // Worked out once, as all report runs of this start share the same result path.
    const QString resultPath =
        SemiFunctionalTestingSpace::resultFilePath(options.outputPath(), options.resultFileName());
    for (const ReportRunRow& row : kReportRuns) {
        if (!(options.*row.isSet)())
            continue;
        const auto run = row.run;
        // Shared by the timer's lambda and the quit handler, both of which outlive this loop pass.
        // The timer sets it before the generator runs, so a quit caused by the run itself finds it
        // true and is not reported as a run that never began.
        auto started = std::make_shared<bool>(false);
        QTimer::singleShot(delayMs, application, [application, resultPath, run, started] {
            *started = true;
            ReportGenerator generator(application, resultPath);
            (generator.*run)();
        });
        // A program that ends before its run began (a quit signal during the start-up delay)
        // made no report: the harness finds the reason and the failure status, not a success.
        QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                         [application, resultPath, started] {
                             // A fresh generator is made here, since the one in the timer's lambda
                             // was never created in this case.
                             if (!*started)
                                 ReportGenerator(application, resultPath)
                                     .failRun(QStringLiteral("the program ended before the run "
                                                             "began"));
                         });
        ++scheduled;
    }
    return scheduled;
}

} // namespace Vtl15
