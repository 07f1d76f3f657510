/*
 * Each run clears the four wires' data first and then rebuilds the active wires one at a time,
 * with the table mode of the wire deciding which steps run. The steps share one path: orders()
 * checks the length of a record's part, withLeading() puts a DC or no-value entry in front, and
 * scaled() derives the percentages, so in every list the index equals the harmonic order. THD and
 * K factor come from the phase values instead of the harmonics record. Angles follow the current
 * or power step and need measured currents.
 */
#include "Vtl15CalR35Harmonics.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR35.h"
#include "Vtl15CmlR35.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

namespace {

using Quantity = Vtl15CmmR35Consts::HarmonicQuantity;
using Phase = Vtl15CmmR35PhaseValues;

constexpr int kTableModeVoltageCurrent = 0;
constexpr int kTableModePower = 1;
// 180 / pi in single precision.
constexpr float kDegreesPerRadian = 57.29578f;

// The values of a record's part when it holds one value per order; an absent part is empty, and
// a part of another length is refused with a warning (its lists then stay cleared).
QVector<float> orders(const Vtl15CmmR35Harmonics& record, Quantity quantity)
{
    // Record parts start at order 1, so element 0 here is the fundamental; the shift to index 1
    // happens later in withLeading().
    const QVector<float>& values = record.values(quantity).values();
    if (values.isEmpty() || values.size() == Vtl15CalR35Harmonics::kOrderCount)
        return values;
    // The caller sees the same empty list as for an absent part, so a wrong length costs only the
    // lists built from that part and does not fail the run.
    qWarning() << "invalid harmonics size:" << values.size() << "quantity:" << int(quantity);
    return {};
}

// first followed by the part's orders; only first when the part has none.
QVector<float> withLeading(float first, const QVector<float>& values)
{
    // With 50 orders this gives 51 entries: index 0 is the leading value, index 1 the fundamental
    // and index 50 the highest order.
    QVector<float> list;
    list.reserve(values.size() + 1);
    list << first << values;
    return list;
}

// 100 / base, or no value for a base of 0 (a share of nothing is no number).
float percentFactor(float base)
{
    // With an RMS value of 200 the factor is 0.5, so an order of 160 becomes 80 percent. The test
    // is for exactly 0; a tiny base still gives a large factor.
    return base == 0.0f ? invalidFloat() : 100.0f / base;
}

QVector<float> scaled(const QVector<float>& values, float factor)
{
    QVector<float> result(values.size());
    for (int i = 0; i < values.size(); ++i)
        result[i] = values.at(i) * factor;
    return result;
}

// The absolute values and both percentages, from the RMS value and the leading DC component.
struct Percentages
{
    QVector<float> values;
    QVector<float> ofRms;
    QVector<float> ofFundamental;
};

// Returns false and leaves out untouched when the part is empty. Example: RMS 200, DC 2 and
// fundamental 160 give factors 0.5 and 0.625, so DC is 1 percent of RMS and 1.25 percent of the
// fundamental, and the fundamental is 80 and 100 percent.
bool percentages(float rms, float dc, const QVector<float>& part, Percentages& out)
{
    if (part.isEmpty())
        return false;
    out.values = withLeading(dc, part);
    out.ofRms = scaled(out.values, percentFactor(rms));
    // Index 1 is the fundamental because DC was put in front; it exists because an empty part has
    // already returned.
    out.ofFundamental = scaled(out.values, percentFactor(out.values.at(1)));
    return true;
}

// Order 0 has no angle, so index 0 keeps the no-value entry and the conversion starts at 1.
QVector<float> degreesWithNoValueFirst(const QVector<float>& radians)
{
    QVector<float> degrees = withLeading(invalidFloat(), radians);
    for (int i = 1; i < degrees.size(); ++i)
        degrees[i] *= kDegreesPerRadian;
    return degrees;
}

} // namespace

QList<Wire> Vtl15CalR35Harmonics::wireList() const
{
    return {Wire_L1, Wire_L2, Wire_L3, Wire_N};
}

bool Vtl15CalR35Harmonics::isNeutralVoltageSupported() const
{
    return true;
}

