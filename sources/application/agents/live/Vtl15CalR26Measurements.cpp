/*
 * Fills the table by rule lists: each list pairs values of a record with table rows, and one fill
 * function per wiring kind decides which lists go to which column. adapt clears the table, looks
 * up the method of the mains type and calls it; the method builds a Context from the current
 * point's settings and passes it to its fill function. All cells are stored through
 * Context::write, so a cell that no rule reaches stays as the clear left it.
 */
#include "Vtl15CalR26Measurements.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR35.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Data = Vtl15CplMeasurementsData;

// Selects the accessor that read calls. The index of a Cell counts within that accessor's own
// values, so index 0 of Kind_Q and index 0 of Kind_P are unrelated.
enum Kind {
    Kind_Q,
    Kind_P,
    Kind_E,
    Kind_C,
    Kind_EDifference,
    Kind_Component
};

// One cell rule: the source (kind, index) goes to the first measure with Budeanu reactive power
// and to the second otherwise.
struct Cell
{
    // The two rows differ only where the reactive power method matters. With {7, 6, Kind_P, 1},
    // power 1 goes to row 7 under Budeanu and to row 6 otherwise, and the row not chosen stays
    // cleared.
    int budeanuMeasure;
    int normMeasure;
    Kind kind;
    int index;
};

using Cells = QList<Cell>;

const Cells kVoltage = {{0, 0, Kind_Q, 0}, {1, 1, Kind_Q, 2}};
// Shares row 0 with the first rule of kVoltage, so it has to go to another column than the wire's
// own voltage or one would overwrite the other.
const Cells kLineVoltage = {{0, 0, Kind_Q, 1}};
const Cells kVoltageCoefficients = {{42, 42, Kind_C, 0}, {40, 40, Kind_C, 1}, {48, 48, Kind_C, 4}};
const Cells kCurrent = {{3, 3, Kind_Q, 3}, {4, 4, Kind_Q, 4}};
const Cells kCurrentCoefficients = {{43, 43, Kind_C, 2}, {41, 41, Kind_C, 3}, {49, 49, Kind_C, 5}};
const Cells kFlicker = {{50, 50, Kind_C, 6}, {51, 51, Kind_C, 7}};
const Cells kFrequency = {{2, 2, Kind_Q, 5}};
// Serves single wires and the totals alike. Each energy appears twice, as the running value and as
// the difference since the reset: energy 2 goes to row 30 and its difference to row 15 under
// Budeanu, to rows 28 and 13 otherwise.
const Cells kPowersAndEnergies = {{5, 5, Kind_P, 0},
                                  {7, 6, Kind_P, 1},
                                  {8, 8, Kind_P, 2},
                                  {9, 10, Kind_P, 3},
                                  {26, 26, Kind_E, 0},
                                  {27, 27, Kind_E, 1},
                                  {30, 28, Kind_E, 2},
                                  {31, 29, Kind_E, 3},
                                  {32, 32, Kind_E, 4},
                                  {11, 11, Kind_EDifference, 0},
                                  {12, 12, Kind_EDifference, 1},
                                  {15, 13, Kind_EDifference, 2},
                                  {16, 14, Kind_EDifference, 3},
                                  {25, 25, Kind_EDifference, 4}};
const Cells kPhaseFactors = {{33, 33, Kind_C, 8}, {34, 34, Kind_C, 9}, {35, 35, Kind_C, 10}};
// Leaves out coefficient 9 (row 34), which the next list adds; the three-wire systems use this
// shorter list for their total column.
const Cells kTotalFactors = {{33, 33, Kind_C, 8}, {35, 35, Kind_C, 10}};
const Cells kTotalFactorsWithCosPhi = {
    {33, 33, Kind_C, 8}, {35, 35, Kind_C, 10}, {34, 34, Kind_C, 9}};
// The last two rules cross over: ingredient 4 goes to row 56 and ingredient 3 to row 57. The
// current list does the same with 9 and 8.
const Cells kVoltageComponents = {{53, 53, Kind_Component, 0},
                                  {54, 54, Kind_Component, 1},
                                  {55, 55, Kind_Component, 2},
                                  {56, 56, Kind_Component, 4},
                                  {57, 57, Kind_Component, 3}};
const Cells kCurrentComponents = {{58, 58, Kind_Component, 5},
                                  {59, 59, Kind_Component, 6},
                                  {60, 60, Kind_Component, 7},
                                  {61, 61, Kind_Component, 9},
                                  {62, 62, Kind_Component, 8}};

constexpr int kNeutralColumn = Data::Phase_N;
constexpr int kTotalColumn = Data::Phase_Total;

// The column of a wire's own values, and of its line voltage; the neutral is in neither.
const Vtl15CmgMap<Wire, Data::Phase> s_wireToPhase = Vtl15CmgMap<Wire, Data::Phase>()
    << qMakePair(Wire_L1, Data::Phase_L1) << qMakePair(Wire_L2, Data::Phase_L2)
    << qMakePair(Wire_L3, Data::Phase_L3);
