/*
 * Holds the one registered report-screen implementation; setting null unregisters it, and the
 * object itself is not deleted here.
 */
#include "Vtl15IwvReportScreens.h"

namespace Vtl15 {

namespace {

Vtl15IwvReportScreens*& registered()
{
    static Vtl15IwvReportScreens* screens = nullptr;
    return screens;
}

} // namespace

Vtl15IwvReportScreens* Vtl15IwvReportScreens::installed()
{
    return registered();
}

void Vtl15IwvReportScreens::setInstalled(Vtl15IwvReportScreens* screens)
{
    registered() = screens;
}

} // namespace Vtl15
