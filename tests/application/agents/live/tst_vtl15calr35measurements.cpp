// ctest-labels: unit
#include "FakeGeneralAnalyzer.h"
#include "LiveMeasurementsTable.h"
#include "R35LiveAnswers.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CalR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CmlR35.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;
using namespace LiveMeasurementsTable;
using Data = Vtl15CplMeasurementsData;

namespace {

// Small record for the tests that check a few chosen cells. Each wire adds its position to a base
// number, so a value taken from the wrong wire shows up: L2 has an RMS voltage of 232, a voltage
// between phases of 401, a current of 6 and a reactive power of 101. No quadrant values are set,
// which the "no quadrant values" case of quadrantRows relies on.
Vtl15CmmR35Parameters parameters()
{
    Vtl15CmmR35Parameters record;
    const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    for (int i = 0; i < wires.size(); ++i) {
        Vtl15CmmR35PhaseValues values;
        values.setVoltage(Vtl15CmmR35PhaseValues::VoltageType_Rms, 231.0f + float(i));
        values.setVoltage(Vtl15CmmR35PhaseValues::VoltageType_RmsPhaseToPhase, 400.0f + float(i));
        values.setCurrent(Vtl15CmmR35PhaseValues::CurrentType_Rms, 5.0f + float(i));
        values.setPower(Vtl15CmmR35PhaseValues::PowerType_Reactive, 100.0f + float(i));
        record.setPhaseValues(wires.at(i), values);
    }
    Vtl15CmmR35AggregateValues aggregate;
    // The aggregate values hold only what the cell lists look for in the total column: frequency
    // 50 in row 2 and active power 900 in row 5. No aggregate voltage is set, so the split phase
    // case expects row 0 of that column to be empty.
    aggregate.setCoefficient(Vtl15CmmR35AggregateValues::CoefficientType_Frequency, 50.0f);
    aggregate.setPower(Vtl15CmmR35AggregateValues::PowerType_Active, 900.0f);
    record.setAggregateValues(aggregate);
    record.setTemperature(25.0f);
    return record;
}

// A measurements answer for L1 with the aggregate values: its RMS voltage, RMS current 5 and
// active energy taken, in the analyzer's order of the 24 aggregate and 30 phase values.
QByteArray measurementsAnswer(float voltage, float energy)
{
    // Every slot starts as kNone, so only the four values filled in below count as given in the
    // answer.
    QVector<float> aggregate(24, kNone);
    aggregate[0] = 50.0f;
    QVector<float> phase(30, kNone);
    phase[0] = voltage;
    phase[3] = 5.0f;
    phase[9] = energy;
    // The aggregate block has to come first. After joining, phase[0] is float 24 of the payload,
    // phase[3] is float 27 and phase[9] is float 33, out of 54 floats.
    return r35FloatBytes(aggregate + phase);
}

// A known answer for every cell: quantity i of kind U 0, I 1, P 2, E 3, C 4 holds
// 1000 (k + 1) + 100 kind + i for wire k (L1 0 ... N 3) and 10000 + 100 kind + i in the
// aggregate values; the reference answer's energies are lower by i + 1, so each energy since
// the reference is i + 1. The quadrant value of parameter q in column c is 10 q + c.
enum SourceKind {
    // The number of a kind becomes the hundreds digit of the known values, so renumbering the
    // kinds changes every expected cell that is built from them.
    Source_U = 0,
    Source_I = 1,
    Source_P = 2,
    Source_E = 3,
    Source_C = 4
};

// The number alone tells where a cell came from: wire index 1, Source_I, quantity 2 gives 1000 * 2
// + 100 * 1 + 2 = 2102. Indexes stay below 100 and kinds below 10, so no two sources share a
// number.
float wireValue(int wireIndex, int kind, int index)
{
    return float(1000 * (wireIndex + 1) + 100 * kind + index);
}

// Starts at 10000, above the highest wire value, so an aggregate value cannot be mistaken for one
// of a wire: Source_E, quantity 3 gives 10303.
float aggregateValue(int kind, int index)
{
    return float(10000 + 100 * kind + index);
}

// Builds the whole answer, once as the reference and once as the current one. The two differ in
// the energies alone; all other quantities are equal in both.
Vtl15CmmR35Parameters knownParameters(bool reference)
{
    using Phase = Vtl15CmmR35PhaseValues;
    using Aggregate = Vtl15CmmR35AggregateValues;
    // Energy 0 of L1 is 1300 now and 1299 in the reference, a difference of 1; energy 4 is 1304
    // against 1299, a difference of 5. The difference depends on the index and not on the wire, so
    // the expected rows since the reference need no wire number.
    const auto energy = [reference](float value, int index) {
        return reference ? value - float(index + 1) : value;
    };
    Vtl15CmmR35Parameters record;
    const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    for (int k = 0; k < wires.size(); ++k) {
        Phase values;
        // The loop limits are the numbers of quantities in each group, 7 + 6 + 4 + 5 + 8, which
        // make up the 30 values of a phase. The casts rely on the enumerators counting up from 0
        // in the order that the row lists use as index.
        for (int i = 0; i < 7; ++i)
            values.setVoltage(Phase::VoltageType(i), wireValue(k, Source_U, i));
        for (int i = 0; i < 6; ++i)
            values.setCurrent(Phase::CurrentType(i), wireValue(k, Source_I, i));
        for (int i = 0; i < 4; ++i)
            values.setPower(Phase::PowerType(i), wireValue(k, Source_P, i));
        for (int i = 0; i < 5; ++i)
            values.setEnergy(Phase::EnergyType(i), energy(wireValue(k, Source_E, i), i));
        for (int i = 0; i < 8; ++i)
            values.setCoefficient(Phase::CoefficientType(i), wireValue(k, Source_C, i));
        record.setPhaseValues(wires.at(k), values);
    }
    Aggregate aggregate;
    // Voltages, currents, energies and coefficients have five aggregate quantities each and share
    // this loop. Power has four and gets its own; together they are the 24 aggregate values.
    for (int i = 0; i < 5; ++i) {
        aggregate.setVoltage(Aggregate::VoltageType(i), aggregateValue(Source_U, i));
        aggregate.setCurrent(Aggregate::CurrentType(i), aggregateValue(Source_I, i));
        aggregate.setEnergy(Aggregate::EnergyType(i), energy(aggregateValue(Source_E, i), i));
        aggregate.setCoefficient(Aggregate::CoefficientType(i), aggregateValue(Source_C, i));
    }
    for (int i = 0; i < 4; ++i)
        aggregate.setPower(Aggregate::PowerType(i), aggregateValue(Source_P, i));
    record.setAggregateValues(aggregate);
    record.setTemperature(25.0f);
    Vtl15CmmR35QuadrantValues quadrants;
    // Only the three phase columns and the total column 7 get quadrant values. Parameter 18 in
    // column 2 holds 182, for example.
    for (int q = 14; q <= 21; ++q)
        for (int column : {0, 1, 2, 7})
            quadrants.setValue(q, column, float(10 * q + column));
    record.setQuadrantValues(quadrants);
    return record;
}

// After a reset the first answer becomes current and reference, the next two are dropped, the
// fourth is both again and the fifth only the current one.
Vtl15CmlR35 knownData()
{
    Vtl15CmlR35 data;
    // Four rounds are needed so that the last one sets the reference. With three, the answer added
    // after the loop would be the fourth, become the reference itself and make every energy
    // difference 0; with one or two it would be dropped.
    for (int answer = 0; answer < 4; ++answer)
        data.setParameters(knownParameters(true));
    // Replaces only the current answer, which leaves the reference in place and gives the
    // differences i + 1.
    data.setParameters(knownParameters(false));
    return data;
}

// A row and the quantity (kind, index) that it shows.
struct Row
{
    // Row of the measurements table. The kind and index are turned into a number by wireValue() or
    // aggregateValue(), depending on which helper walks the list.
    int row;
    int kind;
    int index;
};
using Rows = QList<Row>;

// Voltage quantity 1 is missing on purpose: it is the voltage between phases, which goes to row 0
// of columns 4 to 6 and is set one by one in the test data.
const Rows kVoltageRows = {{0, Source_U, 0}, {1, Source_U, 2}};
const Rows kVoltageDistortionRows = {
    {42, Source_U, 3}, {40, Source_U, 4}, {46, Source_U, 5}, {44, Source_U, 6}, {48, Source_C, 4}};
// Current-side rows. They are expected only while Expectation::currents is true.
const Rows kCurrentRows = {{3, Source_I, 0}, {4, Source_I, 1}};
const Rows kCurrentDistortionRows = {{43, Source_I, 2}, {41, Source_I, 3}, {47, Source_I, 4},
                                     {45, Source_I, 5}, {49, Source_C, 5}, {52, Source_C, 3}};
// Two coefficients that belong to a phase even when no currents are measured, but not to the
// neutral: phaseGroups() writes them before its check of the currents, and neutral() leaves them
// out.
const Rows kExtraCoefficientRows = {{50, Source_C, 6}, {51, Source_C, 7}};
// In a phase column rows 33 to 35 show the coefficients 0 to 2.
const Rows kCoefficientRows = {{33, Source_C, 0}, {34, Source_C, 1}, {35, Source_C, 2}};
// In the total column the same rows use an index one higher, because aggregate coefficient 0 is
// the frequency. Row 33 therefore expects 10401 there, while L1 expects 1400.
const Rows kTotalCoefficientRowsThreeWire = {{33, Source_C, 1}, {35, Source_C, 3}};
// Kept apart from the other two total coefficients because the three-wire and Aron systems leave
// row 34 of the total column empty.
const Rows kTotalCosPhiRow = {{34, Source_C, 2}};
// The unbalance rows exist only in the total column and come from the aggregate voltages; the rows
// from the aggregate currents follow in a list of their own, since they disappear when currents
// are not measured.
const Rows kUnbalanceRows = {
    {53, Source_U, 0}, {54, Source_U, 1}, {55, Source_U, 2}, {56, Source_U, 3}, {57, Source_U, 4}};
const Rows kCurrentUnbalanceRows = {
    {58, Source_I, 0}, {59, Source_I, 1}, {60, Source_I, 2}, {61, Source_I, 3}, {62, Source_I, 4}};

// Powers and energies: the row with Budeanu reactive power, the row otherwise, the quantity.
struct PowerRow
{
    // The two row numbers are equal where the method makes no difference. Where they differ, only
    // one of them is filled and the other has to stay empty.
    int budeanuRow;
    int otherRow;
    int kind;
    int index;
};
// Power quantity 1 goes to row 7 with Budeanu and to row 6 otherwise, and energy quantity 2 to row
// 30 or 28. Active power stays in row 5 with both methods.
const QList<PowerRow> kPowerRows = {
    {5, 5, Source_P, 0},   {7, 6, Source_P, 1},   {8, 8, Source_P, 2},
    {9, 10, Source_P, 3},  {26, 26, Source_E, 0}, {27, 27, Source_E, 1},
    {30, 28, Source_E, 2}, {31, 29, Source_E, 3}, {32, 32, Source_E, 4}};
// The energies since the reference: rows by method and the energy index (difference index + 1).
const QList<PowerRow> kSinceReferenceRows = {{11, 11, Source_E, 0},
                                             {12, 12, Source_E, 1},
                                             {15, 13, Source_E, 2},
                                             {16, 14, Source_E, 3},
                                             {25, 25, Source_E, 4}};

using Table = QVector<float>;

struct Expectation
{
    // Both flags are read at the moment a group is written, so a test case has to change them
    // before it calls the first group method.
    bool budeanu = true;
    bool currents = true;
    // All cells start empty. A cell that no group writes is thus an expectation too: the adapter
    // must leave it without a value.
    Table cells = Table(kMeasures * kColumns, kNone);

