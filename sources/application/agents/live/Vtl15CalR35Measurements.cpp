/*
 * Fills the live measurements table, whose cells are addressed by a measure number and a column,
 * from the R35 parameters. The cell lists say which quantity goes to which measure, and the mains
 * type of the current measurement point selects the method that decides which lists go to which
 * columns. Each method builds a Context that bundles the table, the records and the point's
 * settings, and writes through it. The table is cleared first, so whatever a method does not write
 * stays empty. Temperature and quadrant values are added after the method, whatever its status.
 */
#include "Vtl15CalR35Measurements.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR35.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmlR35.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Data = Vtl15CplMeasurementsData;

// Selects the accessor that quantity() calls on a record. Kind_EDifference has no accessor of its
// own; write() computes it from two Kind_E readings.
enum Kind {
    Kind_U,
    Kind_I,
    Kind_P,
    Kind_E,
    Kind_C,
    Kind_EDifference
};

// One cell rule: the quantity (kind, index) goes to the first measure with Budeanu reactive
// power and to the second otherwise (the same measure for rows that do not depend on it).
struct Cell
{
    int budeanuMeasure;
    int normMeasure;
    Kind kind;
    // Converted to the enum of the record being read, so the same number can mean different
    // things: measure 33 is coefficient 0 of a phase record but coefficient 1 of the aggregate
    // record.
    int index;
};

using Cells = QList<Cell>;

const Cells kVoltage = {{0, 0, Kind_U, 0}, {1, 1, Kind_U, 2}};
// Goes to the same measure 0 as the phase voltage but reads voltage 1; it is meant for the
// phase-to-phase columns, where it does not collide with kVoltage.
const Cells kLineVoltage = {{0, 0, Kind_U, 1}};
const Cells kVoltageDistortion = {{42, 42, Kind_U, 3},
                                  {40, 40, Kind_U, 4},
                                  {46, 46, Kind_U, 5},
                                  {44, 44, Kind_U, 6},
                                  {48, 48, Kind_C, 4}};
const Cells kCurrent = {{3, 3, Kind_I, 0}, {4, 4, Kind_I, 1}};
const Cells kCurrentDistortion = {{43, 43, Kind_I, 2}, {41, 41, Kind_I, 3}, {47, 47, Kind_I, 4},
                                  {45, 45, Kind_I, 5}, {49, 49, Kind_C, 5}, {52, 52, Kind_C, 3}};
const Cells kExtraCoefficients = {{50, 50, Kind_C, 6}, {51, 51, Kind_C, 7}};
// Rows with two different numbers depend on the reactive power method: power 1 goes to measure 7
// with Budeanu and to 6 otherwise, power 3 to 9 or 10. The measure of the other method stays
// cleared.
const Cells kPowerAndEnergy = {{5, 5, Kind_P, 0},   {7, 6, Kind_P, 1},   {8, 8, Kind_P, 2},
                               {9, 10, Kind_P, 3},  {26, 26, Kind_E, 0}, {27, 27, Kind_E, 1},
                               {30, 28, Kind_E, 2}, {31, 29, Kind_E, 3}, {32, 32, Kind_E, 4}};
// The index is that of the energy to subtract: a reading of 1500 against a reference of 1200 puts
// 300 into the cell. The order matches the energy rows of kPowerAndEnergy.
const Cells kEnergySinceReference = {{11, 11, Kind_EDifference, 0},
                                     {12, 12, Kind_EDifference, 1},
                                     {15, 13, Kind_EDifference, 2},
                                     {16, 14, Kind_EDifference, 3},
                                     {25, 25, Kind_EDifference, 4}};
const Cells kCoefficients = {{33, 33, Kind_C, 0}, {34, 34, Kind_C, 1}, {35, 35, Kind_C, 2}};
// The two total lists are for the aggregate record and must not be used with a phase record, whose
// indices differ. The three-wire list leaves out measure 34.
const Cells kTotalCoefficientsThreeWire = {{33, 33, Kind_C, 1}, {35, 35, Kind_C, 3}};
const Cells kTotalCoefficients = {{33, 33, Kind_C, 1}, {35, 35, Kind_C, 3}, {34, 34, Kind_C, 2}};
// Aggregate record only: voltage 0 to 4 are the unbalance rows here, while the same indices of a
// phase record fill the voltage and distortion rows.
const Cells kVoltageUnbalance = {{53, 53, Kind_U, 0},
                                 {54, 54, Kind_U, 1},
                                 {55, 55, Kind_U, 2},
                                 {56, 56, Kind_U, 3},
                                 {57, 57, Kind_U, 4}};
