#include "AnalysisScreenWindows.h"

#include "Vtl15CagUserInterface.h"

namespace Vtl15 {

void AnalysisScreenWindows::closeAllPlotWindows()
{
    Vtl15CagUserInterface::instance()->closeAllPlotWindows();
}

void AnalysisScreenWindows::closeAllReportWindows()
{
    Vtl15CagUserInterface::instance()->closeAllReportWindows();
}

void AnalysisScreenWindows::closeAnalysisScreen()
{
    Vtl15CagUserInterface::instance()->closeAnalysisScreen();
}

void AnalysisScreenWindows::install()
{
    static AnalysisScreenWindows windows;
    Vtl15IwvAnalysisWindows::setInstalled(&windows);
}

} // namespace Vtl15
