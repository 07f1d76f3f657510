/*
 * Supplies what the shared curve page leaves open, its marked texts and the settings object of a
 * wire, while the base builds, fills and stores the cells.
 */
#include "Vtl15CdfWaveforms.h"

#include "Vtl15Cpl.h"

namespace Vtl15 {

namespace {

// The base keeps a reference to this table, so it has static storage. The strings are only marked
// here and looked up anew at each retranslate.
const Vtl15CdfWireCurves::Texts kTexts = {
    "Vtl15CdfWaveforms",
    QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "Waveforms"),
    QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "Visibility"),
    QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "Colors"),
    {QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "L1"), QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "L2"),
     QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "L3"), QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "N")},
    {QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "Voltage"),
     QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "Current"),
     QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "Background"),
     QT_TRANSLATE_NOOP("Vtl15CdfWaveforms", "Grid")}};

} // namespace

Vtl15CdfWaveforms::Vtl15CdfWaveforms(QWidget* parent)
    : Vtl15CdfWireCurves(kTexts, parent)
{
}

Vtl15CplCurvesUser& Vtl15CdfWaveforms::wireUser(Vtl15Cpl& liveMode, Wire wire) const
{
    return liveMode.waveforms().user(wire);
}

} // namespace Vtl15
