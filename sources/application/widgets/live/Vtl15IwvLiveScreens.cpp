/*
 * Holds one process-wide pointer that is not owned here, so a registered object must stay alive
 * while it is installed.
 */
#include "Vtl15IwvLiveScreens.h"

namespace Vtl15 {

namespace {

Vtl15IwvLiveScreens*& registered()
{
    static Vtl15IwvLiveScreens* screens = nullptr;
    return screens;
}

} // namespace

Vtl15IwvLiveScreens* Vtl15IwvLiveScreens::installed()
{
    return registered();
}

void Vtl15IwvLiveScreens::setInstalled(Vtl15IwvLiveScreens* screens)
{
    registered() = screens;
}

} // namespace Vtl15
