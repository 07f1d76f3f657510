// The live measurement records of the R35 family and the point-data list with its
// measurement-reset interpreter: defaults, key sets, the quadrant set of the present analyzer,
// and which readings become the latest and the reference measurements.

#include "R35LiveFeatures.h"
#include "Vtl15CmlR35.h"
#include "Vtl15CmlR35LiveModeMeasurementsResetInterpreter.h"
#include "Vtl15CmmR35HarmonicValues.h"
#include "Vtl15CmmR35Harmonics.h"
#include "Vtl15CmmR35Parameters.h"
#include "Vtl15CmmR35TimePlot.h"
#include "Vtl15CmmR35Waveforms.h"
#include "VtlTest.h"

#include <cmath>

using namespace Vtl15;
using Interpreter = Vtl15CmlR35LiveModeMeasurementsResetInterpreter;

namespace {

// The providers are handed over as plain function pointers, so the answers are given by free
// functions.
bool reducedSet()
{
    return true;
}

bool extendedSet()
{
    return true;
}

// A reading told apart by its temperature.
Vtl15CmmR35Parameters reading(float temperature)
{
    Vtl15CmmR35Parameters parameters;
    parameters.setTemperature(temperature);
    return parameters;
}

// The temperature of a measurements record, 0 for a record without one.
float temperatureOf(const Vtl15CmmR35Parameters& parameters)
{
    // The temperature is optional and has to be tested before it is read. 0 can stand for a
    // missing one because the readings used here run from 1 to 9.
    return parameters.temperature() ? *parameters.temperature() : 0.0f;
}

} // namespace

class TstR35LiveRecords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each row, also when a check has failed. The
    // providers are shared by the whole process, so one left in place would change the quadrant or
    // harmonic set for the tests that follow.
    void cleanup()
    {
        R35LiveFeatures::setReducedQuadrantSetProvider(nullptr);
        R35LiveFeatures::setExtendedHarmonicSetProvider(nullptr);
    }
    void valueRecords();
    void measurementsPrepareWires_data();
    void measurementsPrepareWires();
    void measurementsEquality();
    void harmonicValuesKeepTheirCount();
    void harmonicsPrepareQuantities_data();
    void harmonicsPrepareQuantities();
    void timePlotAddressing();
    void waveformDefaults();
    void quadrantSetOfThePresentAnalyzer();
    void readingsAfterStart();
    void readingsAfterReset();
    void copiedListKeepsItsStep();
    void harmonicsOfAWireNotHeld();
    void unknownInterpreterState();
};

void TstR35LiveRecords::valueRecords()
{
    Vtl15CmmR35AggregateValues aggregate;
    // A value that was never set reads as NaN, not 0, so it can be told from a measured zero.
    QVERIFY(std::isnan(aggregate.voltage(Vtl15CmmR35AggregateValues::VoltageType_UnbalanceZero)));
    aggregate.setVoltage(Vtl15CmmR35AggregateValues::VoltageType_UnbalanceZero, 1.5f);
    QCOMPARE(aggregate.voltage(Vtl15CmmR35AggregateValues::VoltageType_UnbalanceZero), 1.5f);
    QVERIFY(aggregate != Vtl15CmmR35AggregateValues());
    aggregate.clear();
    QVERIFY(std::isnan(aggregate.voltage(Vtl15CmmR35AggregateValues::VoltageType_UnbalanceZero)));
    // Both records hold NaN for this voltage and are still equal, so the comparison of these
    // values treats two NaNs as the same.
    QVERIFY(aggregate == Vtl15CmmR35AggregateValues());

    const int aggregateKeys = aggregate.voltageTypes().size() + aggregate.currentTypes().size()
        + aggregate.powerTypes().size() + aggregate.energyTypes().size()
        + aggregate.coefficientTypes().size();
    // The sum covers all five groups of keys, so adding or removing a key in any group shows here.
    QCOMPARE(aggregateKeys, 24);
    Vtl15CmmR35PhaseValues phase;
    const int phaseKeys = phase.voltageTypes().size() + phase.currentTypes().size()
        + phase.powerTypes().size() + phase.energyTypes().size() + phase.coefficientTypes().size();
    QCOMPARE(phaseKeys, 30);
}