    // The cells lie row after row, so cell (row, column) is at row * kColumns + column. The test
    // of the shared mains methods divides by kColumns to get back from an index to the cell.
    void set(int row, int column, float value) { cells[row * kColumns + column] = value; }
    void wireRows(const Rows& rows, int wireIndex, int column)
    {
        for (const Row& r : rows)
            set(r.row, column, wireValue(wireIndex, r.kind, r.index));
    }
    void totalRows(const Rows& rows)
    {
        for (const Row& r : rows)
            set(r.row, 7, aggregateValue(r.kind, r.index));
    }
    // There is one frequency for all wires, so each column that shows it expects the aggregate
    // value 10400.
    void frequency(int column) { set(2, column, aggregateValue(Source_C, 0)); }
    // wireIndex -1: the aggregate values into the total column.
    void powers(int wireIndex, int column)
    {
        // Picks the row by the reactive power method and the source by the sign of wireIndex. For
        // L2 the power quantity 1 is 2201; for the total it is 10201.
        for (const PowerRow& p : kPowerRows)
            set(budeanu ? p.budeanuRow : p.otherRow, column,
                wireIndex < 0 ? aggregateValue(p.kind, p.index)
                              : wireValue(wireIndex, p.kind, p.index));
        // knownParameters() lowers the reference energies by index + 1 for wires and aggregate
        // alike, so the same numbers 1 to 5 are expected in whichever column is written.
        for (const PowerRow& p : kSinceReferenceRows)
            set(budeanu ? p.budeanuRow : p.otherRow, column, float(p.index + 1));
    }
    // Wire and column are separate arguments because a wire need not land in its own column:
    // single phase writes L1 both to column 0 and to the total column 7. The voltage side is
    // written first, so it remains when the currents are switched off.
    void phaseGroups(int wireIndex, int column)
    {
        wireRows(kVoltageRows, wireIndex, column);
        wireRows(kVoltageDistortionRows, wireIndex, column);
        wireRows(kExtraCoefficientRows, wireIndex, column);
        frequency(column);
        if (!currents)
            return;
        wireRows(kCurrentRows, wireIndex, column);
        wireRows(kCurrentDistortionRows, wireIndex, column);
        powers(wireIndex, column);
        wireRows(kCoefficientRows, wireIndex, column);
    }
    // The neutral is wire 3 in column 3. It shows voltages, currents and their distortion, but no
    // frequency, power, energy or other coefficients.
    void neutral()
    {
        wireRows(kVoltageRows, 3, 3);
        wireRows(kVoltageDistortionRows, 3, 3);
        if (!currents)
            return;
        wireRows(kCurrentRows, 3, 3);
        wireRows(kCurrentDistortionRows, 3, 3);
    }
    // Writes the total column from the aggregate values. The frequency and the voltage unbalance
    // do not depend on the clamps and come before the check of the currents; powers, coefficients
    // and current unbalance come after it.
    void totals(bool cosPhi, bool unbalance)
    {
        frequency(7);
        if (unbalance)
            totalRows(kUnbalanceRows);
        if (!currents)
            return;
        powers(-1, 7);
        totalRows(kTotalCoefficientRowsThreeWire);
        if (cosPhi)
            totalRows(kTotalCosPhiRow);
        if (unbalance)
            totalRows(kCurrentUnbalanceRows);
    }
    // Temperature, and with currents the quadrant rows of the columns given and the total.
    void common(const QList<int>& phaseColumns)
    {
        set(63, 7, 25.0f);
        if (!currents)
            return;
        // Each pair is a table row and a quadrant parameter. Parameters 14 to 17 have fixed rows,
        // while 18 to 21 move from rows 21 to 24 with Budeanu to rows 17 to 20 with the other
        // method.
        QList<QPair<int, int>> pairs = {{36, 14}, {37, 15}, {38, 16}, {39, 17}};
        if (budeanu)
            pairs += {{21, 18}, {22, 19}, {23, 20}, {24, 21}};
        else
            pairs += {{17, 18}, {18, 19}, {19, 20}, {20, 21}};
        // Column 7 is always added to the phase columns, so an empty list, as for Aron, still
        // expects the totals. With Budeanu, row 21 in column 2 is 10 * 18 + 2 = 182.
        for (const auto& pair : pairs)
            for (int column : phaseColumns + QList<int>{7})
                set(pair.first, column, float(10 * pair.second + column));
    }
};

} // namespace

