#pragma once

#include "EditedConfigurationSource.h"
#include "Vtl15CpcCurves.h"

namespace Vtl15 {

// The curves a tolerance curve page edits: the working curves of the open configuration
// window's data analysis page, or fallback when there is no such window or page.
inline Vtl15CpcCurves& editedCurvesOr(Vtl15CpcCurves& fallback)
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    Vtl15CpcCurves* curves = source ? source->editedCurves() : nullptr;
    return curves ? *curves : fallback;
}

} // namespace Vtl15