void TstR35LiveRecords::measurementsPrepareWires_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("wires");
    // A mask of 0 does not give an empty record but a single entry for wire 0. Otherwise each set
    // bit gives one wire in rising order: 0x09 is 1 + 8.
    QTest::newRow("0") << 0 << QList<int>{0};
    QTest::newRow("0x1F") << 0x1F << QList<int>{1, 2, 4, 8, 16};
    QTest::newRow("L1 and N") << 0x09 << QList<int>{1, 8};
    QTest::newRow("0x03") << 0x03 << QList<int>{1, 2};
}

void TstR35LiveRecords::measurementsPrepareWires()
{
    QFETCH(int, mask);
    QFETCH(QList<int>, wires);
    Vtl15CmmR35Parameters parameters;
    parameters.prepare(mask);
    QList<int> prepared;
    for (Wire wire : parameters.wires())
        prepared.append(int(wire));
    QCOMPARE(prepared, wires);
}

void TstR35LiveRecords::measurementsEquality()
{
    Vtl15CmmR35Parameters a;
    Vtl15CmmR35Parameters b;
    QVERIFY(a == b);
    // Having aggregate values counts even when they are all defaults: a record that holds an
    // untouched set differs from one that holds none.
    a.setAggregateValues(Vtl15CmmR35AggregateValues());
    QVERIFY(a != b);
    b.setAggregateValues(Vtl15CmmR35AggregateValues());
    QVERIFY(a == b);
    a.setTemperature(std::nanf(""));
    b.setTemperature(std::nanf(""));
    // Unlike the aggregate values, the temperature is compared plainly, so two NaN temperatures
    // make the records unequal.
    QVERIFY(a != b);
    a.clear();
    QVERIFY(a == Vtl15CmmR35Parameters());
    // Reading a phase value from the cleared record gives NaN, so callers need not check for the
    // wire first.
    QVERIFY(std::isnan(a.phaseValues(Wire_L2).power(Vtl15CmmR35PhaseValues::PowerType_Active)));
}

void TstR35LiveRecords::harmonicValuesKeepTheirCount()
{
    Vtl15CmmR35HarmonicValues values(50);
    // The count is fixed at construction. A vector of 51 values is refused as a whole, not cut to
    // 50, and the old NaN values stay.
    QTest::ignoreMessage(QtWarningMsg, "invalid vector size. a: 51 e: 50");
    values.setValues(QVector<float>(51, 1.0f));
    QCOMPARE(values.values().size(), 50);
    QVERIFY(std::isnan(values.values().at(0)));
    values.setValues(QVector<float>(50, 1.0f));
    QCOMPARE(values.values().at(49), 1.0f);
    values.clear();
    // Clearing empties the values but keeps the count of 50.
    QVERIFY(values == Vtl15CmmR35HarmonicValues(50));
}

void TstR35LiveRecords::harmonicsPrepareQuantities_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QList<int>>("quantities");
    const QList<int> nine = {1, 2, 4, 8, 16, 32, 64, 128, 256};
    QTest::newRow("0") << 0 << true << QList<int>{};
    QTest::newRow("0x03") << 0x03 << false << QList<int>{1, 2};
    // 0x1FF is 511, the sum of the nine quantities from 1 to 256.
    QTest::newRow("0x1FF") << 0x1FF << false << nine;
    QTest::newRow("reserved without the extended set") << 0x400 << false << QList<int>{};
    // 0x7FF sets eleven bits but gives ten quantities: the nine plain ones and 1024, which needs
    // the extended set. Bit 512 gets no entry of its own.
    QTest::newRow("0x7FF with the extended set") << 0x7FF << true << (nine + QList<int>{1024});
}

// An entry of count 0 for each quantity all of whose bits the mask holds; the wire starts at L1
// and a cleared record holds wire 0 and no entries.
void TstR35LiveRecords::harmonicsPrepareQuantities()
{
    QFETCH(int, mask);
    QFETCH(bool, extended);
    QFETCH(QList<int>, quantities);
    if (extended)
        R35LiveFeatures::setExtendedHarmonicSetProvider(&extendedSet);
    Vtl15CmmR35Harmonics harmonics;
    QCOMPARE(int(harmonics.wire()), 1);
    harmonics.prepare(mask);
    QList<int> prepared;
    for (const auto quantity : harmonics.quantities()) {
        prepared.append(int(quantity));
        QCOMPARE(harmonics.values(quantity).count(), 0);
    }
    QCOMPARE(prepared, quantities);
    harmonics.clear();
    QCOMPARE(int(harmonics.wire()), 0);
    QVERIFY(harmonics.quantities().isEmpty());
}

