// ctest-labels: unit
#include "FakeGeneralAnalyzer.h"
#include "LiveMeasurementsTable.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CalR26.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;
using namespace LiveMeasurementsTable;
using Data = Vtl15CplMeasurementsData;

namespace {

// Sparse answer for the spot checks. The readings rise by one from wire to wire, so a value names
// its source: 233 can only be L3's quantity 0, and 401 only L2's quantity 1. Elements not set here
// are checked with layoutCluster() instead.
Vtl15CclR26DataCluster cluster()
{
    Vtl15CmmR26LiveModePhase phase;
    phase.setWires(int(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N));
    const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    for (int i = 0; i < wires.size(); ++i) {
        Vtl15CmmR26InstantaneousValues values;
        values.setQuantity(0, 231.0f + float(i));
        values.setQuantity(1, 400.0f + float(i));
        values.setQuantity(3, 5.0f + float(i));
        values.setCoefficient(9, 0.9f);
        phase.setValues(wires.at(i), values);
    }
    Vtl15CmmR26TotalValues totals;
    // Quantity 5 is the frequency that the tests find in row 2. The index belongs to this setter
    // and is not the element number of the row form: in layoutPhase() the frequency is element 0
    // and the totals' element 5 is an energy.
    totals.setQuantity(5, 50.0f);
    totals.setIngredient(4, 1.5f);
    totals.setCoefficient(9, 0.8f);
    phase.setTotalValues(totals);
    Vtl15CclR26DataCluster data;
    data.updatePhase(phase);
    Vtl15CmmR26Shared shared;
    // These differ on purpose from L1's 231 and 5 in the phase record. The time plot test expects
    // 229 and 4, which proves that the plot reads the shared values and not the phase.
    shared.setValue(Wire_L1, 1, 229.0f);
    shared.setValue(Wire_L1, 5, 4.0f);
    data.setShared(shared);
    return data;
}

// The answer layout of one wire's 26 instantaneous values and of the 24 totals, by element:
// a wire k (L1 0 ... N 3) holds 1000 (k + 1) + element, the totals 100 + element. The phase
// stored at the reset holds the same values, its energies (wire elements 9 to 13, totals 5
// to 9) lower by 1 to 5, so that each energy since the reset is 1 to 5.
constexpr int kWireElements = 26;
constexpr int kTotalElements = 24;

// With reference set, the five energies of a wire all come down to the same number: for L1,
// element 9 gives 1009 - 1 and element 13 gives 1013 - 5, both 1008. Small whole numbers are exact
// in a float, so the differences are exact too.
float wireElement(int wireIndex, int element, bool reference = false)
{
    const float value = float(1000 * (wireIndex + 1) + element);
    return reference && element >= 9 && element <= 13 ? value - float(element - 8) : value;
}

// The totals' energies start four elements earlier than a wire's, hence the other offset: element
// 5 gives 105 - 1 and element 9 gives 109 - 5, both 104 in the reference.
float totalElement(int element, bool reference = false)
{
    const float value = float(100 + element);
    return reference && element >= 5 && element <= 9 ? value - float(element - 4) : value;
}

// Fills whole rows by position instead of using the numbered setters of cluster(), so the tables
// below can name an element by its place in the answer. The rows must be built in ascending
// element order for that to hold.
Vtl15CmmR26LiveModePhase layoutPhase(bool reference)
{
    Vtl15CmmR26LiveModePhase phase;
    phase.setWires(int(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N));
    const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    for (int k = 0; k < wires.size(); ++k) {
        QVector<float> row;
        for (int e = 0; e < kWireElements; ++e)
            row << wireElement(k, e, reference);
        Vtl15CmmR26InstantaneousValues values;
        values.setValues(row);
        phase.setValues(wires.at(k), values);
    }
    QVector<float> row;
    for (int e = 0; e < kTotalElements; ++e)
        row << totalElement(e, reference);
    Vtl15CmmR26TotalValues totals;
    totals.setValues(row);
    phase.setTotalValues(totals);
    return phase;
}

// After a reset the first answer becomes the current and the stored phase, the next two are
// dropped, the fourth is both again and the fifth only the current one.
Vtl15CclR26DataCluster layoutCluster()
{
    Vtl15CclR26DataCluster data;
    // Four equal answers with the lower energies, then one with the full ones. The stored phase is
    // therefore a reference phase and the current one is not, which gives the differences 1 to 5.
    // One answer fewer or more in this loop would change which phase is stored.
    for (int answer = 0; answer < 4; ++answer)
        data.updatePhase(layoutPhase(true));
    data.updatePhase(layoutPhase(false));
    return data;
}

// A row and the element of a wire's values or of the totals that it shows.
struct Source
{
    int row;
    int element;
};
using Sources = QList<Source>;

// The per-phase block of a wire, with the elements of its 26 values that each row shows.
const Sources kVoltageRows = {{0, 0}, {1, 2}, {42, 17}, {40, 18}, {48, 22}};
// Kept apart from the voltage rows because the N column shows those without flicker, see
// neutral().
const Sources kFlickerRows = {{50, 24}, {51, 25}};
const Sources kCurrentRows = {{3, 3}, {4, 4}, {43, 19}, {41, 20}, {49, 23}};
// The total column uses the same three rows but fills them from the totals' elements 10 to 12.
const Sources kPhaseFactorRows = {{33, 14}, {34, 15}, {35, 16}};

// Powers and absolute energies by the reactive power method (Budeanu first), with their
// elements in a wire's values and in the totals.
struct PowerRow
{
    int budeanuRow;
    int otherRow;
    int wireElement;
    int totalElement;
};
// Where both row numbers agree, the value stays in place under either method. Otherwise it moves:
// wire element 6 is expected in row 7 with Budeanu and in row 6 without, and the unused row must
// stay empty.
const QList<PowerRow> kPowerRows = {{5, 5, 5, 1},    {7, 6, 6, 2},    {8, 8, 7, 3},
                                    {9, 10, 8, 4},   {26, 26, 9, 5},  {27, 27, 10, 6},
                                    {30, 28, 11, 7}, {31, 29, 12, 8}, {32, 32, 13, 9}};
// Energies since the reset: row by method, and the difference shown (1 to 5).
struct SinceResetRow
{
    int budeanuRow;
    int otherRow;
    float difference;
};
// One list serves wires and totals, as both layouts give the same differences. Row 15 or 13 shows
// 3: for L1 that is 1011 - 1008, for the totals 107 - 104.
const QList<SinceResetRow> kSinceResetRows = {
    {11, 11, 1.0f}, {12, 12, 2.0f}, {15, 13, 3.0f}, {16, 14, 4.0f}, {25, 25, 5.0f}};

// Row 34 is left out here and stands alone in the next list, because a delta system shows the
// other two factors but no cos phi in its total column.
const Sources kTotalFactorRows = {{33, 10}, {35, 12}};
const Sources kTotalCosPhiRow = {{34, 11}};
// U0, U1, U2, U2/U1, U0/U1 and the same for currents, from the totals' components (U0/U1 is
// element 17, U2/U1 element 18, I0/I1 element 22, I2/I1 element 23).
const Sources kVoltageComponentRows = {{53, 14}, {54, 15}, {55, 16}, {56, 18}, {57, 17}};
// Elements 23 and 22 are swapped against the row order, as are 18 and 17 for the voltages: the
// table shows the negative sequence ratio before the zero sequence ratio.
const Sources kCurrentComponentRows = {{58, 19}, {59, 20}, {60, 21}, {61, 23}, {62, 22}};

using Table = QVector<float>;

// Builds the expected table for one mains type. It starts with no value in any cell, so a cell
// that no helper sets is a claim that the adapter leaves it empty. The two flags are read while
// the helpers run and must be set before the first call.
struct Expectation
{
    bool budeanu = true;
    bool currents = true;
    Table cells = Table(kMeasures * kColumns, kNone);