Status Vtl15CalR35Harmonics::adapt(const Vtl15CmlR35& data)
{
    Vtl15CplHarmonics& model = Vtl15CagPresenterLiveMode::instance()->liveMode()->harmonics();
    const QList<Wire> wires = wireList();
    // Clearing in a loop of its own matters: the loop below can return early, and the wires after
    // the failing one would otherwise keep values of the previous record.
    for (Wire wire : wires)
        model.data(wire).clear();

    const bool withCurrents =
        Vtl15CalR35::isCurrentMeasured(Vtl15CalR35::currentPointSettings().general());
    for (Wire wire : wires) {
        // The table mode of an inactive wire is not looked at, so an invalid mode there does not
        // fail the run.
        if (!model.user(wire).activity())
            continue;
        Vtl15CplHarmonicsData& harmonics = model.data(wire);
        const Vtl15CmmR35Harmonics& record = data.harmonics(wire);
        const Phase& phase = data.parameters().phaseValues(wire);
        const int mode = model.user(wire).tableMode();
        if (mode == kTableModeVoltageCurrent) {
            // Without neutral voltage support only the voltage step is left out for N; its
            // currents and angles are still adapted.
            if (wire != Wire_N || isNeutralVoltageSupported()) {
                // The voltage, current and power steps in this class return Status_Ok even when a
                // part is missing; the failure branches matter for overrides.
                const Status status = adaptVoltage(harmonics, record, phase);
                if (status != Status_Ok) {
                    qWarning().noquote()
                        << "Failure to adapt voltage data. Status:" << statusToString(status);
                    return status;
                }
            }
            // This also skips the angle step, so without measured currents not even the voltage
            // angles are written.
            if (!withCurrents)
                continue;
            const Status status = adaptCurrent(harmonics, record, phase);
            if (status != Status_Ok) {
                qWarning().noquote()
                    << "Failure to adapt current data. Status:" << statusToString(status);
                return status;
            }
            adaptAngleStep(harmonics, record);
        } else if (mode == kTableModePower) {
            // The wire then stays entirely cleared, including the voltage THD that adaptPower()
            // would have written.
            if (!withCurrents)
                continue;
            const Status status = adaptPower(harmonics, record, phase);
            if (status != Status_Ok) {
                qWarning().noquote()
                    << "Failure to process power data. Status:" << statusToString(status);
                return status;
            }
            adaptAngleStep(harmonics, record);
        } else {
            qWarning() << "Invalid measurement identifier argument:" << mode;
            return Status_ArgumentInvalid;
        }
    }
    return Status_Ok;
}

void Vtl15CalR35Harmonics::adaptAngleStep(Vtl15CplHarmonicsData& harmonics,
                                          const Vtl15CmmR35Harmonics& record)
{
    adaptAngles(harmonics, record);
    // Voltage and current angles are written only if the record has both parts; with just one of
    // them neither list is filled. The phase shifts above do not depend on this.
    if (record.contains(Vtl15CmmR35Consts::HarmonicQuantity_VoltageAngles)
        && record.contains(Vtl15CmmR35Consts::HarmonicQuantity_CurrentAngles))
        adaptVoltageCurrentAngles(harmonics, record);
}

Status Vtl15CalR35Harmonics::adaptVoltage(Vtl15CplHarmonicsData& harmonics,
                                          const Vtl15CmmR35Harmonics& record, const Phase& phase)
{
    Percentages lists;
    if (percentages(phase.voltage(Phase::VoltageType_Rms), phase.voltage(Phase::VoltageType_Dc),
                    orders(record, Vtl15CmmR35Consts::HarmonicQuantity_VoltageAmplitudes), lists)) {
        harmonics.setVoltageValues(lists.values);
        harmonics.setVoltagePercentOfRms(lists.ofRms);
        harmonics.setVoltagePercentOfFundamental(lists.ofFundamental);
    }
    // The THD figures come from the phase values, so they are written even when the amplitudes are
    // missing or refused.
    harmonics.setVoltageThdRms(phase.voltage(Phase::VoltageType_ThdA));
    harmonics.setVoltageThdFundamental(phase.voltage(Phase::VoltageType_ThdB));
    return Status_Ok;
}