void TstR35LiveRecords::timePlotAddressing()
{
    Vtl15CmmR35TimePlot plot;
    QVector<float> values(8);
    for (int i = 0; i < 8; ++i)
        values[i] = float(i);
    plot.setValues(values);
    // The eight values are four wires for each of two quantities, with the quantity as the outer
    // index. N is the fourth wire, so quantity 1 gives 1 * 4 + 3 = 7, and L2 with quantity 0 gives
    // 1.
    QCOMPARE(plot.value(Wire_N, 1), 7.0f);
    QCOMPARE(plot.value(Wire_L2, 0), 1.0f);
    // Wire 16 is accepted by the measurements record but has no place in this plot. A refused read
    // logs two warnings and returns NaN.
    QTest::ignoreMessage(QtWarningMsg, "invalid wire identifier: 16");
    QTest::ignoreMessage(QtWarningMsg, "invalid argument");
    QVERIFY(std::isnan(plot.value(Wire(16), 0)));
    QTest::ignoreMessage(QtWarningMsg, "invalid quantity identifier: 2");
    QTest::ignoreMessage(QtWarningMsg, "invalid argument");
    // Quantities run from 0 to 1 here, so 2 is refused, and the values must be the same
    // afterwards.
    plot.setValue(Wire_L1, 2, 9.0f);
    QCOMPARE(plot.values(), values);
    QTest::ignoreMessage(QtWarningMsg, "invalid argument");
    // Seven values do not fill the four by two layout, so the whole vector is refused and the old
    // one stays.
    plot.setValues(QVector<float>(7));
    QCOMPARE(plot.values(), values);
}

void TstR35LiveRecords::waveformDefaults()
{
    Vtl15CmmR35Waveforms fresh;
    Vtl15CmmR35Waveforms cleared;
    cleared.clear();
    QVERIFY(std::isnan(fresh.frequencyValue()));
    QCOMPARE(cleared.frequencyValue(), 50.0f);
    QVERIFY(fresh != cleared);
    QVERIFY(fresh == Vtl15CmmR35Waveforms());
    QCOMPARE(int(cleared.dataFormat()), int(Vtl15CmmR35Waveforms::DataFormat_Short));
    QCOMPARE(int(cleared.periods()), 2);
    // Samples set on this fresh record are not stored, and asking for missing channels or samples
    // gives empty results.
    fresh.setSamples(3, Wire_L1, QVector<float>(3));
    QVERIFY(fresh.channels(3).isEmpty());
    QVERIFY(fresh.samples(0, Wire_L1).isEmpty());
}

void TstR35LiveRecords::quadrantSetOfThePresentAnalyzer()
{
    QCOMPARE(Vtl15CmmR35QuadrantValues().size(), 96);
    R35LiveFeatures::setReducedQuadrantSetProvider(&reducedSet);
    // The provider is in place before this record is built, and the size falls from 96 to 32.
    Vtl15CmmR35QuadrantValues reduced;
    QCOMPARE(reduced.size(), 32);
    // Reading a position outside the reduced set gives 0, while writing to it logs a warning and
    // stores nothing.
    QCOMPARE(reduced.value(3, 0), 0.0f);
    QTest::ignoreMessage(QtWarningMsg, "Wrong position");
    reduced.setValue(3, 0, 1.0f);
    QTest::ignoreMessage(QtWarningMsg, "Wrong position");
    // Both numbers decide whether a position exists: (14, 3) is refused, but (14, 7) is accepted.
    reduced.setValue(14, 3, 1.0f);
    reduced.setValue(14, 7, 2.5f);
    QCOMPARE(reduced.value(14, 7), 2.5f);
    QCOMPARE(reduced.size(), 32);
}

void TstR35LiveRecords::readingsAfterStart()
{
    Vtl15CmlR35 list;
    QList<float> latest;
    QList<float> reference;
    for (float value : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        list.setParameters(reading(value));
        latest.append(temperatureOf(list.parameters()));
        reference.append(temperatureOf(list.referenceParameters()));
    }
    // The first reading is taken at once as both latest and reference. The second and third are
    // passed over, the fourth replaces both, and from then on only the latest one moves while the
    // reference stays at 4.
    QCOMPARE(latest, (QList<float>{1, 1, 1, 4, 5}));
    QCOMPARE(reference, (QList<float>{1, 1, 1, 4, 4}));
}