    // The table is flat, row after row, so index % kColumns gives the column again. A column at or
    // beyond kColumns would land in the next row. A later call overwrites an earlier one.
    void set(int row, int column, float value) { cells[row * kColumns + column] = value; }
    void wireRows(const Sources& rows, int wireIndex, int column)
    {
        for (const Source& s : rows)
            set(s.row, column, wireElement(wireIndex, s.element));
    }
    void totalRows(const Sources& rows)
    {
        for (const Source& s : rows)
            set(s.row, 7, totalElement(s.element));
    }
    // Frequency exists once in the answer, among the totals, so a phase column repeats that one
    // value.
    void frequency(int column) { set(2, column, totalElement(0)); }
    // A negative wireIndex stands for the totals. The differences since the reset need no such
    // choice, being equal for both.
    void powers(int wireIndex, int column)
    {
        for (const PowerRow& p : kPowerRows)
            set(budeanu ? p.budeanuRow : p.otherRow, column,
                wireIndex < 0 ? totalElement(p.totalElement)
                              : wireElement(wireIndex, p.wireElement));
        for (const SinceResetRow& r : kSinceResetRows)
            set(budeanu ? r.budeanuRow : r.otherRow, column, r.difference);
    }
    // Source wire and target column are separate arguments because single phase shows L1 twice, in
    // column 0 and in the total column 7. Voltages, flicker and frequency are expected even
    // without currents; what follows the return depends on measured currents.
    void block(int wireIndex, int column)
    {
        wireRows(kVoltageRows, wireIndex, column);
        wireRows(kFlickerRows, wireIndex, column);
        frequency(column);
        if (!currents)
            return;
        wireRows(kCurrentRows, wireIndex, column);
        powers(wireIndex, column);
        wireRows(kPhaseFactorRows, wireIndex, column);
    }
    // The three phase blocks of a wye system and its voltages between phases.
    void wyePhases()
    {
        // Columns 4 to 6 take element 1 of L1 to L3, so row 0 reads 1001, 2001 and 3001 there.
        // Element 1 is missing from kVoltageRows because it belongs to these columns and not to
        // the wire's own.
        for (int k = 0; k < 3; ++k) {
            block(k, k);
            set(0, 4 + k, wireElement(k, 1));
        }
    }
    // N is wire index 3 and column 3, with values from 4000 on. Its current needs both the
    // argument and the currents flag; flicker, frequency, powers and factors are not expected for
    // N.
    void neutral(bool voltage, bool current)
    {
        if (voltage)
            for (const Source& s : kVoltageRows)
                set(s.row, 3, wireElement(3, s.element));
        if (current && currents)
            for (const Source& s : kCurrentRows)
                set(s.row, 3, wireElement(3, s.element));
    }
    // Without currents the total column keeps the frequency and, if asked for, the voltage
    // components; powers, factors, cos phi and current components all fall away.
    void totals(bool cosPhi, bool components)
    {
        frequency(7);
        if (components)
            totalRows(kVoltageComponentRows);
        if (!currents)
            return;
        powers(-1, 7);
        totalRows(kTotalFactorRows);
        if (cosPhi)
            totalRows(kTotalCosPhiRow);
        if (components)
            totalRows(kCurrentComponentRows);
    }
};

} // namespace

