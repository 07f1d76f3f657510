/*
 * Clears the four wires and refills the active ones, running groupsOf() once for voltage and,
 * where currents are measured, once more for current. That helper checks the length of the
 * interharmonics part and derives both percentages, taking the fundamental from the harmonic
 * amplitudes of the same record. A missing or refused part leaves its lists cleared without
 * failing the run, and the TID figures come separately from the phase values.
 */
#include "Vtl15CalR35Interharmonics.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR35.h"
#include "Vtl15CmlR35.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Quantity = Vtl15CmmR35Consts::HarmonicQuantity;
using Phase = Vtl15CmmR35PhaseValues;
using Data = Vtl15CplInterharmonicsData;

// 100 / base, or no value for a base of 0 (a share of nothing is no number).
float percentFactor(float base)
{
    return base == 0.0f ? invalidFloat() : 100.0f / base;
}

QVector<float> scaled(const QVector<float>& values, float factor)
{
    QVector<float> result(values.size());
    for (int i = 0; i < values.size(); ++i)
        result[i] = values.at(i) * factor;
    return result;
}

// The groups of a record's part; an absent part or one of another length (refused with a
// warning) leaves the lists cleared.
struct Groups
{
    QVector<float> values;
    QVector<float> ofRms;
    QVector<float> ofFundamental;
};

// Needs two parts of the record: groups holds the values to show, harmonics only supplies the
// fundamental. When it returns false, out is unchanged and may still hold lists of an earlier
// call, so it must not be used then.
bool groupsOf(const Vtl15CmmR35Harmonics& record, Quantity harmonics, Quantity groups, float rms,
              Groups& out)
{
    const QVector<float>& values = record.values(groups).values();
    if (values.isEmpty())
        return false;
    if (values.size() != Vtl15CalR35Interharmonics::kGroupCount) {
        qWarning() << "invalid interharmonics size:" << values.size() << "quantity:" << int(groups);
        return false;
    }
    // These orders have no DC entry in front, so the fundamental is at index 0. With RMS 230 and
    // fundamental 200, a group of 0.46 gives 0.2 percent of RMS and 0.23 percent of the
    // fundamental.
    const QVector<float>& orders = record.values(harmonics).values();
    out.values = values;
    out.ofRms = scaled(values, percentFactor(rms));
    // Without amplitudes there is no fundamental to compare with; the values and the percentages
    // of RMS are still delivered.
    out.ofFundamental =
        scaled(values, orders.isEmpty() ? invalidFloat() : percentFactor(orders.at(0)));
    return true;
}

} // namespace

Status Vtl15CalR35Interharmonics::adapt(const Vtl15CmlR35& data)
{
    static const QList<Wire> kWires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    Vtl15CplInterharmonics& model =
        Vtl15CagPresenterLiveMode::instance()->liveMode()->interharmonics();
    // Inactive wires are skipped below, so this is where their old values go.
    for (Wire wire : kWires)
        model.data(wire).clear();

    const bool withCurrents =
        Vtl15CalR35::isCurrentMeasured(Vtl15CalR35::currentPointSettings().general());
    for (Wire wire : kWires) {
        if (!model.user(wire).activity())
            continue;
        Data& interharmonics = model.data(wire);
        const Vtl15CmmR35Harmonics& record = data.harmonics(wire);
        const Phase& phase = data.parameters().phaseValues(wire);
        // Shared by the voltage and the current call of a wire; the setters run only after a
        // successful call, so voltage lists cannot end up as current ones.
        Groups groups;
        if (groupsOf(record, Vtl15CmmR35Consts::HarmonicQuantity_VoltageAmplitudes,
                     Vtl15CmmR35Consts::HarmonicQuantity_VoltageInterharmonics,
                     phase.voltage(Phase::VoltageType_Rms), groups)) {
            interharmonics.setVoltageValues(groups.values);
            interharmonics.setVoltagePercentOfRms(groups.ofRms);
            interharmonics.setVoltagePercentOfFundamental(groups.ofFundamental);
        }
        // Written whether or not the voltage groups were accepted.
        interharmonics.setVoltageTidRms(phase.voltage(Phase::VoltageType_TidA));
        interharmonics.setVoltageTidFundamental(phase.voltage(Phase::VoltageType_TidB));
        if (!withCurrents)
            continue;
        if (groupsOf(record, Vtl15CmmR35Consts::HarmonicQuantity_CurrentAmplitudes,
                     Vtl15CmmR35Consts::HarmonicQuantity_CurrentInterharmonics,
                     phase.current(Phase::CurrentType_Rms), groups)) {
            interharmonics.setCurrentValues(groups.values);
            interharmonics.setCurrentPercentOfRms(groups.ofRms);
            interharmonics.setCurrentPercentOfFundamental(groups.ofFundamental);
        }
        interharmonics.setCurrentTidRms(phase.current(Phase::CurrentType_TidA));
        interharmonics.setCurrentTidFundamental(phase.current(Phase::CurrentType_TidB));
    }
    return Status_Ok;
}

} // namespace Vtl15