const Vtl15CmgMap<Wire, Data::Phase> s_wireToPhaseToPhase = Vtl15CmgMap<Wire, Data::Phase>()
    << qMakePair(Wire_L1, Data::Phase_L1L2) << qMakePair(Wire_L2, Data::Phase_L2L3)
    << qMakePair(Wire_L3, Data::Phase_L3L1);

// Knows L1 to L3 only and falls back to the L1 column, so the neutral must not come through here;
// it is written with kNeutralColumn instead.
int phaseColumn(Wire wire)
{
    return s_wireToPhase.value(wire, Data::Phase_L1);
}

int lineColumn(Wire wire)
{
    return s_wireToPhaseToPhase.value(wire, Data::Phase_L1);
}

// A wire's record has no components. This overload lets read compile for both record types and
// gives no value if a component rule is ever applied to a wire.
float component(const Vtl15CmmR26InstantaneousValues&, int)
{
    return invalidFloat();
}

float component(const Vtl15CmmR26TotalValues& values, int index)
{
    return values.ingredient(index);
}

// Fetches one source value. The reference record matters only for Kind_EDifference: with an energy
// of 120 now and 100 in the reference, the cell gets 20.
template <typename Record>
float read(const Record& record, const Record& reference, Kind kind, int index)
{
    switch (kind) {
    case Kind_Q: return record.quantity(index);
    case Kind_P: return record.power(index);
    case Kind_E: return record.energy(index);
    case Kind_C: return record.coefficient(index);
    case Kind_EDifference: return record.energy(index) - reference.energy(index);
    case Kind_Component: return component(record, index);
    }
    return invalidFloat();
}

// Everything a fill function needs for one adaptation. It holds references to the table, the
// cluster and the settings, so it must not outlive the call that built it.
struct Context
{
    Data& table;
    const Vtl15CclR26DataCluster& cluster;
    const Vtl15CpsGeneral& general;
    QList<Wire> wires;
    bool currents;
    bool budeanu;

    // The record and its reference must belong to the same wire, or both be totals, since energies
    // are subtracted index by index.
    template <typename Record>
    void write(const Cells& cells, int column, const Record& record, const Record& reference) const
    {
        for (const Cell& cell : cells)
            table.setValue(budeanu ? cell.budeanuMeasure : cell.normMeasure, column,
                           read(record, reference, cell.kind, cell.index));
    }
    void phase(const Cells& cells, Wire wire, int column) const
    {
        write(cells, column, cluster.currentPhase().values(wire),
              cluster.referencePhase().values(wire));
    }
    void totals(const Cells& cells, int column = kTotalColumn) const
    {
        write(cells, column, cluster.currentPhase().totalValues(),
              cluster.referencePhase().totalValues());
    }
    // The full column of a wire with its own voltage. The frequency exists only in the totals, so
    // each block repeats the same number. Without current measurement the block ends early, and
    // the current, power, energy and factor rows stay cleared.
    void block(Wire wire, int column) const
    {
        phase(kVoltage, wire, column);
        phase(kVoltageCoefficients, wire, column);
        phase(kFlicker, wire, column);
        totals(kFrequency, column);
        if (!currents)
            return;
        phase(kCurrent, wire, column);
        phase(kCurrentCoefficients, wire, column);
        phase(kPowersAndEnergies, wire, column);
        phase(kPhaseFactors, wire, column);
    }
    // Neutral voltage and neutral current have separate settings; the current also needs current
    // measurement as a whole. Flicker, frequency and powers are not written for the neutral.
    void neutral() const
    {
        if (general.isNpeVoltageEnabled()) {
            phase(kVoltage, Wire_N, kNeutralColumn);
            phase(kVoltageCoefficients, Wire_N, kNeutralColumn);
        }
        if (currents && general.isNCurrentEnabled()) {
            phase(kCurrent, Wire_N, kNeutralColumn);
            phase(kCurrentCoefficients, Wire_N, kNeutralColumn);
        }
    }
};

void fillSinglePhase(const Context& c)
{
    c.block(Wire_L1, Data::Phase_L1);
    c.neutral();
    // The total column shows L1's own values.
    c.block(Wire_L1, kTotalColumn);
}

void fillSplitPhase(const Context& c)
{
    for (Wire wire : c.wires)
        c.block(wire, phaseColumn(wire));
    // Two wires have a single line voltage, kept in L1's record and shown in the L1-L2 column.
    c.phase(kLineVoltage, Wire_L1, lineColumn(Wire_L1));
    c.neutral();
    c.totals(kFrequency);
    if (c.currents) {
        c.totals(kPowersAndEnergies);
        c.totals(kTotalFactorsWithCosPhi);
    }
}

void fillWyeN(const Context& c)
{
    for (Wire wire : c.wires)
        c.block(wire, phaseColumn(wire));
    // Each line voltage stands in the record of its first wire: L1 holds L1-L2, L2 holds L2-L3 and
    // L3 holds L3-L1.
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3})
        c.phase(kLineVoltage, wire, lineColumn(wire));
    c.neutral();
    c.totals(kFrequency);
    c.totals(kVoltageComponents);
    if (c.currents) {
        c.totals(kPowersAndEnergies);
        c.totals(kTotalFactorsWithCosPhi);
        c.totals(kCurrentComponents);
    }
}