const Cells kCurrentUnbalance = {{58, 58, Kind_I, 0},
                                 {59, 59, Kind_I, 1},
                                 {60, 60, Kind_I, 2},
                                 {61, 61, Kind_I, 3},
                                 {62, 62, Kind_I, 4}};

// Quadrant quantity to measure: the tangents, then the reactive energies by method.
const QList<QPair<int, int>> kQuadrantTangents = {{36, 14}, {37, 15}, {38, 16}, {39, 17}};
// In each pair the first number is the table measure and the second the quadrant quantity. Both
// methods read quantities 18 to 21 and differ only in the target: 21 to 24 with Budeanu, 17 to 20
// otherwise.
const QList<QPair<int, int>> kQuadrantEnergiesBudeanu = {{21, 18}, {22, 19}, {23, 20}, {24, 21}};
const QList<QPair<int, int>> kQuadrantEnergiesNorm = {{17, 18}, {18, 19}, {19, 20}, {20, 21}};

constexpr int kNeutralColumn = Data::Phase_N;
constexpr int kTotalColumn = Data::Phase_Total;

// Works for phase and aggregate records alike because each brings its own enum types. The index is
// cast without a range check, so a cell list must fit the record type it is used with.
template <typename Record>
float quantity(const Record& r, Kind kind, int index)
{
    switch (kind) {
    case Kind_U: return r.voltage(typename Record::VoltageType(index));
    case Kind_I: return r.current(typename Record::CurrentType(index));
    case Kind_P: return r.power(typename Record::PowerType(index));
    case Kind_E: return r.energy(typename Record::EnergyType(index));
    case Kind_C: return r.coefficient(typename Record::CoefficientType(index));
    case Kind_EDifference: break;
    }
    return invalidFloat();
}

// Writes the cells from a record; the energy differences against the reference record, no
// value without one.
template <typename Record>
void write(Data& table, bool budeanu, const Cells& cells, int column, const Record& record,
           const Record* reference)
{
    for (const Cell& cell : cells) {
        const int measure = budeanu ? cell.budeanuMeasure : cell.normMeasure;
        float value = invalidFloat();
        // Without a reference record the cell is still written, with no value, rather than
        // skipped.
        if (cell.kind == Kind_EDifference) {
            if (reference)
                value =
                    quantity(record, Kind_E, cell.index) - quantity(*reference, Kind_E, cell.index);
        } else {
            value = quantity(record, cell.kind, cell.index);
        }
        table.setValue(measure, column, value);
    }
}

} // namespace

// What one run of a method needs, gathered once. It holds references to the table, the live data
// and the settings, so it must not be kept beyond the call. Its member order has to match the
// braces in contextOf().
struct Vtl15CalR35Measurements::Context
{
    Data& table;
    const Vtl15CmmR35Parameters& parameters;
    const Vtl15CmmR35Parameters& reference;
    const Vtl15CpsGeneral& general;
    QList<Wire> wires;
    bool currents;
    bool budeanu;

    // The reference record is passed every time; only the energy difference cells use it.
    void phase(const Cells& cells, Wire wire, int column) const
    {
        write(table, budeanu, cells, column, parameters.phaseValues(wire),
              &reference.phaseValues(wire));
    }
    // Without aggregate values the total column simply keeps its cleared cells. withReference is
    // needed only for lists with energy differences.
    void aggregate(const Cells& cells, bool withReference = false) const
    {
        const Vtl15CmmR35AggregateValues* values = parameters.aggregateValues();
        if (!values)
            return;
        write(table, budeanu, cells, kTotalColumn, *values,
              withReference ? reference.aggregateValues() : nullptr);
    }
    // The frequency exists once, as coefficient 0 of the aggregate values, so each column it is
    // written to shows the same number.
    void frequency(int column) const
    {
        if (const Vtl15CmmR35AggregateValues* values = parameters.aggregateValues())
            table.setValue(Data::Measure_Frequency, column,
                           values->coefficient(Vtl15CmmR35AggregateValues::CoefficientType(0)));
    }
};

