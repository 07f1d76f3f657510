/*
 * Routes each kind of live data to the adapter of its view, and offers the settings lookups that
 * the live adapters share. These lookups depend on the current point in the live status data,
 * which the analyzer status adapter sets.
 */
#include "Vtl15CalR35.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CclR35.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Status Vtl15CalR35::adapt(Vtl15Imo::Operation operation, const Vtl15CmlR35& data)
{
    switch (operation) {
    case Vtl15Imo::Operation_Waveforms: return waveforms().adapt(data);
    case Vtl15Imo::Operation_Timeplot: return timePlot().adapt(data);
    case Vtl15Imo::Operation_Measurements: return measurements().adapt(data);
    case Vtl15Imo::Operation_Phasor: return phasor().adapt(data);
    case Vtl15Imo::Operation_Harmonics: return harmonics().adapt(data);
    case Vtl15Imo::Operation_Interharmonics: return interharmonics().adapt(data);
    case Vtl15Imo::Operation_AnalyzerStatus: return analyzerStatus().adapt(data);
    default:
        qWarning() << "unsupported operation identifier:" << int(operation);
        return Status_ArgumentInvalid;
    }
}

Vtl15CalR35& Vtl15CalR35::programAdapters()
{
    // Built at the first call and kept until the program ends, so the pointer handed out by
    // installForProgram stays valid.
    static Vtl15CalR35 adapters;
    return adapters;
}

void Vtl15CalR35::installForProgram()
{
    Vtl15CclR35::setProgramLiveAdapter(&programAdapters());
}

const Vtl15CpsMeasurementPoint& Vtl15CalR35::currentPointSettings()
{
    // The result refers into the presenter's settings, so callers use it within one adaptation and
    // do not keep it.
    const Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    return settings.measurementPoint(
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().currentPoint());
}

QList<Wire> Vtl15CalR35::wires(quint8 mainsType, bool quiet)
{
    // Type 2 gives L1 and L2, for instance. An empty list makes the callers' wire loops do
    // nothing, so it is not reported as a failure.
    switch (mainsType) {
    case 1: return {Wire_L1};
    case 2: return {Wire_L1, Wire_L2};
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: return {Wire_L1, Wire_L2, Wire_L3};
    default:
        if (!quiet)
            qWarning() << "Value not handled in switch: " << mainsType;
        return {};
    }
}

bool Vtl15CalR35::isCurrentMeasured(const Vtl15CpsGeneral& general)
{
    // Currents count as measured when the configured clamps type is an allowed one; the measured
    // values play no part.
    return general.isClampsTypeAllowed();
}

bool Vtl15CalR35::isBudeanu(const Vtl15CpsGeneral& general)
{
    return general.passivePowerMethod() == 0;
}

} // namespace Vtl15
