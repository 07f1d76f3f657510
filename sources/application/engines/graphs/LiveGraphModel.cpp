/*
 * Hands out the installed model or, while there is none, a fallback built on the first such call.
 */
#include "LiveGraphModel.h"

#include "Vtl15Cpl.h"

namespace Vtl15 {

namespace {

Vtl15Cpl* g_installed = nullptr;

} // namespace

Vtl15Cpl& LiveGraphModel::liveMode()
{
    if (g_installed)
        return *g_installed;
    static Vtl15Cpl own;
    return own;
}

void LiveGraphModel::install(Vtl15Cpl* model)
{
    g_installed = model;
}

} // namespace Vtl15
