/*
 * Copies the phasor values wire by wire into the live phasor data and then adds the asymmetries.
 * The record is a flat list of floats; valueOf finds a value by the wire's position and slotOf's
 * place within the wire's block. The list of measures depends on whether currents are measured,
 * and the data are cleared first, so measures left out show nothing old.
 */
#include "Vtl15CalR26Phasor.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR35.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15CmgMap.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

namespace {

using Data = Vtl15CplPhasorData;

// The quantities of a wire in the phasor record.
enum Quantity {
    // These numbers only name the quantities and are not places in the record: Quantity_Current is
    // 1 but stands in slot 2. slotOf translates between them.
    Quantity_Voltage = 0,
    Quantity_Current = 1,
    Quantity_VoltageAngle = 2,
    Quantity_CurrentAngle = 3,
    Quantity_Angle = 4
};

// The distance between the blocks of two wires; it has to match the number of slots slotOf gives
// out.
constexpr int kQuantitiesPerWire = 5;

// Totals' symmetrical components.
constexpr int kVoltageZeroSequence = 3;
// Indexes into the ingredients of the phase record's totals, the same ones the measurements table
// reads for its component rows.
constexpr int kVoltageNegativeSequence = 4;
constexpr int kCurrentZeroSequence = 8;
constexpr int kCurrentNegativeSequence = 9;

// Each measure that adapt can put in its list needs an entry here, as the lookup there does not
// check for a missing one.
const Vtl15CmgMap<Data::Measure, Quantity> s_measureToQuantity =
    Vtl15CmgMap<Data::Measure, Quantity>()
    << qMakePair(Data::Measure_Voltage, Quantity_Voltage)
    << qMakePair(Data::Measure_VoltageAngle, Quantity_VoltageAngle)
    << qMakePair(Data::Measure_Current, Quantity_Current)
    << qMakePair(Data::Measure_CurrentAngle, Quantity_CurrentAngle)
    << qMakePair(Data::Measure_AngleUI, Quantity_Angle);

// Where a wire's quantity stands in the record: each wire keeps its five values as magnitude
// and angle of voltage, then of current, then the angle between them.
int slotOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity_Voltage: return 0;
    case Quantity_VoltageAngle: return 1;
    case Quantity_Current: return 2;
    case Quantity_CurrentAngle: return 3;
    case Quantity_Angle: return 4;
    }
    return 0;
}

// The record's value of a wire L1 to L3; no value for another wire or a short record.
float valueOf(const Vtl15CmmR26Phasor& record, Wire wire, Quantity quantity)
{
    static const Vtl15CmgMap<Wire, int> wireOrder = Vtl15CmgMap<Wire, int>()
        << qMakePair(Wire_L1, 0) << qMakePair(Wire_L2, 1) << qMakePair(Wire_L3, 2);
    if (!wireOrder.contains(wire))
        return invalidFloat();
    // The current of L2 is at 1 * 5 + 2 = 7, and the angle between voltage and current of L3 at 2
    // * 5 + 4 = 14, the last of 15 values.
    const int index = wireOrder.value(wire) * kQuantitiesPerWire + slotOf(quantity);
    return index < record.values().size() ? record.values().at(index) : invalidFloat();
}

} // namespace

Status Vtl15CalR26Phasor::adapt(const Vtl15CclR26DataCluster& cluster)
{
    const Vtl15CpsGeneral& general = Vtl15CalR35::currentPointSettings().general();
    QList<Data::Measure> measures = {Data::Measure_Voltage, Data::Measure_VoltageAngle};
    if (Vtl15CalR35::isCurrentMeasured(general))
        measures << Data::Measure_Current << Data::Measure_CurrentAngle << Data::Measure_AngleUI;

    Data& data = Vtl15CagPresenterLiveMode::instance()->liveMode()->phasor().data();
    data.clear();
    const Vtl15CmmR26Phasor& record = cluster.phasor();
    for (Wire wire : Vtl15CalR35::wires(general.mainsType())) {
        for (Data::Measure measure : measures)
            data.setValue(measure, wire, valueOf(record, wire, s_measureToQuantity.value(measure)));
    }

    // The asymmetries come from the phase record and not from the phasor record, so a short or
    // empty phasor record does not affect them.
    const Vtl15CmmR26TotalValues& totals = cluster.currentPhase().totalValues();
    data.setVoltageAsymmetry(Data::AsymmetryCoefficient_NegativeSequence,
                             totals.ingredient(kVoltageNegativeSequence));
    data.setVoltageAsymmetry(Data::AsymmetryCoefficient_ZeroSequence,
                             totals.ingredient(kVoltageZeroSequence));
    data.setCurrentAsymmetry(Data::AsymmetryCoefficient_NegativeSequence,
                             totals.ingredient(kCurrentNegativeSequence));
    data.setCurrentAsymmetry(Data::AsymmetryCoefficient_ZeroSequence,
                             totals.ingredient(kCurrentZeroSequence));
    return Status_Ok;
}

} // namespace Vtl15
