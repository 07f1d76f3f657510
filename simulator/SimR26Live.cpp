#include "SimR26Live.h"

#include "SimLiveSignal.h"
#include "Vtl15CtmR26BaseParametersGet.h"
#include "Vtl15CtmR26LiveGet.h"
#include "Vtl15CtmR26OscillogramGet.h"

#include <QtCore/QtMath>

#include <cmath>
#include <limits>

namespace Vtl {

using namespace Vtl15;
namespace S = SimLiveSignal;

namespace {

constexpr Wire kPhaseWires[] = {Wire_L1, Wire_L2, Wire_L3};
constexpr int kFrequencyQuantity = 5;

// Values of the signal the closed forms of SimLiveSignal give only by parts.
double none(Wire)
{
    return 0.0;
}

double voltageFundamental(Wire wire)
{
    return S::voltageHarmonicRms(wire, 1);
}

double currentFundamental(Wire wire)
{
    return S::currentHarmonicRms(wire, 1);
}

double voltageAngleRadians(Wire wire)
{
    return qDegreesToRadians(S::voltageAngleDegrees(wire));
}

double currentAngleRadians(Wire wire)
{
    return qDegreesToRadians(S::currentAngleDegrees(wire));
}

// The angle by which the current lags the voltage; none on N, which carries nothing.
double lagRadians(Wire wire)
{
    return currentFundamental(wire) > 0.0 ? qDegreesToRadians(S::kCurrentLagDegrees) : 0.0;
}

double powerFactor(Wire wire)
{
    const double s = S::apparentPowerVa(wire);
    return s > 0.0 ? S::activePowerW(wire) / s : 0.0;
}

double cosPhi(Wire wire)
{
    const double s1 = voltageFundamental(wire) * currentFundamental(wire);
    return s1 > 0.0 ? S::activePowerW(wire) / s1 : 0.0;
}

double tanPhi(Wire wire)
{
    const double p = S::activePowerW(wire);
    return p > 0.0 ? S::reactivePowerVar(wire) / p : 0.0;
}

double shortTermFlicker(Wire wire)
{
    return S::voltageRms(wire) > 0.0 ? S::kShortTermFlicker : 0.0;
}

double longTermFlicker(Wire wire)
{
    return S::voltageRms(wire) > 0.0 ? S::kLongTermFlicker : 0.0;
}

// The inductive load only draws: the counters of the drawn energies run, the others stand.
double activeEnergyWh(Wire wire)
{
    return S::activePowerW(wire) * SimR26Live::kCountedHours;
}

double reactiveEnergyVarh(Wire wire)
{
    return S::reactivePowerVar(wire) * SimR26Live::kCountedHours;
}

double apparentEnergyVah(Wire wire)
{
    return S::apparentPowerVa(wire) * SimR26Live::kCountedHours;
}

// Of each harmonic order: the angle between voltage and current, and the powers they carry.
// Only the fundamental has both.
double harmonicAngleRadians(Wire wire, int order)
{
    return S::voltageHarmonicRms(wire, order) * S::currentHarmonicRms(wire, order) > 0.0
        ? qDegreesToRadians(S::kCurrentLagDegrees)
        : 0.0;
}

double harmonicActivePowerW(Wire wire, int order)
{
    return S::voltageHarmonicRms(wire, order) * S::currentHarmonicRms(wire, order)
        * std::cos(harmonicAngleRadians(wire, order));
}

double harmonicReactivePowerVar(Wire wire, int order)
{
    return S::voltageHarmonicRms(wire, order) * S::currentHarmonicRms(wire, order)
        * std::sin(harmonicAngleRadians(wire, order));
}

double noHarmonic(Wire, int)
{
    return 0.0;
}

enum class Group {
    Quantity,
    Power,
    Energy,
    Coefficient,
    Ingredient
};

using WireValue = double (*)(Wire);

struct Entry
{
    Group group;
    int identifier;
    WireValue of;
};

// The instantaneous values of a wire by their identifiers. Under either reactive-power method
// the analyzer's second and fourth powers are the same here: the harmonics share no order, so
// Budeanu's Q equals the fundamental's Q1 and the distortion power D the non-fundamental
// apparent power SN.
const Entry kWireValues[] = {
    {Group::Quantity, 0, &S::voltageRms},                        // U
    {Group::Quantity, 1, &S::lineVoltageRms},                    // U to the next phase
    {Group::Quantity, 2, &none},                                 // U DC
    {Group::Quantity, 3, &S::currentRms},                        // I
    {Group::Quantity, 4, &none},                                 // I DC
    {Group::Power, 0, &S::activePowerW},                         // P
    {Group::Power, 1, &S::reactivePowerVar},                     // Q1, QB
    {Group::Power, 2, &S::apparentPowerVa},                      // S
    {Group::Power, 3, &S::distortionPowerVa},                    // SN, D
    {Group::Energy, 0, &activeEnergyWh},                         // EP+
    {Group::Energy, 1, &none},                                   // EP-
    {Group::Energy, 2, &reactiveEnergyVarh},                     // EQ+, EQB+
    {Group::Energy, 3, &none},                                   // EQ-, EQB-
    {Group::Energy, 4, &apparentEnergyVah},                      // ES
    {Group::Coefficient, 0, &S::voltageThdOfRmsPercent},         // THD U of the RMS value
    {Group::Coefficient, 1, &S::voltageThdOfFundamentalPercent}, // THD U of the fundamental
    {Group::Coefficient, 2, &S::currentThdOfRmsPercent},         // THD I of the RMS value
    {Group::Coefficient, 3, &S::currentThdOfFundamentalPercent}, // THD I of the fundamental
    {Group::Coefficient, 4, &S::voltageCrestFactor},             // CF U
    {Group::Coefficient, 5, &S::currentCrestFactor},             // CF I
    {Group::Coefficient, 6, &shortTermFlicker},                  // Pst
    {Group::Coefficient, 7, &longTermFlicker},                   // Plt
    {Group::Coefficient, 8, &powerFactor},                       // PF
    {Group::Coefficient, 9, &cosPhi},                            // cos phi
    {Group::Coefficient, 10, &tanPhi},                           // tan phi
    {Group::Coefficient, 11, &S::currentKFactor},                // K factor
};

// The values of the whole system beside the frequency: powers and energies are the sums of the
// phases; the balanced system's factors are those of any phase, and its symmetrical components
// the fundamentals' positive sequence alone.
struct TotalEntry
{
    Group group;
    int identifier;
    bool summed;
    WireValue of;
};

const TotalEntry kTotalValues[] = {
    {Group::Power, 0, true, &S::activePowerW},          // P
    {Group::Power, 1, true, &S::reactivePowerVar},      // Q1, QB
    {Group::Power, 2, true, &S::apparentPowerVa},       // S
    {Group::Power, 3, true, &S::distortionPowerVa},     // SN, D
    {Group::Energy, 0, true, &activeEnergyWh},          // EP+
    {Group::Energy, 1, true, &none},                    // EP-
    {Group::Energy, 2, true, &reactiveEnergyVarh},      // EQ+, EQB+
    {Group::Energy, 3, true, &none},                    // EQ-, EQB-
    {Group::Energy, 4, true, &apparentEnergyVah},       // ES
    {Group::Coefficient, 8, false, &powerFactor},       // PF
    {Group::Coefficient, 9, false, &cosPhi},            // cos phi
    {Group::Coefficient, 10, false, &tanPhi},           // tan phi
    {Group::Coefficient, 11, false, &none},             // not shown
    {Group::Ingredient, 0, false, &none},               // U0
    {Group::Ingredient, 1, false, &voltageFundamental}, // U1
    {Group::Ingredient, 2, false, &none},               // U2
    {Group::Ingredient, 3, false, &none},               // U0/U1
    {Group::Ingredient, 4, false, &none},               // U2/U1
    {Group::Ingredient, 5, false, &none},               // I0
    {Group::Ingredient, 6, false, &currentFundamental}, // I1
    {Group::Ingredient, 7, false, &none},               // I2
    {Group::Ingredient, 8, false, &none},               // I0/I1
    {Group::Ingredient, 9, false, &none},               // I2/I1
};

// The nine shared values of a wire by kind. The program draws kind 1 as the voltage and kind 5
// as the current of its time plot and reads no other kind; the analyzer fills the others with
// the fundamentals, distortions and crest factors beside them, and the active power.
const WireValue kSharedKinds[Vtl15CmmR26Shared::kKindCount] = {
    &voltageFundamental,                // 0 U1
    &S::voltageRms,                     // 1 U
    &S::voltageThdOfFundamentalPercent, // 2 THD U
    &S::voltageCrestFactor,             // 3 CF U
    &currentFundamental,                // 4 I1
    &S::currentRms,                     // 5 I
    &S::currentThdOfFundamentalPercent, // 6 THD I
    &S::currentCrestFactor,             // 7 CF I
    &S::activePowerW,                   // 8 P
};

// The five phasor values of each of L1, L2, L3, in their order in the record: the fundamentals'
// magnitudes and angles.
const WireValue kPhasorValues[] = {
    &voltageFundamental,  // voltage magnitude
    &voltageAngleRadians, // voltage angle
    &currentFundamental,  // current magnitude
    &currentAngleRadians, // current angle
    &lagRadians,          // angle between voltage and current
};

// The series of 50 orders (1 to 50) of each harmonic quantity flag.
struct HarmonicEntry
{
    int quantity;
    double (*of)(Wire, int);
};

const HarmonicEntry kHarmonicSeries[] = {
    {1, &S::voltageHarmonicRms},     // voltage
    {2, &S::currentHarmonicRms},     // current
    {4, &noHarmonic},                // read by no live view
    {8, &noHarmonic},                // read by no live view
    {16, &harmonicAngleRadians},     // angle between voltage and current
    {32, &harmonicActivePowerW},     // active power
    {64, &harmonicReactivePowerVar}, // reactive power
};

float valueOf(bool summed, WireValue of)
{
    if (!summed)
        return float(of(Wire_L1));
    double sum = 0.0;
    for (const Wire wire : kPhaseWires)
        sum += of(wire);
    return float(sum);
}

Vtl15CmmR26InstantaneousValues instantaneousValues(Wire wire)
{
    Vtl15CmmR26InstantaneousValues values;
    for (const Entry& entry : kWireValues) {
        const float value = float(entry.of(wire));
        switch (entry.group) {
        case Group::Quantity: values.setQuantity(entry.identifier, value); break;
        case Group::Power: values.setPower(entry.identifier, value); break;
        case Group::Energy: values.setEnergy(entry.identifier, value); break;
        case Group::Coefficient: values.setCoefficient(entry.identifier, value); break;
        case Group::Ingredient: break;
        }
    }
    return values;
}

Vtl15CmmR26TotalValues totalValues(float mainsHz)
{
    Vtl15CmmR26TotalValues values;
    values.setQuantity(kFrequencyQuantity, mainsHz);
    for (const TotalEntry& entry : kTotalValues) {
        const float value = valueOf(entry.summed, entry.of);
        switch (entry.group) {
        case Group::Quantity: values.setQuantity(entry.identifier, value); break;
        case Group::Power: values.setPower(entry.identifier, value); break;
        case Group::Energy: values.setEnergy(entry.identifier, value); break;
        case Group::Coefficient: values.setCoefficient(entry.identifier, value); break;
        case Group::Ingredient: values.setIngredient(entry.identifier, value); break;
        }
    }
    return values;
}

Vtl15CmmR26Shared sharedValues()
{
    Vtl15CmmR26Shared shared;
    for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
        for (int kind = 0; kind < Vtl15CmmR26Shared::kKindCount; ++kind)
            shared.setValue(wire, kind, float(kSharedKinds[kind](wire)));
    }
    return shared;
}

Vtl15CmmR26Phasor phasorValues()
{
    QVector<float> values;
    for (const Wire wire : kPhaseWires) {
        for (const WireValue of : kPhasorValues)
            values << float(of(wire));
    }
    Vtl15CmmR26Phasor phasor;
    phasor.setValues(values);
    return phasor;
}

Vtl15CmmR26LiveModeHarmonics harmonicsOf(Vtl15CmmR26LiveModeHarmonics harmonics)
{
    const Wire wire = harmonics.wire();
    harmonics.setInstantaneousValues(instantaneousValues(wire));
    for (const HarmonicEntry& entry : kHarmonicSeries) {
        if ((harmonics.quantities() & entry.quantity) == 0)
            continue;
        QVector<float> series(Vtl15CmmR26LiveModeHarmonics::kSeriesLength);
        for (int i = 0; i < series.size(); ++i)
            series[i] = float(entry.of(wire, i + 1));
        harmonics.setHarmonics(entry.quantity, series);
    }
    return harmonics;
}

// The scale of a channel: its full-scale peak over the largest sample of the frame's width.
float scaleOf(int quantity, int frameType)
{
    const double peak = quantity == Vtl15CmmR26OscillogramValues::Quantity_Voltage
        ? SimR26Live::kVoltageFullScalePeakV
        : SimR26Live::kCurrentFullScalePeakA;
    const double largest = Vtl15CmmR26OscillogramValues::bytesPerSample(frameType) == 1
        ? std::numeric_limits<qint8>::max()
        : std::numeric_limits<qint16>::max();
    return float(peak / largest);
}

// One channel of the oscillogram: the live signal's wave over the record's periods.
QVector<float> wave(int quantity, Wire wire, int samplesPerPeriod, int samples)
{
    const bool voltage = quantity == Vtl15CmmR26OscillogramValues::Quantity_Voltage;
    const double step = 1.0 / (S::kFrequencyHz * samplesPerPeriod);
    QVector<float> values(samples);
    for (int i = 0; i < samples; ++i)
        values[i] = float(voltage ? S::voltageAt(wire, i * step) : S::currentAt(wire, i * step));
    return values;
}

Vtl15CmmR26OscillogramValues oscillogramOf(Vtl15CmmR26OscillogramValues record)
{
    for (const auto quantity : Vtl15CmmR26OscillogramValues::quantities()) {
        record.setScale(quantity, scaleOf(quantity, record.frameType()));
        for (const Wire wire : Vtl15CmmR26OscillogramValues::wiresOf(record.channels(quantity)))
            record.setSamples(
                quantity, wire,
                wave(quantity, wire, record.samplesPerPeriod(), record.samplesPerChannel()));
    }
    return record;
}

} // namespace

