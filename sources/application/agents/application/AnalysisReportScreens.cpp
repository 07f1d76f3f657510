#include "AnalysisReportScreens.h"

#include "TariffPlotPictures.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwsReport.h"

namespace Vtl15 {

QWidget* AnalysisReportScreens::placeReport(Vtl15IwiReport* window, bool newWindow,
                                            const QSize& size)
{
    if (!window)
        return nullptr;
    const bool centre = size.isValid();
    Vtl15CwsReport* report = Vtl15CagUserInterface::instance()->reportWindow(
        newWindow, centre, centre ? size : QSize(-1, -1));
    if (report)
        report->setReport(window);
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
