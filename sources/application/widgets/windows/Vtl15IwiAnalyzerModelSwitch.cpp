/*
 * Keeps one program-wide pointer that it does not own: the latest setInstalled() call wins, and
 * passing null clears it.
 */
#include "Vtl15IwiAnalyzerModelSwitch.h"

namespace Vtl15 {

namespace {

Vtl15IwiAnalyzerModelSwitch*& registered()
{
    static Vtl15IwiAnalyzerModelSwitch* object = nullptr;
    return object;
}

} // namespace

Vtl15IwiAnalyzerModelSwitch* Vtl15IwiAnalyzerModelSwitch::installed()
{
    return registered();
}

void Vtl15IwiAnalyzerModelSwitch::setInstalled(Vtl15IwiAnalyzerModelSwitch* modelSwitch)
{
    registered() = modelSwitch;
}

} // namespace Vtl15
