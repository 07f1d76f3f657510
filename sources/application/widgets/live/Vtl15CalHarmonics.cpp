/*
 * Forwards the harmonics view's reads and changes to the live model. Settings go through user()
 * and measured values through data(), and both pick the model's current wire at the moment of the
 * call, so setCurrentWire() has to come before the calls meant for that wire. The value getters
 * combine the two: the user's unit and chart mode select which vector the data returns. Measure
 * types, scale ids and modes are checked before they reach the settings.
 */
#include "Vtl15CalHarmonics.h"

#include "NormTracker.h"
#include "UnitAnalyzerQueries.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15Cpl.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Scale ids share one number space with this flag, so scale() and slotSetScale() test for the two
// kinds separately.
constexpr int kFlagScaleId = 9;
constexpr int kFirstLimitOrder = 2;
constexpr int kLastLimitOrder = 25;

bool isScaleId(int id)
{
    return id == 0 || id == 1 || id == 5 || id == 6;
}

// Index 0 is the DC entry. The vector is taken by value, so the caller's data stays unchanged: {5,
// 3, 1} comes back as {no value, 3, 1}. An empty vector has no entry to overwrite and is returned
// as it is.
QVector<float> withoutDc(QVector<float> values)
{
    if (!values.isEmpty())
        values[0] = invalidFloat();
    return values;
}

// The harmonic channels of the present unit's model; every measure type without a model.
bool hasHarmonicChannel(int measureType)
{
    const Vtl15ImgAnalyzerFeatures* specs =
        unitAnalyzerSpecs(Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module());
    return specs == nullptr || specs->harmonicChannelTable().contains(measureType);
}

} // namespace

Vtl15CplHarmonicsUser& Vtl15CalHarmonics::user()
{
    Vtl15CplHarmonics& model = liveModel().harmonics();
    // The settings belong to a wire, so after a wire change the same getter can give a different
    // answer. Fetch them again rather than keeping the reference.
    return model.user(model.currentWire());
}

const Vtl15CplHarmonicsData& Vtl15CalHarmonics::data()
{
    const Vtl15CplHarmonics& model = liveModel().harmonics();
    return model.data(model.currentWire());
}

bool Vtl15CalHarmonics::isMeasureType(int measureType)
{
    return Vtl15CplHarmonicsUser::parameterSlots().contains(measureType);
}

void Vtl15CalHarmonics::setCurrentWire(Wire wire)
{
    liveModel().harmonics().setCurrentWire(wire);
}

Wire Vtl15CalHarmonics::currentWire()
{
    return liveModel().harmonics().currentWire();
}

bool Vtl15CalHarmonics::isActive()
{
    return user().activity();
}

void Vtl15CalHarmonics::setActive(bool active)
{
    user().setActivity(active);
    // Emitted after the setting is stored, so a directly connected slot that reads isActive() sees
    // the new state. It is also emitted when the state did not change.
    emit signalWireSelectorSet(active, int(currentWire()));
}

int Vtl15CalHarmonics::tableMode()
{
    return user().tableMode();
}

int Vtl15CalHarmonics::chartMode()
{
    return user().chartMode();
}

void Vtl15CalHarmonics::setChartMode(int mode)
{
    if (mode == 0 || mode == 1)
        user().setChartMode(mode);
    else
        refuse("invalid argument", mode);
}

int Vtl15CalHarmonics::unit()
{
    return user().unit();
}

void Vtl15CalHarmonics::setUnit(int unit)
{
    if (unit == Vtl15CplHarmonicsUser::Unit_Native
        || unit == Vtl15CplHarmonicsUser::Unit_Percentage)
        user().setUnit(unit);
    else
        refuse("invalid argument: ", unit);
}

bool Vtl15CalHarmonics::isPercentUnit()
{
    const Vtl15CplHarmonicsUser& settings = user();
    // The unit choice counts only for table mode 0; the powers of mode 1 are not percentages even
    // while the unit is set to percent. An unknown mode or unit is logged and read as not percent.
    switch (settings.tableMode()) {
    case 0:
        if (settings.unit() == Vtl15CplHarmonicsUser::Unit_Percentage)
            return true;
        if (settings.unit() == Vtl15CplHarmonicsUser::Unit_Native)
            return false;
        return refuse("invalid unit: ", settings.unit());
    case 1: return false;
    default: return refuse("invalid measurement: ", settings.tableMode());
    }
}

