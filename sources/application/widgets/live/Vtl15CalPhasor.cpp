/*
 * Supplies the phasor view with values, asymmetry and display choices from the live model. Angles
 * are converted to degrees on the way out, and the load character is worked out from the live
 * measurements rather than the phasor data. The mains type of the current point decides whether
 * the asymmetry coefficients are given at all.
 */
#include "Vtl15CalPhasor.h"

#include "Vtl15Cpl.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QtMath>

#include <cmath>

namespace Vtl15 {

namespace {

// Measure numbers in the live measurements table, not in the phasor data, whose own measures run
// from 0 to 4.
constexpr int kActivePowerMeasure = 5;
constexpr int kReactivePowerMeasure = 6;
constexpr quint8 kSinglePhaseMains = 1;
constexpr quint8 kSplitPhaseMains = 2;

bool isGroup(int index)
{
    return index >= 0 && index < Vtl15CplPhasorUser::kTypeCount;
}

bool isAngle(int measure)
{
    return measure == Vtl15CplPhasorData::Measure_VoltageAngle
        || measure == Vtl15CplPhasorData::Measure_CurrentAngle
        || measure == Vtl15CplPhasorData::Measure_AngleUI;
}

} // namespace

Vtl15CplPhasor& Vtl15CalPhasor::model()
{
    return liveModel().phasor();
}

float Vtl15CalPhasor::value(int measure, Wire wire)
{
    if (measure < 0 || measure >= Vtl15CplPhasorData::kMeasureCount) {
        refuse("invalid argument", measure);
        // A refused measure gives 0 here, not the no-value that the asymmetry and load character
        // use.
        return 0.0f;
    }
    const float stored = model().data().value(measure, wire);
    // The model holds angles in radians: a stored 1.5708 is returned as about 90. Voltages and
    // currents pass unconverted, and a NaN angle stays NaN.
    return isAngle(measure) ? float(qRadiansToDegrees(double(stored))) : stored;
}

QColor Vtl15CalPhasor::color(int index)
{
    if (!isGroup(index)) {
        refuse("invalid argument", index);
        return QColor();
    }
    return model().user().color(index);
}

void Vtl15CalPhasor::setColor(const QColor& color, int index)
{
    if (isGroup(index))
        model().user().setColor(color, index);
    else
        refuse("invalid argument", index);
}

bool Vtl15CalPhasor::isVisible(int index)
{
    return isGroup(index) ? model().user().isVisible(index) : refuse("invalid argument", index);
}

void Vtl15CalPhasor::setVisible(bool visible, int index)
{
    if (isGroup(index))
        model().user().setVisible(visible, index);
    else
        refuse("invalid argument", index);
}

QColor Vtl15CalPhasor::backgroundColor()
{
    return model().user().backgroundColor();
}

QColor Vtl15CalPhasor::gridColor()
{
    return model().user().gridColor();
}

bool Vtl15CalPhasor::isAutoScale()
{
    return model().user().isAutoScale();
}

void Vtl15CalPhasor::setAutoScale(bool autoScale)
{
    model().user().setAutoScale(autoScale);
}

float Vtl15CalPhasor::reactiveCharacter(int phase)
{
    const Vtl15CplMeasurementsData& measurements = liveModel().measurements().data();
    const float active = measurements.value(kActivePowerMeasure, phase);
    const float reactive = measurements.value(kReactivePowerMeasure, phase);
    // Tested explicitly so that a missing power gives the shared no-value marker.
    if (std::isnan(active) || std::isnan(reactive))
        return invalidFloat();
    // Only the sign tells the character: 100 and -20 give -2000, capacitive, while -100 and -20
    // give 2000, inductive. Multiplying keeps the answer independent of the direction of the
    // active power. If either power is 0 the product is 0 and shows neither.
    return active * reactive;
}

QByteArray Vtl15CalPhasor::probesSetup()
{
    return model().data().probesSetup();
}

Wires Vtl15CalPhasor::wires()
{
    return model().wires();
}

bool Vtl15CalPhasor::isSingleOrSplitPhase()
{
    const quint8 mains = currentPointGeneral().mainsType();
    return mains == kSinglePhaseMains || mains == kSplitPhaseMains;
}

float Vtl15CalPhasor::voltageAsymmetry(int coefficient)
{
    // The mains type is checked on every call, so a change of the current point takes effect at
    // the next read. For mains types 1 and 2 the model's coefficient is not read at all.
    return isSingleOrSplitPhase() ? invalidFloat() : model().data().voltageAsymmetry(coefficient);
}

float Vtl15CalPhasor::currentAsymmetry(int coefficient)
{
    return isSingleOrSplitPhase() ? invalidFloat() : model().data().currentAsymmetry(coefficient);
}

} // namespace Vtl15