// A mains type missing here makes adapt() fail with Status_ArgumentInvalid, so a new type needs an
// entry. Types with the same column layout share a method.
const Vtl15CmgMap<Mains, Vtl15CalR35Measurements::Method>
    Vtl15CalR35Measurements::s_operationToMethod = Vtl15CmgMap<Mains, Method>()
    << qMakePair(Mains_SinglePhase, &Vtl15CalR35Measurements::adaptSinglePhase)
    << qMakePair(Mains_SplitPhase, &Vtl15CalR35Measurements::adaptSplitPhase)
    << qMakePair(Mains_WyeN, &Vtl15CalR35Measurements::adaptThreePhaseFourWire)
    << qMakePair(Mains_Delta, &Vtl15CalR35Measurements::adaptDelta)
    << qMakePair(Mains_Wye, &Vtl15CalR35Measurements::adaptThreePhaseThreeWire)
    << qMakePair(Mains_DeltaAron, &Vtl15CalR35Measurements::adaptDelta)
    << qMakePair(Mains_WyeAron, &Vtl15CalR35Measurements::adaptThreePhaseThreeWire)
    << qMakePair(Mains_WyeWithoutV2, &Vtl15CalR35Measurements::adaptThreePhaseFourWire)
    << qMakePair(Mains_OpenDelta, &Vtl15CalR35Measurements::adaptDelta)
    << qMakePair(Mains_Transducer4P, &Vtl15CalR35Measurements::adaptDelta)
    << qMakePair(Mains_Transducer3P, &Vtl15CalR35Measurements::adaptDelta)
    << qMakePair(Mains_Transducer2PT, &Vtl15CalR35Measurements::adaptDelta);

// N is not in this map; neutralChannel() writes it to its own column.
const Vtl15CalR35Measurements::Columns Vtl15CalR35Measurements::s_wireToPhase = Columns()
    << qMakePair(Wire_L1, Data::Phase_L1) << qMakePair(Wire_L2, Data::Phase_L2)
    << qMakePair(Wire_L3, Data::Phase_L3);

// Each wire stands for the voltage towards the next one: L1 for L1L2, L2 for L2L3 and L3 for L3L1.
const Vtl15CalR35Measurements::Columns Vtl15CalR35Measurements::s_wireToPhaseToPhase = Columns()
    << qMakePair(Wire_L1, Data::Phase_L1L2) << qMakePair(Wire_L2, Data::Phase_L2L3)
    << qMakePair(Wire_L3, Data::Phase_L3L1);

Vtl15CalR35Measurements::Context
Vtl15CalR35Measurements::contextOf(Data& table, const Vtl15CmlR35& data, bool quiet)
{
    const Vtl15CpsGeneral& general = Vtl15CalR35::currentPointSettings().general();
    return Context{table,
                   data.parameters(),
                   data.referenceParameters(),
                   general,
                   Vtl15CalR35::wires(general.mainsType(), quiet),
                   Vtl15CalR35::isCurrentMeasured(general),
                   Vtl15CalR35::isBudeanu(general)};
}

