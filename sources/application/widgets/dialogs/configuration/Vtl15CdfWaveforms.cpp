#include "Vtl15CdfWaveforms.h"

#include "Vtl15Cpl.h"

namespace Vtl15 {

Vtl15CdfWaveforms::Vtl15CdfWaveforms(QWidget* parent)
    : Vtl15CdfWireCurves("Vtl15CdfWaveforms", QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "Waveforms"),
                         parent)
{
}

Vtl15CplCurvesUser& Vtl15CdfWaveforms::wireUser(Vtl15Cpl& liveMode, Wire wire) const
{
    return liveMode.waveforms().user(wire);
}

} // namespace Vtl15