Q_DECLARE_METATYPE(QVector<float>)

class TstVtl15CalR26Measurements : public QObject
{
    Q_OBJECT

    FakeGeneralAnalyzer m_analyzer;

private slots:
    void cellsFollowTheMainsSystem_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<QList<Cell>>("cells");
        QTest::newRow("single phase: the total column repeats L1")
            << 1 << QList<Cell>{{0, 0, 231.0f}, {0, 7, 231.0f}, {2, 7, 50.0f}, {0, 1, kNone}};
        // 233 is L3's own voltage, 231 + 2. 401 is L2's quantity 1, 400 + 1, expected in the
        // second column of voltages between phases.
        QTest::newRow("wye with N: components and cos phi in the total column")
            << 3
            << QList<Cell>{
                   {0, 2, 233.0f}, {0, 5, 401.0f}, {56, 7, 1.5f}, {34, 7, 0.8f}, {34, 0, 0.9f}};
        // In a delta system quantity 0 of L1 moves to column 4, among the voltages between phases,
        // while its current stays in column 0.
        QTest::newRow("delta: no cos phi in the total column")
            << 4 << QList<Cell>{{0, 4, 231.0f}, {3, 0, 5.0f}, {34, 7, kNone}, {56, 7, 1.5f}};
    }
    void cellsFollowTheMainsSystem()
    {
        QFETCH(int, mains);
        QFETCH(QList<Cell>, cells);
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(quint8(mains));
        // A check of the setup: with clamps refused, the current rows would be empty and the cells
        // below would fail for a reason outside the adapter.
        QVERIFY(general().isClampsTypeAllowed());
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Measurements, cluster()),
                 Status_Ok);
        const QString wrong = firstWrongCell(cells);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Every cell of the table for a known answer, from the layout of the answer's values: which
    // element of which wire or of the totals each row and column shows.
    void everyCellFromTheAnswerLayout_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("powerMethod");
        QTest::addColumn<bool>("currents");
        QTest::addColumn<bool>("npe");
        QTest::addColumn<bool>("nCurrent");
        QTest::addColumn<QVector<float>>("cells");

        Expectation single;
        single.block(0, 0);
        single.neutral(true, true);
        single.block(0, 7);
        QTest::newRow("1 single phase, Budeanu") << 1 << 0 << true << true << true << single.cells;

        // Split phase has a single voltage between phases, L1's element 1 in column 4, and no
        // symmetrical components. The method flag is cleared before the first block so that all
        // powers use the other rows.
        Expectation split;
        split.budeanu = false;
        split.block(0, 0);
        split.block(1, 1);
        split.set(0, 4, wireElement(0, 1));
        split.neutral(true, true);
        split.totals(true, false);
        QTest::newRow("2 split phase, other method")
            << 2 << 1 << true << true << true << split.cells;

        Expectation wye;
        wye.wyePhases();
        wye.neutral(true, true);
        wye.totals(true, true);
        QTest::newRow("3 wye with N, Budeanu") << 3 << 0 << true << true << true << wye.cells;

        Expectation wyeNoN;
        wyeNoN.wyePhases();
        wyeNoN.neutral(false, true);
        wyeNoN.totals(true, true);
        QTest::newRow("3 wye, N-PE voltage off") << 3 << 0 << true << false << true << wyeNoN.cells;

        Expectation wyeVoltages;
        // The same calls as for the full wye system, including the N current; the flag alone must
        // remove what depends on currents.
        wyeVoltages.currents = false;
        wyeVoltages.wyePhases();
        wyeVoltages.neutral(true, true);
        wyeVoltages.totals(true, true);
        QTest::newRow("3 wye, currents not measured")
            << 3 << 0 << false << true << true << wyeVoltages.cells;

        // Measured currents alone do not bring the N row its current: the point records it too.
        Expectation wyeNoNCurrent;
        wyeNoNCurrent.wyePhases();
        wyeNoNCurrent.neutral(true, false);
        wyeNoNCurrent.totals(true, true);
        QTest::newRow("3 wye, N current not recorded")
            << 3 << 0 << true << true << false << wyeNoNCurrent.cells;

        // Delta splits a wire's values: voltages, flicker and frequency go to columns 4 to 6,
        // currents to columns 0 to 2. No powers or factors per phase and no N column are expected,
        // though both N switches are on in this row.
        Expectation delta;
        for (int k = 0; k < 3; ++k) {
            delta.wireRows(kVoltageRows, k, 4 + k);
            delta.wireRows(kFlickerRows, k, 4 + k);
            delta.frequency(4 + k);
            delta.wireRows(kCurrentRows, k, k);
        }
        delta.totals(false, true);
        QTest::newRow("4 delta, Budeanu") << 4 << 0 << true << true << true << delta.cells;
    }
    void everyCellFromTheAnswerLayout()
    {
        QFETCH(int, mains);
        QFETCH(int, powerMethod);
        QFETCH(bool, currents);
        QFETCH(bool, npe);
        QFETCH(bool, nCurrent);
        QFETCH(QVector<float>, cells);
        // A local analyzer, so that clearing its clamps does not reach the other tests through
        // m_analyzer.
        FakeGeneralAnalyzer analyzer;
        if (!currents)
            analyzer.clamps.clear();
        general().setAnalyzer(&analyzer);
        general().setMainsType(quint8(mains));
        general().setPassivePowerMethod(powerMethod);
        general().setNpeVoltageEnabled(npe);
        general().setClampsType(1);
        general().setNCurrentEnabled(nCurrent);
        QCOMPARE(general().isClampsTypeAllowed(), currents);
        // Confirms that the switches took effect before the table is judged. Delta is left out,
        // since its expected table has no N column for them to act on.
        if (mains <= 3) {
            QCOMPARE(general().isNpeVoltageEnabled(), npe);
            QCOMPARE(general().isNCurrentEnabled(), nCurrent);
        }
        const Status status =
            Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Measurements, layoutCluster());
        // The shared analyzer is put back before the two checks below, because a failing check
        // leaves the function at once and the local analyzer ends with it.
        general().setAnalyzer(&m_analyzer);
        QCOMPARE(status, Status_Ok);
        const QString difference = firstDifference(cells);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void typesAboveSevenAreRefused_data()
    {
        QTest::addColumn<int>("mains");
        for (int mains = 8; mains <= 12; ++mains)
            QTest::addRow("mains %d", mains) << mains;
    }
    void typesAboveSevenAreRefused()
    {
        QFETCH(int, mains);
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(quint8(mains));
        // Must come before the call that warns. The test also fails if the message never appears,
        // so the warning is part of what is checked. The plus sign accepts one or more spaces
        // before the number.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("Invalid mains type identifier: +%1").arg(mains)));
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Measurements, cluster()),
                 Status_ArgumentInvalid);
        // A refused type must leave no old value behind, even if an earlier test filled this cell.
        QVERIFY(std::isnan(table().value(0, 0)));
    }

    // Delta and wye without neutral fill the same cells; their Aron forms have no wire of their
    // own, so only the total column is filled.
    void threeWireTypesShareOneMethod()
    {
        general().setAnalyzer(&m_analyzer);
        QList<QVector<float>> tables;
        // The order fixes the indexes used below: tables 0 and 1 are types 4 and 5, tables 2 and 3
        // the Aron types 6 and 7.
        for (int mains : {4, 5, 6, 7}) {
            general().setMainsType(quint8(mains));
            if (mains >= 6)
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("Value not handled in switch: "));
            QCOMPARE(
                Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Measurements, cluster()),
                Status_Ok);
            tables << allCells();
        }
        for (int i = 0; i < tables.at(0).size(); ++i)
            QVERIFY2(sameValue(tables.at(0).at(i), tables.at(1).at(i)),
                     qPrintable(QString::number(i)));
        for (int aron : {2, 3}) {
            for (int i = 0; i < tables.at(aron).size(); ++i) {
                const bool total = i % kColumns == Data::Phase_Total;
                if (!total)
                    QVERIFY2(std::isnan(tables.at(aron).at(i)), qPrintable(QString::number(i)));
                else
                    QVERIFY2(sameValue(tables.at(aron).at(i), tables.at(0).at(i)),
                             qPrintable(QString::number(i)));
            }
            // Ties the comparison to a known number, the 50 Hz of cluster(), so that total columns
            // which are merely empty alike cannot pass.
            QCOMPARE(tables.at(aron).at(2 * kColumns + Data::Phase_Total), 50.0f);
        }
    }

    void timePlotAppendsOnePairPerMainsWire()
    {
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(1);
        Vtl15CplTimePlot& plot = Vtl15CagPresenterLiveMode::instance()->liveMode()->timePlot();
        // The plot lives in the shared live mode object and may already hold samples, so the test
        // compares counts before and after instead of expecting fixed ones.
        const int l1 = plot.data(Wire_L1).count();
        const int n = plot.data(Wire_N).count();
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Timeplot, cluster()),
                 Status_Ok);
        QCOMPARE(plot.data(Wire_L1).count(), l1 + 1);
        // Single phase plots no N wire, so its count must not move.
        QCOMPARE(plot.data(Wire_N).count(), n);
        QCOMPARE(plot.data(Wire_L1).voltageSamples().last(), 229.0f);
        QCOMPARE(plot.data(Wire_L1).currentSamples().last(), 4.0f);
    }

    void interharmonicsAreNotAnR26View()
    {
        // An empty cluster is enough here, as the operation itself is expected to be refused with
        // a warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unsupported operation identifier"));
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Interharmonics,
                                                      Vtl15CclR26DataCluster()),
                 Status_ArgumentInvalid);
    }
};

QTEST_MAIN(TstVtl15CalR26Measurements)
#include "tst_vtl15calr26measurements.moc"
