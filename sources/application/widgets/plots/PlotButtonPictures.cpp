#include "PlotButtonPictures.h"

#include <QtCore/QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initPlotButtonResources()
{
    Q_INIT_RESOURCE(plotbuttons);
}

namespace Vtl15 {

void registerPlotButtonPictures()
{
    static std::once_flag registered;
    std::call_once(registered, initPlotButtonResources);
}

} // namespace Vtl15
