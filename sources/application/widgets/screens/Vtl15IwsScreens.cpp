/*
 * Keeps one process-wide pointer that setInstalled overwrites and installed reads, with no locking
 * and no ownership taken.
 */
#include "Vtl15IwsScreens.h"

namespace Vtl15 {

namespace {

Vtl15IwsScreens*& registered()
{
    static Vtl15IwsScreens* object = nullptr;
    return object;
}

} // namespace

Vtl15IwsScreens* Vtl15IwsScreens::installed()
{
    return registered();
}

void Vtl15IwsScreens::setInstalled(Vtl15IwsScreens* screens)
{
    registered() = screens;
}

} // namespace Vtl15
