/*
 * Copies the latest phasor record into the presenter's live phasor data. adapt() clears that data,
 * then walks the wires of the current point's mains and reads each measure through value(), which
 * turns a wire and a quantity into an index in the record's flat list. The asymmetry ratios come
 * from the aggregate values instead, and the installation check is written last.
 */
#include "Vtl15CalR35Phasor.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR35.h"
#include "Vtl15CmlR35.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Data = Vtl15CplPhasorData;
using Phasor = Vtl15CalR35Phasor;

// Stride between the blocks of two wires in the record; it has to match the number of slots in
// quantitySlots().
constexpr int kValuesPerWire = 5;

// Where a wire's block starts in the record.
const Vtl15CmgMap<Wire, int>& wireBlocks()
{
    static const Vtl15CmgMap<Wire, int> table = Vtl15CmgMap<Wire, int>()
        << qMakePair(Wire_L1, 0) << qMakePair(Wire_L2, 1) << qMakePair(Wire_L3, 2);
    return table;
}

// Where a quantity stands in a wire's block: magnitude and angle of voltage, then of current,
// then the angle between them.
const Vtl15CmgMap<Phasor::Quantity, int>& quantitySlots()
{
    // The slots follow the record's layout, not the numbering of the enum:
    // Quantity_CurrentMagnitude is 1 in the enum but stands in slot 2. Casting the enum to an
    // index would therefore swap the voltage angle and the current magnitude.
    static const Vtl15CmgMap<Phasor::Quantity, int> table = Vtl15CmgMap<Phasor::Quantity, int>()
        << qMakePair(Phasor::Quantity_VoltageMagnitude, 0)
        << qMakePair(Phasor::Quantity_VoltageAngle, 1)
        << qMakePair(Phasor::Quantity_CurrentMagnitude, 2)
        << qMakePair(Phasor::Quantity_CurrentAngle, 3)
        << qMakePair(Phasor::Quantity_RelativeAngle, 4);
    return table;
}

} // namespace

const Vtl15CmgMap<Data::Measure, Phasor::Quantity> Vtl15CalR35Phasor::s_measureToQuantity =
    Vtl15CmgMap<Data::Measure, Phasor::Quantity>()
    << qMakePair(Data::Measure_Voltage, Phasor::Quantity_VoltageMagnitude)
    << qMakePair(Data::Measure_VoltageAngle, Phasor::Quantity_VoltageAngle)
    << qMakePair(Data::Measure_Current, Phasor::Quantity_CurrentMagnitude)
    << qMakePair(Data::Measure_CurrentAngle, Phasor::Quantity_CurrentAngle)
    << qMakePair(Data::Measure_AngleUI, Phasor::Quantity_RelativeAngle);

float Vtl15CalR35Phasor::value(const Vtl15CmmR26Phasor& record, Wire wire, Quantity quantity)
{
    if (!wireBlocks().contains(wire)) {
        qWarning() << "Value not handled in switch:" << int(wire);
        return invalidFloat();
    }
    // Block start plus slot: the current angle of L2 is 1 * 5 + 3 = 8, and the relative angle of
    // L3 is 2 * 5 + 4 = 14, the highest index. A record too short for the index gives no value
    // rather than a read past its end.
    const int index =
        wireBlocks().value(wire) * kValuesPerWire + quantitySlots().value(quantity, 0);
    return index < record.values().size() ? record.values().at(index) : invalidFloat();
}

Status Vtl15CalR35Phasor::adapt(const Vtl15CmlR35& data)
{
    const Vtl15CpsGeneral& general = Vtl15CalR35::currentPointSettings().general();
    QList<Data::Measure> measures = {Data::Measure_Voltage, Data::Measure_VoltageAngle};
    // Without measured currents these three measures are never written and keep the state clear()
    // gave them.
    if (Vtl15CalR35::isCurrentMeasured(general))
        measures << Data::Measure_Current << Data::Measure_CurrentAngle << Data::Measure_AngleUI;

    Data& phasor = Vtl15CagPresenterLiveMode::instance()->liveMode()->phasor().data();
    phasor.clear();
    for (Wire wire : Vtl15CalR35::wires(general.mainsType())) {
        for (Data::Measure measure : measures)
            phasor.setValue(measure, wire,
                            value(data.phasor(), wire, s_measureToQuantity.value(measure)));
    }
    // The pointer is null while there are no aggregate values; the asymmetries then stay as
    // clear() left them, while the phasors above are still written.
    if (const Vtl15CmmR35AggregateValues* aggregate = data.parameters().aggregateValues()) {
        using Aggregate = Vtl15CmmR35AggregateValues;
        phasor.setVoltageAsymmetry(Data::AsymmetryCoefficient_NegativeSequence,
                                   aggregate->voltage(Aggregate::VoltageType_UnbalanceNegative));
        phasor.setVoltageAsymmetry(Data::AsymmetryCoefficient_ZeroSequence,
                                   aggregate->voltage(Aggregate::VoltageType_UnbalanceZero));
        phasor.setCurrentAsymmetry(Data::AsymmetryCoefficient_NegativeSequence,
                                   aggregate->current(Aggregate::CurrentType_UnbalanceNegative));
        phasor.setCurrentAsymmetry(Data::AsymmetryCoefficient_ZeroSequence,
                                   aggregate->current(Aggregate::CurrentType_UnbalanceZero));
    }
    phasor.setProbesSetup(data.installationCorrectness().toBlock());
    return Status_Ok;
}

} // namespace Vtl15