std::unique_ptr<Vtl15ItgR26> SimR26Live::create(const QByteArray& code)
{
    if (code == "Ob")
        return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtmR26BaseParametersGet);
    if (code == "Od")
        return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtmR26LiveGet);
    if (code == "Oo")
        return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtmR26OscillogramGet);
    return nullptr;
}

Vtl15ItgR26::OperationStatus SimR26Live::handle(Vtl15ItgR26& telegram, float mainsHz)
{
    if (auto* base = dynamic_cast<Vtl15CtmR26BaseParametersGet*>(&telegram)) {
        Vtl15CmmR26BaseParameters record = base->baseParameters();
        if (record.frameType() == Vtl15CmmR26BaseParameters::kFrameShared)
            record.setShared(sharedValues());
        else if (record.frameType() == Vtl15CmmR26BaseParameters::kFramePhasor)
            record.setPhasor(phasorValues());
        base->setBaseParameters(record);
    } else if (auto* live = dynamic_cast<Vtl15CtmR26LiveGet*>(&telegram)) {
        Vtl15CmmR26LiveModeHarmonicsPhase record = live->liveValues();
        if (record.frameType() == Vtl15CmmR26LiveModeHarmonicsPhase::kFramePhase) {
            Vtl15CmmR26LiveModePhase phase = record.phase();
            phase.setTotalValues(totalValues(mainsHz));
            for (const Wire wire : Vtl15CmmR26LiveModePhase::wiresOf(phase.wires()))
                phase.setValues(wire, instantaneousValues(wire));
            record.setPhase(phase);
        } else {
            record.setHarmonics(harmonicsOf(record.harmonics()));
        }
        live->setLiveValues(record);
    } else if (auto* oscillogram = dynamic_cast<Vtl15CtmR26OscillogramGet*>(&telegram)) {
        oscillogram->setOscillogram(oscillogramOf(oscillogram->oscillogram()));
    } else {
        return Vtl15ItgR26::OperationStatus_OperationError;
    }
    return Vtl15ItgR26::OperationStatus_Ok;
}

} // namespace Vtl