Q_DECLARE_METATYPE(QVector<float>)

class TstVtl15CalR35Measurements : public QObject
{
    Q_OBJECT

    FakeGeneralAnalyzer m_analyzer;

private slots:
    // QtTest calls the function ending in _data first and then runs the test of the same name once
    // per row. The column names and types given here have to match the QFETCH lines of that test.
    void cellsFollowTheMainsSystem_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("powerMethod");
        QTest::addColumn<QList<Cell>>("cells");
        // Each cell is a row, a column and the expected value. The 231 and 5 of L1 are expected
        // again in column 7, and column 1 stays empty although the record does hold values for L2.
        QTest::newRow("single phase: the total column repeats L1")
            << 1 << 0 << QList<Cell>{{0, 0, 231.0f}, {0, 7, 231.0f}, {3, 7, 5.0f},
                                     {0, 1, kNone},  {2, 0, 50.0f},  {63, 7, 25.0f}};
        // The only voltage between phases stands in column 4 and comes from L1, hence 400.
        QTest::newRow("split phase: totals from the aggregate")
            << 2 << 0 << QList<Cell>{{0, 1, 232.0f}, {0, 2, kNone}, {0, 4, 400.0f},
                                     {0, 7, kNone},  {2, 7, 50.0f}, {5, 7, 900.0f}};
        QTest::newRow("wye with N: line voltages of every phase")
            << 3 << 0 << QList<Cell>{{0, 2, 233.0f}, {0, 5, 401.0f}, {0, 6, 402.0f}, {3, 1, 6.0f}};
        // Here the plain RMS voltage of a wire moves to the columns between phases: column 4
        // expects 231, not the 400 that the record holds as voltage between phases. The currents
        // stay in columns 0 to 2.
        QTest::newRow("delta: voltages between phases, currents per phase")
            << 4 << 0
            << QList<Cell>{
                   {0, 4, 231.0f}, {0, 0, kNone}, {3, 0, 5.0f}, {3, 4, kNone}, {2, 7, 50.0f}};
        QTest::newRow("Aron: only the total column")
            << 6 << 0 << QList<Cell>{{0, 4, kNone}, {3, 0, kNone}, {2, 7, 50.0f}};
        // The same reactive power of 100 is expected in row 7 or, in the next case, in row 6. Each
        // case also checks that the row of the other method is empty.
        QTest::newRow("Budeanu reactive power to Q_B")
            << 3 << 0 << QList<Cell>{{7, 0, 100.0f}, {6, 0, kNone}};
        QTest::newRow("norm reactive power to Q_1")
            << 3 << 1 << QList<Cell>{{6, 0, 100.0f}, {7, 0, kNone}};
    }
    void cellsFollowTheMainsSystem()
    {
        QFETCH(int, mains);
        QFETCH(int, powerMethod);
        QFETCH(QList<Cell>, cells);
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(quint8(mains));
        general().setPassivePowerMethod(powerMethod);
        // A precondition of the cell lists: without an allowed clamps type the current and power
        // cells would be empty for a reason that has nothing to do with the mains system.
        QVERIFY(general().isClampsTypeAllowed());
        Vtl15CmlR35 data;
        data.setParameters(parameters());
        // The expected warning has to be announced before the call that prints it. QtTest also
        // fails the test if the announced message does not come, so this covers only the type that
        // warns.
        if (mains == 6)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Value not handled in switch"));
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Measurements, data),
                 Status_Ok);
        const QString wrong = firstWrongCell(cells);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Every cell of the table for a known answer: which quantity of which wire, of the aggregate
    // values, of the energy since the reference or of the quadrant values each row and column
    // shows.
    void everyCellOfAKnownAnswer_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("powerMethod");
        QTest::addColumn<bool>("currents");
        QTest::addColumn<QVector<float>>("cells");

        Expectation single;
        single.phaseGroups(0, 0);
        single.neutral();
        // The total column of a single phase system repeats the L1 values, so row 0 expects 1000
        // there and not an aggregate value. The quadrant rows are the exception: common() gives
        // column 7 its own value, 147 in row 36 against 140 in column 0.
        single.phaseGroups(0, 7);
        single.common({0});
        QTest::newRow("1 single phase, Budeanu") << 1 << 0 << true << single.cells;

        Expectation split;
        // Has to agree with the power method 1 passed in the row below, as the row numbers are
        // chosen while the groups are written.
        split.budeanu = false;
        split.phaseGroups(0, 0);
        split.phaseGroups(1, 1);
        split.set(0, 4, wireValue(0, Source_U, 1));
        split.neutral();
        // A split phase system has the aggregate cos phi row but no unbalance rows.
        split.totals(true, false);
        split.common({0, 1});
        QTest::newRow("2 split phase, other method") << 2 << 1 << true << split.cells;

        for (bool currents : {true, false}) {
            Expectation wye;
            wye.currents = currents;
            for (int k = 0; k < 3; ++k) {
                wye.phaseGroups(k, k);
                // Columns 4 to 6 take voltage quantity 1 of L1 to L3, which gives 1001, 2001 and
                // 3001.
                wye.set(0, 4 + k, wireValue(k, Source_U, 1));
            }
            wye.neutral();
            wye.totals(true, true);
            wye.common({0, 1, 2});
            QTest::addRow("3 wye with N, currents %s", currents ? "measured" : "not measured")
                << 3 << 0 << currents << wye.cells;
        }

        Expectation threeWire;
        threeWire.budeanu = false;
        // Without a neutral the voltages, their coefficients and the frequency stand in the
        // columns between phases, 4 to 6, while the currents of the same wires stay in 0 to 2.
        // Powers and energies are expected only as totals.
        for (int k = 0; k < 3; ++k) {
            threeWire.wireRows(kVoltageRows, k, 4 + k);
            threeWire.wireRows(kVoltageDistortionRows, k, 4 + k);
            threeWire.wireRows(kExtraCoefficientRows, k, 4 + k);
            threeWire.frequency(4 + k);
            threeWire.wireRows(kCurrentRows, k, k);
            threeWire.wireRows(kCurrentDistortionRows, k, k);
        }
        threeWire.totals(false, true);
        threeWire.common({0, 1, 2});
        QTest::newRow("5 wye three-wire, other method") << 5 << 1 << true << threeWire.cells;

        // Nothing per wire is expected for Aron. The empty list given to common() leaves the
        // temperature and the quadrant totals in column 7.
        Expectation aron;
        aron.totals(false, true);
        aron.common({});
        QTest::newRow("7 wye Aron: the total column") << 7 << 0 << true << aron.cells;
    }
    void everyCellOfAKnownAnswer()
    {
        QFETCH(int, mains);
        QFETCH(int, powerMethod);
        QFETCH(bool, currents);
        QFETCH(QVector<float>, cells);
        // A local analyzer, so that clearing its clamps does not reach the other tests, which
        // share m_analyzer.
        FakeGeneralAnalyzer analyzer;
        if (!currents)
            analyzer.clamps.clear();
        general().setAnalyzer(&analyzer);
        general().setMainsType(quint8(mains));
        general().setPassivePowerMethod(powerMethod);
        general().setClampsType(1);
        general().setNpeVoltageEnabled(true);
        general().setNCurrentEnabled(true);
        // Confirms that the clamps of the fake analyzer really switch the currents on or off as
        // the expectation assumes.
        QCOMPARE(general().isClampsTypeAllowed(), currents);
        // The expectations for types 1 to 3 include the neutral column, so both neutral settings
        // must have taken effect. The other types in the data expect no neutral.
        if (mains <= 3) {
            QVERIFY(general().isNpeVoltageEnabled());
            QVERIFY(general().isNCurrentEnabled());
        }
        if (mains == 7)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Value not handled in switch"));
        // The status is kept and checked later because a failing QCOMPARE leaves the function at
        // once. The settings have to be pointed back to m_analyzer first, as the local analyzer
        // ends with this function.
        const Status status =
            Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Measurements, knownData());
        general().setAnalyzer(&m_analyzer);
        QCOMPARE(status, Status_Ok);
        const QString difference = firstDifference(cells);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void unknownMainsLeavesTheTableCleared()
    {
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(3);
        Vtl15CmlR35 data;
        data.setParameters(parameters());
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Measurements, data),
                 Status_Ok);
        // Shows that the table was filled. Otherwise the last check would also pass on a table
        // that had been empty from the start.
        QVERIFY(!std::isnan(table().value(0, 0)));
        general().setMainsType(14);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid mains type identifier"));
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Measurements, data),
                 Status_ArgumentInvalid);
        QVERIFY(std::isnan(table().value(0, 0)));
    }

    void timePlotAppendsOnePairPerWire()
    {
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(1);
        Vtl15CmlR35 data;
        Vtl15CmmR35TimePlot record;
        record.setValue(Wire_L1, 0, 230.0f);
        record.setValue(Wire_N, 1, 0.5f);
        data.setTimePlot(record);
        Vtl15CplTimePlot& plot = Vtl15CagPresenterLiveMode::instance()->liveMode()->timePlot();
        // The time plot belongs to the shared live mode instance and may already hold samples, so
        // the test compares the count with the one before and looks only at the last samples.
        const int before = plot.data(Wire_N).count();
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Timeplot, data),
                 Status_Ok);
        // N was given only a current and L1 only a voltage, yet the neutral grows by exactly one
        // entry.
        QCOMPARE(plot.data(Wire_N).count(), before + 1);
        QCOMPARE(plot.data(Wire_L1).voltageSamples().last(), 230.0f);
        QCOMPARE(plot.data(Wire_N).currentSamples().last(), 0.5f);
    }

    // The set adapts the seven live kinds; another operation code is refused.
    void otherOperationsRefused()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^unsupported operation identifier: 3"));
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation(3), Vtl15CmlR35()),
                 Status_ArgumentInvalid);
    }

    // Every mains type 1 to 12 has its method, and types that share one give the same table;
    // another code is refused with the table cleared.
    void methodOfEveryMainsType_data()
    {
        QTest::addColumn<int>("mains");
        // The mains type whose table must be equal, or -1 for a type that has to be refused. Types
        // 1 and 2 name themselves, since no other type shares their method.
        QTest::addColumn<int>("sameAs");
        QTest::newRow("4 delta as 5 wye three-wire") << 4 << 5;
        QTest::newRow("8 wye without V2 as 3 wye with N") << 8 << 3;
        QTest::newRow("9 open delta as 4") << 9 << 4;
        QTest::newRow("10 transducers 4P as 4") << 10 << 4;
        QTest::newRow("11 transducers 3P as 4") << 11 << 4;
        QTest::newRow("12 transducers 2PT as 4") << 12 << 4;
        QTest::newRow("6 delta Aron as 7 wye Aron") << 6 << 7;
        QTest::newRow("1 single phase") << 1 << 1;
        QTest::newRow("2 split phase") << 2 << 2;
        QTest::newRow("0 refused") << 0 << -1;
        QTest::newRow("13 refused") << 13 << -1;
        QTest::newRow("16 inverter refused") << 16 << -1;
    }
    void methodOfEveryMainsType()
    {
        QFETCH(int, mains);
        QFETCH(int, sameAs);
        general().setAnalyzer(&m_analyzer);
        Vtl15CmlR35 data;
        data.setParameters(parameters());
        // Adapts the same data for a given mains type and returns the status with the cells. The
        // cells have to be taken right away because the next call writes to the same table.
        // Expected warnings are announced anew for each call, as one announcement covers one
        // message.
        const auto tableOf = [&](int type) {
            general().setMainsType(quint8(type));
            if (type == 6 || type == 7)
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("^Value not handled in switch"));
            if (sameAs < 0)
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("^Invalid mains type identifier"));
            const Status status =
                Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Measurements, data);
            return qMakePair(status, allCells());
        };
        const auto own = tableOf(mains);
        if (sameAs < 0) {
            QCOMPARE(own.first, Status_ArgumentInvalid);
            // A refused type must leave no value behind in any cell, not just report the status.
            QVERIFY(std::all_of(own.second.cbegin(), own.second.cend(),
                                [](float v) { return std::isnan(v); }));
            return;
        }
        QCOMPARE(own.first, Status_Ok);
        // Two empty tables would also compare as equal, so at least the total frequency must be
        // present. It is given for each of the accepted types.
        QVERIFY(!std::isnan(table().value(Data::Measure_Frequency, 7)));
        const auto other = tableOf(sameAs);
        // Empty cells are NaN, which is not equal to itself, so the cells go through sameValue()
        // instead of a plain comparison.
        for (int i = 0; i < own.second.size(); ++i)
            QVERIFY2(
                sameValue(own.second.at(i), other.second.at(i)),
                qPrintable(
                    QStringLiteral("measure %1 column %2").arg(i / kColumns).arg(i % kColumns)));
    }

    // The quadrant rows: no value without quadrant values in the answer; with them the phase
    // columns of the mains and the total, the four energy rows by the reactive power method.
    void quadrantRows_data()
    {
        QTest::addColumn<bool>("withQuadrants");
        QTest::addColumn<int>("powerMethod");
        QTest::addColumn<QList<Cell>>("cells");
        QTest::newRow("no quadrant values")
            << false << 0
            << QList<Cell>{{36, 0, kNone}, {39, 7, kNone}, {21, 0, kNone}, {17, 0, kNone}};
        // Parameter 14 in column 0 shows in row 36, parameter 17 in column 7 in row 39, and
        // parameter 18 in column 2 in row 21. Row 17 belongs to the other method, and the neutral
        // and the columns between phases have no quadrant values.
        QTest::newRow("Budeanu") << true << 0
                                 << QList<Cell>{{36, 0, 1.5f},  {39, 7, 3.5f},  {21, 2, 2.5f},
                                                {17, 2, kNone}, {36, 3, kNone}, {36, 4, kNone}};
        // Only the energy parameter 18 moves, from row 21 to row 17; rows 36 and 39 stay as they
        // are with Budeanu.
        QTest::newRow("according to the norm")
            << true << 1
            << QList<Cell>{{17, 2, 2.5f}, {21, 2, kNone}, {36, 0, 1.5f}, {39, 7, 3.5f}};
    }
    void quadrantRows()
    {
        QFETCH(bool, withQuadrants);
        QFETCH(int, powerMethod);
        QFETCH(QList<Cell>, cells);
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(3);
        general().setPassivePowerMethod(powerMethod);
        Vtl15CmmR35Parameters record = parameters();
        if (withQuadrants) {
            Vtl15CmmR35QuadrantValues quadrants;
            // The arguments are the quadrant parameter, the table column and the value. The
            // parameter is not the row number: 17 here ends up in row 39.
            quadrants.setValue(14, 0, 1.5f);
            quadrants.setValue(18, 2, 2.5f);
            quadrants.setValue(17, 7, 3.5f);
            record.setQuadrantValues(quadrants);
        }
        Vtl15CmlR35 data;
        data.setParameters(record);
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Measurements, data),
                 Status_Ok);
        const QString wrong = firstWrongCell(cells);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // With the clamps type not allowed no current-side value reaches any column.
    void currentsNotMeasured()
    {
        m_analyzer.clamps.clear();
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(3);
        general().setPassivePowerMethod(0);
        QVERIFY(!general().isClampsTypeAllowed());
        Vtl15CmlR35 data;
        data.setParameters(parameters());
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Measurements, data),
                 Status_Ok);
        // The other tests use the same m_analyzer and need its clamps, so they are restored from a
        // fresh fake once the table is filled.
        m_analyzer.clamps = FakeGeneralAnalyzer().clamps;
        // The voltage must still be there, which shows that the empty cells below come from the
        // missing currents and not from an empty table.
        QCOMPARE(table().value(0, 0), 231.0f);
        for (int column = 0; column < 8; ++column)
            for (int measure : {3, 4, 5, 6, 7, 8, 9, 10, 11, 26, 33, 41, 43, 52, 58})
                QVERIFY2(std::isnan(table().value(measure, column)),
                         qPrintable(QStringLiteral("%1/%2").arg(measure).arg(column)));
    }

    // Through the live handler with real answers: after a live-mode reset the first two
    // measurements answers are dropped, the third becomes the current and the reference
    // answer (energies since the reference 0), later ones only the current one.
    void resetDropsTheFirstTwoAnswers()
    {
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(1);
        general().setPassivePowerMethod(0);
        general().setNpeVoltageEnabled(false);
        R35LiveAnswers answers;
        Vtl15CclR35 handler(&answers);
        handler.setLiveAdapter(&Vtl15CalR35::programAdapters());
        handler.operationProcessor().setConnectionCheck([] { return true; });
        // Poll n answers with voltage 230 + n and energy 100 + 10 n, so each cell tells which poll
        // it came from: poll 4 gives 234 and 140.
        for (int poll = 1; poll <= 5; ++poll)
            answers.add(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Measurements_AggregatePhase,
                        measurementsAnswer(230.0f + float(poll), 100.0f + 10.0f * float(poll)));
        Vtl15CmotMeasurements operation(Wire_L1, true, false, false);
        // process() fetches the next answer into the handler's data and requestMeasurements() then
        // adapts these data to the table. Both steps are needed before a cell can be checked.
        const auto pollAndAdapt = [&] {
            QCOMPARE(handler.process(operation), Status_Ok);
            QCOMPARE(handler.requestMeasurements(), Status_Ok);
        };
        pollAndAdapt();
        QCOMPARE(table().value(0, 0), 231.0f);
        // The first poll has already filled the table with 231. Polls 2 and 3 are dropped after
        // the reset, so the cell must become empty and neither keep 231 nor show 232 or 233.
        handler.resetLiveMode();
        pollAndAdapt();
        QVERIFY(std::isnan(table().value(0, 0)));
        pollAndAdapt();
        QVERIFY(std::isnan(table().value(0, 0)));
        pollAndAdapt();
        QCOMPARE(table().value(0, 0), 234.0f);
        QCOMPARE(table().value(26, 0), 140.0f);
        // Poll 4 is both the current and the reference answer, so the energy since the reference
        // is 140 - 140 = 0.
        QCOMPARE(table().value(11, 0), 0.0f);
        pollAndAdapt();
        QCOMPARE(table().value(0, 0), 235.0f);
        // Poll 5 replaces only the current answer: 150 - 140 = 10.
        QCOMPARE(table().value(11, 0), 10.0f);
        // One exchange per poll: dropped answers are still requested, and adapting the data asks
        // for nothing more.
        QCOMPARE(answers.exchanges, 5);
    }

    // A reset asked for before a live run that fails is not lost with the dropped data: the
    // kept data are emptied, and the next measurements follow the after-reset order (the first
    // two answers dropped). Without a reset a failed run keeps the data it had.
    void failingRunKeepsTheReset_data()
    {
        QTest::addColumn<bool>("resetAsked");
        QTest::newRow("reset asked") << true;
        QTest::newRow("no reset") << false;
    }

    void failingRunKeepsTheReset()
    {
        QFETCH(bool, resetAsked);
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(1);
        general().setPassivePowerMethod(0);
        general().setNpeVoltageEnabled(false);
        R35LiveAnswers answers;
        Vtl15CclR35 handler(&answers);
        handler.setLiveAdapter(&Vtl15CalR35::programAdapters());
        handler.operationProcessor().setConnectionCheck([] { return true; });
        for (int poll = 1; poll <= 3; ++poll)
            answers.add(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Measurements_AggregatePhase,
                        measurementsAnswer(230.0f + float(poll), 100.0f + 10.0f * float(poll)));
        Vtl15CmotMeasurements measurements(Wire_L1, true, false, false);
        QCOMPARE(handler.process(measurements), Status_Ok);
        // A copy, not a reference, because the handler's own record is expected to change in the
        // case with a reset.
        const Vtl15CmmR35Parameters found = handler.pointData().parameters();
        // If the first run had stored nothing, "kept" and "emptied" would look the same further
        // down.
        QVERIFY(!(found == Vtl15CmmR35Parameters()));
        if (resetAsked)
            handler.resetLiveMode();
        // No phasor answer is queued: the run times out.
        Vtl15CmotPhasor phasor(Wire_L1, false);
        QVERIFY(handler.process(phasor) != Status_Ok);
        // With the reset the record has to equal a newly made one; without it the record found
        // before the failing run must be unchanged.
        QVERIFY(handler.pointData().parameters() == (resetAsked ? Vtl15CmmR35Parameters() : found));
        if (!resetAsked)
            return;
        // This run takes the second queued answer, with voltage 232. As the first answer after the
        // reset it is dropped and the cell stays empty; had the failing run lost the reset, 232
        // would appear.
        QCOMPARE(handler.process(measurements), Status_Ok);
        QCOMPARE(handler.requestMeasurements(), Status_Ok);
        QVERIFY(std::isnan(table().value(0, 0)));
    }
};

// Supplies main() for the test program. The moc file has to be included after the class because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstVtl15CalR35Measurements)
#include "tst_vtl15calr35measurements.moc"
