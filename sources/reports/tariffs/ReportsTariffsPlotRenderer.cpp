/*
 * Keeps one program-wide renderer pointer in a function-local static atomic, null at first, which
 * setInstalled() replaces and installed() reads, from whichever thread calls.
 */
#include "ReportsTariffsPlotRenderer.h"

#include <atomic>

namespace Vtl15 {

namespace {

std::atomic<const ReportsTariffsPlotRenderer*>& registered()
{
    static std::atomic<const ReportsTariffsPlotRenderer*> renderer{nullptr};
    return renderer;
}

} // namespace

const ReportsTariffsPlotRenderer* ReportsTariffsPlotRenderer::installed()
{
    return registered().load();
}

void ReportsTariffsPlotRenderer::setInstalled(const ReportsTariffsPlotRenderer* renderer)
{
    registered().store(renderer);
}

} // namespace Vtl15