Status Vtl15CalR35Measurements::adapt(const Vtl15CmlR35& data)
{
    Data& table = Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements().data();
    // Cleared before the mains type is checked, so an unknown type leaves an empty table instead
    // of old values.
    table.clear();
    const quint8 mains = Vtl15CalR35::currentPointSettings().general().mainsType();
    if (!s_operationToMethod.contains(Mains(mains))) {
        qWarning() << "Invalid mains type identifier: " << mains
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    const Method method = s_operationToMethod.value(Mains(mains));
    if (!method) {
        qWarning() << "Erroneous s_operationToMethod content";
        return Status_ArgumentInvalid;
    }
    // The status is only kept here and returned at the end, so a failing method does not hold back
    // the temperature and the quadrant values.
    const Status status = (this->*method)(table, data);
    // The temperature and the quadrant values do not depend on the mains method.
    const Context context = contextOf(table, data, true);
    // A null pointer means the record has no temperature; the cell then stays cleared.
    if (const float* temperature = data.parameters().temperature())
        table.setValue(Data::Measure_Temperature, kTotalColumn, *temperature);
    quadrants(context);
    if (status != Status_Ok)
        qWarning().noquote() << "Failure to adapt data. Status: " << statusToString(status);
    return status;
}

// Wire and column are separate parameters so that single-phase mains can write L1 a second time
// into the total column. Without measured currents the voltage rows and the frequency are all that
// is written.
void Vtl15CalR35Measurements::phaseGroups(const Context& c, Wire wire, int column)
{
    c.phase(kVoltage, wire, column);
    c.phase(kVoltageDistortion, wire, column);
    c.phase(kExtraCoefficients, wire, column);
    c.frequency(column);
    if (!c.currents)
        return;
    c.phase(kCurrent, wire, column);
    c.phase(kCurrentDistortion, wire, column);
    c.phase(kPowerAndEnergy, wire, column);
    c.phase(kEnergySinceReference, wire, column);
    c.phase(kCoefficients, wire, column);
}

// Voltage and current of N are enabled separately in the point's settings, and the current also
// needs currents to be measured at all. No frequency, power or energy is written for N.
void Vtl15CalR35Measurements::neutralChannel(const Context& c)
{
    if (c.general.isNpeVoltageEnabled()) {
        c.phase(kVoltage, Wire_N, kNeutralColumn);
        c.phase(kVoltageDistortion, Wire_N, kNeutralColumn);
    }
    if (c.currents && c.general.isNCurrentEnabled()) {
        c.phase(kCurrent, Wire_N, kNeutralColumn);
        c.phase(kCurrentDistortion, Wire_N, kNeutralColumn);
    }
}

// The flags say what the mains type can offer; current unbalance also needs measured currents,
// voltage unbalance does not.
void Vtl15CalR35Measurements::totals(const Context& c, bool threeWireCoefficients,
                                     bool voltageUnbalance, bool currentUnbalance)
{
    c.frequency(kTotalColumn);
    if (voltageUnbalance)
        c.aggregate(kVoltageUnbalance);
    if (!c.currents)
        return;
    c.aggregate(kPowerAndEnergy);
    // Without reference totals the energy difference cells of the total column are left cleared.
    if (c.reference.aggregateValues())
        c.aggregate(kEnergySinceReference, true);
    c.aggregate(threeWireCoefficients ? kTotalCoefficientsThreeWire : kTotalCoefficients);
    if (currentUnbalance)
        c.aggregate(kCurrentUnbalance);
}

Status Vtl15CalR35Measurements::adaptSinglePhase(Data& table, const Vtl15CmlR35& data)
{
    const Context c = contextOf(table, data);
    phaseGroups(c, Wire_L1, Data::Phase_L1);
    neutralChannel(c);
    // The total column shows L1's own values.
    phaseGroups(c, Wire_L1, kTotalColumn);
    return Status_Ok;
}

Status Vtl15CalR35Measurements::adaptSplitPhase(Data& table, const Vtl15CmlR35& data)
{
    const Context c = contextOf(table, data);
    for (Wire wire : c.wires)
        phaseGroups(c, wire, s_wireToPhase.value(wire));
    // There is only one phase-to-phase voltage here, read from the record of L1. The totals below
    // carry no unbalance rows.
    c.phase(kLineVoltage, Wire_L1, Data::Phase_L1L2);
    neutralChannel(c);
    totals(c, false, false, false);
    return Status_Ok;
}

Status Vtl15CalR35Measurements::adaptThreePhaseFourWire(Data& table, const Vtl15CmlR35& data)
{
    const Context c = contextOf(table, data);
    for (Wire wire : c.wires)
        phaseGroups(c, wire, s_wireToPhase.value(wire));
    // The line voltages are written for all three wires, whatever c.wires contains.
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3})
        c.phase(kLineVoltage, wire, s_wireToPhaseToPhase.value(wire));
    neutralChannel(c);
    totals(c, false, true, true);
    return Status_Ok;
}

Status Vtl15CalR35Measurements::adaptThreePhaseThreeWire(Data& table, const Vtl15CmlR35& data)
{
    const Context c = contextOf(table, data);
    for (Wire wire : c.wires) {
        // The voltage rows go to the phase-to-phase column and the current rows to the phase
        // column: for L2 these are L2L3 and L2. Power, energy and the related coefficients appear
        // only in the total column, through totals().
        const int lineColumn = s_wireToPhaseToPhase.value(wire);
        c.phase(kVoltage, wire, lineColumn);
        c.phase(kVoltageDistortion, wire, lineColumn);
        c.phase(kExtraCoefficients, wire, lineColumn);
        c.frequency(lineColumn);
        if (c.currents) {
            c.phase(kCurrent, wire, s_wireToPhase.value(wire));
            c.phase(kCurrentDistortion, wire, s_wireToPhase.value(wire));
        }
    }
    totals(c, true, true, true);
    return Status_Ok;
}

Status Vtl15CalR35Measurements::adaptDelta(Data& table, const Vtl15CmlR35& data)
{
    return adaptThreePhaseThreeWire(table, data);
}

void Vtl15CalR35Measurements::quadrants(const Context& c)
{
    // The quadrant rows need both the quadrant record and measured currents; otherwise they stay
    // cleared.
    const Vtl15CmmR35QuadrantValues* values = c.parameters.quadrantValues();
    if (!values || !c.currents)
        return;
    QList<int> columns;
    for (Wire wire : c.wires)
        columns.append(s_wireToPhase.value(wire));
    columns.append(kTotalColumn);
    // A copy, so appending the energies does not change the shared constant.
    QList<QPair<int, int>> pairs = kQuadrantTangents;
    pairs += c.budeanu ? kQuadrantEnergiesBudeanu : kQuadrantEnergiesNorm;
    // The column number serves twice, as the table column and as the second argument of the
    // quadrant lookup. With Budeanu the pair 21 and 18 copies quantity 18 to measure 21 in the
    // column of each measured wire and in the total.
    for (const QPair<int, int>& pair : pairs)
        for (int column : columns)
            c.table.setValue(pair.first, column, values->value(pair.second, column));
}

} // namespace Vtl15
