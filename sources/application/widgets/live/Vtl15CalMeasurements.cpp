#include "Vtl15CalMeasurements.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

bool isGroup(int group)
{
    if (group >= 0 && group < Vtl15CplMeasurementsUser::kGroupCount)
        return true;
    qWarning() << "invalid index: " << group;
    return false;
}

} // namespace

Vtl15CplMeasurements& Vtl15CalMeasurements::model()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements();
}

float Vtl15CalMeasurements::value(int measure, int column)
{
    if (measure < 0 || measure >= Vtl15CplMeasurementsData::kMeasureCount || column < 0
        || column >= Vtl15CplMeasurementsData::kPhaseCount) {
        qWarning() << "invalid position: " << measure << column;
        return invalidFloat();
    }
    return model().data().value(measure, column);
}

QColor Vtl15CalMeasurements::color(int group)
{
    return isGroup(group) ? model().user().color(group) : QColor();
}

void Vtl15CalMeasurements::setColor(const QColor& color, int group)
{
    if (isGroup(group))
        model().user().setColor(color, group);
}

bool Vtl15CalMeasurements::isVisible(int group)
{
    return isGroup(group) && model().user().isVisible(group);
}

void Vtl15CalMeasurements::setVisible(bool visible, int group)
{
    if (isGroup(group))
        model().user().setVisible(visible, group);
}

int Vtl15CalMeasurements::thdMode()
{
    return model().user().thdMode();
}

void Vtl15CalMeasurements::setThdMode(int mode)
{
    model().user().setThdMode(mode);
}

int Vtl15CalMeasurements::energyMode()
{
    return model().user().energyMode();
}

void Vtl15CalMeasurements::setEnergyMode(int mode)
{
    model().user().setEnergyMode(mode);
}

void Vtl15CalMeasurements::setAutoScale(bool autoScale)
{
    model().user().setAutoScale(autoScale);
}

bool Vtl15CalMeasurements::isIeee1459()
{
    const Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    const auto point =
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().currentPoint();
    return settings.measurementPoint(point).general().passivePowerMethod() != 0;
}

} // namespace Vtl15
