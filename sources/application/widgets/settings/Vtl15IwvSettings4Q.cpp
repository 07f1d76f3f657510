#include "Vtl15IwvSettings4Q.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15ImgAnalyzerFeatures.h"

namespace Vtl15 {

Vtl15IwvSettings4Q::Vtl15IwvSettings4Q(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
}

bool Vtl15IwvSettings4Q::supportsFourQuadrantPower(const Vtl15CpsMeasurementPoint& point)
{
    const Vtl15IpsAnalyzerCapabilities* model = point.general().analyzer();
    if (model == nullptr)
        return false;
    return Vtl15CmgModelCatalogue::instance().quadrantMeasuresMinimumFirmware(model)
        != Vtl15ImgAnalyzerFeatures::neverFirmware();
}

bool Vtl15IwvSettings4Q::isFourQuadrant() const
{
    return supportsFourQuadrantPower(document().currentMeasurementPoint());
}

void Vtl15IwvSettings4Q::setFourQuadrant(bool fourQuadrant)
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    if (fourQuadrant)
        showFourQuadrant(point.event(), point.aggregate());
    else
        showTwoQuadrant(point.event(), point.aggregate());
}

void Vtl15IwvSettings4Q::slotUpdate(Vtl15IwvSettings::SourceType eSourceType)
{
    Vtl15CpsMeasurementPoint& point =
        Vtl15CagPresenterSettings::instance()->settings(eSourceType).currentMeasurementPoint();
    const bool supported = supportsFourQuadrantPower(point);
    if (supported == m_fourQuadrant)
        return;
    // The layout operations write the document, whose change signal comes back here: the flag
    // is set first, so that the nested call finds nothing to switch and the flags the layout
    // remembers are not overwritten with the ones it has just cleared.
    m_fourQuadrant = supported;
    if (supported)
        showFourQuadrant(point.event(), point.aggregate());
    else
        showTwoQuadrant(point.event(), point.aggregate());
}

void Vtl15IwvSettings4Q::initializeQuadrants()
{
    saveTwoQuadrantState();
    m_fourQuadrant = !isFourQuadrant();
    slotUpdate(source());

    Vtl15CagPresenterSettings* presenter = Vtl15CagPresenterSettings::instance();
    connect(&presenter->settings(SourceType_Local), &Vtl15Ipg::signalDataChanged, this,
            [this] { slotUpdate(SourceType_Local); });
    connect(&presenter->settings(SourceType_Analyzer), &Vtl15Ipg::signalDataChanged, this,
            [this] { slotUpdate(SourceType_Analyzer); });
}

} // namespace Vtl15