// Without a neutral the voltage values of a wire's record are shown in the line columns, while
// currents stay in the phase columns. So L2's voltage goes to the L2-L3 column and its current to
// the L2 column. Powers, energies and factors are given only as totals.
void fillThreeWire(const Context& c)
{
    for (Wire wire : c.wires) {
        c.phase(kVoltage, wire, lineColumn(wire));
        c.phase(kVoltageCoefficients, wire, lineColumn(wire));
        c.phase(kFlicker, wire, lineColumn(wire));
        c.totals(kFrequency, lineColumn(wire));
        if (c.currents) {
            c.phase(kCurrent, wire, phaseColumn(wire));
            c.phase(kCurrentCoefficients, wire, phaseColumn(wire));
        }
    }
    c.totals(kFrequency);
    c.totals(kVoltageComponents);
    if (c.currents) {
        c.totals(kPowersAndEnergies);
        c.totals(kTotalFactors);
        c.totals(kCurrentComponents);
    }
}

// The context of the current point's settings for a table and a cluster.
Context contextOf(Data& table, const Vtl15CclR26DataCluster& cluster)
{
    const Vtl15CpsGeneral& general = Vtl15CalR35::currentPointSettings().general();
    // The values follow the order of the members of Context. The last two are both bool, so
    // swapping them would still compile and would mix up current measurement and the reactive
    // power method.
    return Context{table,
                   cluster,
                   general,
                   Vtl15CalR35::wires(general.mainsType()),
                   Vtl15CalR35::isCurrentMeasured(general),
                   Vtl15CalR35::isBudeanu(general)};
}

} // namespace

// Seven mains types share five methods, and the two delta types end in the same fill function as
// the two wye types without neutral. A type added here also needs its wires in Vtl15CalR35::wires,
// which the fill functions loop over.
const Vtl15CmgMap<Mains, Vtl15CalR26Measurements::Method>
    Vtl15CalR26Measurements::s_operationToMethod = Vtl15CmgMap<Mains, Method>()
    << qMakePair(Mains_SinglePhase, &Vtl15CalR26Measurements::adaptSinglePhase)
    << qMakePair(Mains_SplitPhase, &Vtl15CalR26Measurements::adaptSplitPhase)
    << qMakePair(Mains_WyeN, &Vtl15CalR26Measurements::adaptThreePhaseFourWire)
    << qMakePair(Mains_Delta, &Vtl15CalR26Measurements::adaptDelta)
    << qMakePair(Mains_Wye, &Vtl15CalR26Measurements::adaptThreePhaseThreeWire)
    << qMakePair(Mains_DeltaAron, &Vtl15CalR26Measurements::adaptDelta)
    << qMakePair(Mains_WyeAron, &Vtl15CalR26Measurements::adaptThreePhaseThreeWire);

Status Vtl15CalR26Measurements::adapt(const Vtl15CclR26DataCluster& cluster)
{
    Data& table = Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements().data();
    // Cleared before the mains type is checked, because the fill functions write only the cells of
    // their own wiring; values of a former mains type would otherwise remain beside the new ones.
    table.clear();
    const quint8 mains = Vtl15CalR35::currentPointSettings().general().mainsType();
    const auto found = s_operationToMethod.constFind(Mains(mains));
    if (found == s_operationToMethod.constEnd()) {
        qWarning() << "Invalid mains type identifier: " << mains
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    // Calling through a null member pointer is undefined, so an empty entry is refused here.
    if (found.value() == nullptr) {
        qWarning() << "Erroneous s_operationToMethod content";
        return Status_ArgumentInvalid;
    }
    const Status status = (this->*found.value())(table, cluster);
    if (status != Status_Ok)
        qWarning() << "Failure to adapt data. Status: " << statusToString(status);
    return status;
}

Status Vtl15CalR26Measurements::adaptSinglePhase(Data& table, const Vtl15CclR26DataCluster& cluster)
{
    fillSinglePhase(contextOf(table, cluster));
    return Status_Ok;
}

Status Vtl15CalR26Measurements::adaptSplitPhase(Data& table, const Vtl15CclR26DataCluster& cluster)
{
    fillSplitPhase(contextOf(table, cluster));
    return Status_Ok;
}

Status Vtl15CalR26Measurements::adaptThreePhaseFourWire(Data& table,
                                                        const Vtl15CclR26DataCluster& cluster)
{
    fillWyeN(contextOf(table, cluster));
    return Status_Ok;
}

Status Vtl15CalR26Measurements::adaptThreePhaseThreeWire(Data& table,
                                                         const Vtl15CclR26DataCluster& cluster)
{
    fillThreeWire(contextOf(table, cluster));
    return Status_Ok;
}

Status Vtl15CalR26Measurements::adaptDelta(Data& table, const Vtl15CclR26DataCluster& cluster)
{
    return adaptThreePhaseThreeWire(table, cluster);
}

} // namespace Vtl15
