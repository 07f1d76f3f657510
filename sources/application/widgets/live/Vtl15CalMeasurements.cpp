/*
 * Forwards the measurements view's table reads and display choices to the live model. Values are
 * addressed by measure and column, and colours and visibility by group, with both kinds of index
 * checked here first. The THD, energy and auto-scale choices apply to the whole table and are
 * passed straight through.
 */
#include "Vtl15CalMeasurements.h"

#include "Vtl15Cpl.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Logs the refusal itself, so the callers only choose what to return or skip.
bool isGroup(int group)
{
    if (group >= 0 && group < Vtl15CplMeasurementsUser::kGroupCount)
        return true;
    qWarning().nospace() << "invalid argument: " << group;
    return false;
}

} // namespace

Vtl15CplMeasurements& Vtl15CalMeasurements::model()
{
    return liveModel().measurements();
}

float Vtl15CalMeasurements::value(int measure, int column)
{
    // Both indexes are checked before the lookup; measure 3 with column 8 is refused although the
    // measure is valid.
    if (measure < 0 || measure >= Vtl15CplMeasurementsData::kMeasureCount || column < 0
        || column >= Vtl15CplMeasurementsData::kPhaseCount) {
        qWarning() << "invalid argument";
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
    // The group is tested first, so the settings are not asked about a refused one, which reads as
    // hidden.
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

bool Vtl15CalMeasurements::isAutoScale()
{
    return model().user().isAutoScale();
}

void Vtl15CalMeasurements::setAutoScale(bool autoScale)
{
    model().user().setAutoScale(autoScale);
}

bool Vtl15CalMeasurements::isIeee1459()
{
    // Every method code other than 0 counts as computing by the norm.
    return currentPointGeneral().passivePowerMethod() != 0;
}

} // namespace Vtl15