QVector<float> Vtl15CalHarmonics::voltageValues()
{
    // Unit and chart mode are both read from the current wire's settings, so the values follow the
    // user's choice without the view passing it in.
    return data().voltageHarmonics(unit(), chartMode());
}

QVector<float> Vtl15CalHarmonics::currentValues()
{
    return data().currentHarmonics(unit(), chartMode());
}

float Vtl15CalHarmonics::voltageThd()
{
    // The distortion depends on the chart mode but not on the unit.
    return data().thdU(chartMode());
}

float Vtl15CalHarmonics::currentThd()
{
    return data().thdI(chartMode());
}

float Vtl15CalHarmonics::kFactor()
{
    return data().kFactor();
}

QVector<float> Vtl15CalHarmonics::activePowerValues()
{
    return withoutDc(data().activePowerHarmonics());
}

QVector<float> Vtl15CalHarmonics::reactivePowerValues()
{
    return withoutDc(data().reactivePowerHarmonics());
}

QVector<float> Vtl15CalHarmonics::angleCosines()
{
    // Unlike the power vectors, the cosines are passed on with their first entry untouched.
    return data().cosPhi();
}

bool Vtl15CalHarmonics::isFreeView()
{
    return user().freeView();
}

bool Vtl15CalHarmonics::isMode3d()
{
    return user().mode3d();
}

bool Vtl15CalHarmonics::isWireVisible(int measureType)
{
    if (!isMeasureType(measureType))
        return refuse("invalid argument", measureType);
    // A type the connected unit lacks reads as hidden whatever the user chose. The stored choice
    // is not changed, so it applies again with a unit that has the channel.
    return hasHarmonicChannel(measureType) && user().isWireVisible(measureType);
}

void Vtl15CalHarmonics::setWireVisible(bool visible, int measureType)
{
    if (isMeasureType(measureType))
        user().setWireVisible(visible, measureType);
    else
        refuse("invalid argument", measureType);
}

QColor Vtl15CalHarmonics::wireColor(int measureType)
{
    if (!isMeasureType(measureType)) {
        refuse("invalid argument: ", measureType);
        return QColor();
    }
    return user().wireColor(measureType);
}

void Vtl15CalHarmonics::setWireColor(const QColor& color, int measureType)
{
    if (isMeasureType(measureType))
        user().setWireColor(color, measureType);
    else
        refuse("invalid argument: ", measureType);
}

int Vtl15CalHarmonics::scale(int id)
{
    if (isScaleId(id))
        return user().scale(id);
    // The flag is a bool in the settings and travels as 1 or 0 to fit the int interface.
    if (id == kFlagScaleId)
        return user().scaleFlag() ? 1 : 0;
    refuse("invalid argument: ", id);
    return 0;
}

void Vtl15CalHarmonics::slotSetScale(int eScale, int iId)
{
    if (isScaleId(iId))
        user().setScale(eScale, iId);
    else if (iId == kFlagScaleId)
        user().setScaleFlag(eScale == 1);
    else
        refuse("invalid argument", iId);
}

QColor Vtl15CalHarmonics::backgroundColor()
{
    return user().backgroundColor();
}

QColor Vtl15CalHarmonics::gridColor()
{
    return user().gridColor();
}

QVector<float> Vtl15CalHarmonics::normLimits()
{
    // The index is the harmonic order, and sizing by the voltage values lets the view pair limits
    // and bars by index. Entries start as no value, so the orders the loop skips stay without a
    // limit.
    QVector<float> limits(voltageValues().size(), invalidFloat());
    const NormTracker* tracker = NormTracker::instance();
    const NormTolerances& tolerances =
        tracker->normProperties(tracker->defaultNormName()).tolerances();
    // Both bounds are needed: with 10 values only orders 2 to 9 are filled, and with 51 values
    // orders 2 to 25 are, leaving 26 to 50 without a limit.
    for (int order = kFirstLimitOrder; order <= kLastLimitOrder && order < limits.size(); ++order)
        limits[order] =
            float(tolerances.harmonicTolerance(order, Norms::NormParameters::HarmonicsPartial));
    return limits;
}

} // namespace Vtl15
