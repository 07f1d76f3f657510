/*
 * Puts an analysis report window into one of the controller's report screens and logs how long the
 * two steps took. The views reach it through the installed interface, so install must have run
 * first.
 */
#include "AnalysisReportScreens.h"

#include "ApplicationLogging.h"
#include "TariffPlotPictures.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwsReport.h"

#include <QtCore/QElapsedTimer>

namespace Vtl15 {

QWidget* AnalysisReportScreens::placeReport(Vtl15IwiReport* window, bool newWindow,
                                            const QSize& size)
{
    // Returning here keeps a null window from requesting a report screen that would have nothing
    // to show.
    if (!window)
        return nullptr;
    QElapsedTimer clock;
    clock.start();
    // A valid size doubles as the request to centre: QSize(800, 600) is passed on with centre
    // true, while a default-constructed QSize gives centre false and QSize(-1, -1).
    const bool centre = size.isValid();
    Vtl15CwsReport* report = Vtl15CagUserInterface::instance()->reportWindow(
        newWindow, centre, centre ? size : QSize(-1, -1));
    // Read before setReport so the two steps are timed apart: 12 ms here and 20 ms at the end are
    // logged as 12 and 8.
    const qint64 screenNs = clock.nsecsElapsed();
    if (report)
        report->setReport(window);
    qCDebug(lcAgentsApplication) << "report placed: screen" << double(screenNs) / 1e6
                                 << "ms, window into it"
                                 << double(clock.nsecsElapsed() - screenNs) / 1e6 << "ms";
    return report;
}

void AnalysisReportScreens::install()
{
    static AnalysisReportScreens screens;
    Vtl15IwvReportScreens::setInstalled(&screens);
    // The energy-cost report in these screens draws its cost plots through the tariff plot.
    TariffPlotPictures::install();
}

} // namespace Vtl15