void TstR35LiveRecords::readingsAfterReset()
{
    Vtl15CmlR35 list;
    list.setParameters(reading(1.0f));
    list.setInstallationCorrectness([] {
        Vtl::AnalyzerInstallationCorrectness result;
        result.setFrequency(Vtl::AnalyzerInstallationCorrectness::Correctness_Correct);
        return result;
    }());
    // clear() drops the measurements but keeps the installation correctness set just before.
    list.clear();
    QCOMPARE(list.installationCorrectness().frequency(),
             int(Vtl::AnalyzerInstallationCorrectness::Correctness_Correct));
    QList<float> latest;
    QList<float> reference;
    for (float value : {6.0f, 7.0f, 8.0f, 9.0f}) {
        list.setParameters(reading(value));
        latest.append(temperatureOf(list.parameters()));
        reference.append(temperatureOf(list.referenceParameters()));
    }
    // After a reset the first two readings are dropped, which leaves no measurements and so gives
    // 0. The third, 8, becomes both latest and reference, and the next one moves only the latest.
    // After a plain start the first reading shows at once.
    QCOMPARE(latest, (QList<float>{0, 0, 8, 9}));
    QCOMPARE(reference, (QList<float>{0, 0, 8, 8}));
}

void TstR35LiveRecords::copiedListKeepsItsStep()
{
    Vtl15CmlR35 list;
    for (float value : {1.0f, 2.0f, 3.0f})
        list.setParameters(reading(value));
    QCOMPARE(list.resetInterpreter().state(), int(Interpreter::FirstStep));
    Vtl15CmlR35 copy(list);
    // The copy needs an interpreter of its own that starts in the same state. With a shared one, a
    // reading given to the copy would also move the original on, which the check of the original
    // after the fourth reading would show.
    QVERIFY(&copy.resetInterpreter() != &list.resetInterpreter());
    copy.setParameters(reading(4.0f));
    QCOMPARE(copy.resetInterpreter().state(), int(Interpreter::SecondStep));
    QCOMPARE(temperatureOf(copy.parameters()), 4.0f);
    QCOMPARE(temperatureOf(copy.referenceParameters()), 4.0f);
    QCOMPARE(list.resetInterpreter().state(), int(Interpreter::FirstStep));
    Vtl15CmlR35 assigned;
    assigned = copy;
    // Assignment carries the step over too, so the assigned list goes on from where its source
    // stands and does not start anew.
    QCOMPARE(assigned.resetInterpreter().state(), int(Interpreter::SecondStep));
}

void TstR35LiveRecords::harmonicsOfAWireNotHeld()
{
    Vtl15CmlR35 list;
    Vtl15CmmR35Harmonics harmonics;
    harmonics.prepare(0x03);
    list.setHarmonics(Wire_L1, harmonics);
    QTest::ignoreMessage(QtWarningMsg, "invalid wire argument: 4");
    // The warning names the wire asked for, L3 with the value 4. The result is an empty record
    // that reports L1, so the caller must look at its quantities, not its wire, to see that
    // nothing was found.
    const Vtl15CmmR35Harmonics& none = list.harmonics(Wire_L3);
    QCOMPARE(int(none.wire()), int(Wire_L1));
    QVERIFY(none.quantities().isEmpty());
    QCOMPARE(list.harmonics(Wire_L1).quantities().size(), 2);
}

void TstR35LiveRecords::unknownInterpreterState()
{
    // 7 is not a known state. Stepping from it leads to Nieznany and not to one of the regular
    // steps, and reset() then leads back to Initial.
    Interpreter interpreter(7, true);
    interpreter.step();
    QCOMPARE(interpreter.state(), int(Interpreter::Nieznany));
    interpreter.reset();
    QCOMPARE(interpreter.state(), int(Interpreter::Initial));
    QVERIFY(interpreter.isPrimed());
    QCOMPARE(Interpreter::stateText(Interpreter::Done),
             QStringLiteral("[LiveModeMasurementsResetState=Done]"));
    QVERIFY(Interpreter::stateText(9).isEmpty());
}

VTL_TEST_MAIN_CORE(TstR35LiveRecords)
#include "tst_r35liverecords.moc"