Status Vtl15CalR35Harmonics::adaptCurrent(Vtl15CplHarmonicsData& harmonics,
                                          const Vtl15CmmR35Harmonics& record, const Phase& phase)
{
    Percentages lists;
    if (percentages(phase.current(Phase::CurrentType_Rms), phase.current(Phase::CurrentType_Dc),
                    orders(record, Vtl15CmmR35Consts::HarmonicQuantity_CurrentAmplitudes), lists)) {
        harmonics.setCurrentValues(lists.values);
        harmonics.setCurrentPercentOfRms(lists.ofRms);
        harmonics.setCurrentPercentOfFundamental(lists.ofFundamental);
    }
    harmonics.setKFactor(phase.coefficient(Phase::CoefficientType_KFactor));
    harmonics.setCurrentThdRms(phase.current(Phase::CurrentType_ThdA));
    harmonics.setCurrentThdFundamental(phase.current(Phase::CurrentType_ThdB));
    return Status_Ok;
}

Status Vtl15CalR35Harmonics::adaptPower(Vtl15CplHarmonicsData& harmonics,
                                        const Vtl15CmmR35Harmonics& record, const Phase& phase)
{
    // The DC entry is the product of both DC components, for example 2 V and 0.5 A give 1 W.
    // Reactive power has no DC part, so its list starts with no value.
    const QVector<float> active = orders(record, Vtl15CmmR35Consts::HarmonicQuantity_ActivePowers);
    if (!active.isEmpty())
        harmonics.setActivePowerValues(withLeading(
            phase.voltage(Phase::VoltageType_Dc) * phase.current(Phase::CurrentType_Dc), active));
    const QVector<float> reactive =
        orders(record, Vtl15CmmR35Consts::HarmonicQuantity_ReactivePowers);
    if (!reactive.isEmpty())
        harmonics.setReactivePowerValues(withLeading(invalidFloat(), reactive));
    // Both THD pairs are repeated here because adaptVoltage() and adaptCurrent() do not run in
    // table mode 1.
    harmonics.setVoltageThdRms(phase.voltage(Phase::VoltageType_ThdA));
    harmonics.setVoltageThdFundamental(phase.voltage(Phase::VoltageType_ThdB));
    harmonics.setCurrentThdRms(phase.current(Phase::CurrentType_ThdA));
    harmonics.setCurrentThdFundamental(phase.current(Phase::CurrentType_ThdB));
    return Status_Ok;
}

void Vtl15CalR35Harmonics::adaptAngles(Vtl15CplHarmonicsData& harmonics,
                                       const Vtl15CmmR35Harmonics& record)
{
    const QVector<float> radians = orders(record, Vtl15CmmR35Consts::HarmonicQuantity_PhaseShifts);
    if (radians.isEmpty())
        return;
    // The cosines are taken from the radians, not from the converted degrees. A shift of 1.0472
    // rad is shown as about 60 degrees with a cosine of about 0.5.
    QVector<float> cosines = withLeading(invalidFloat(), radians);
    for (int i = 1; i < cosines.size(); ++i)
        cosines[i] = std::cos(cosines.at(i));
    harmonics.setAngles(degreesWithNoValueFirst(radians));
    harmonics.setAngleCosines(cosines);
}

void Vtl15CalR35Harmonics::adaptVoltageCurrentAngles(Vtl15CplHarmonicsData& harmonics,
                                                     const Vtl15CmmR35Harmonics& record)
{
    // Each part is checked on its own, so a refused length in one does not hold back the other.
    const QVector<float> voltage =
        orders(record, Vtl15CmmR35Consts::HarmonicQuantity_VoltageAngles);
    if (!voltage.isEmpty())
        harmonics.setVoltageAngles(degreesWithNoValueFirst(voltage));
    const QVector<float> current =
        orders(record, Vtl15CmmR35Consts::HarmonicQuantity_CurrentAngles);
    if (!current.isEmpty())
        harmonics.setCurrentAngles(degreesWithNoValueFirst(current));
}

} // namespace Vtl15
