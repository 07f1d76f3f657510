/*
 * Checks how the general settings of a measurement point, such as mains system, clamps, nominal
 * voltage, averaging and transducers, pass between a section and an R26 record. The usual path is
 * to fill a section, write it to a record, check the record, then read it into a second section
 * and compare. Reading finds the analyzer by module name through a fake lookup, which initTestCase
 * must have filled first. Much of the checking concerns the two-clamp (Aron) form, which has its
 * own mains codes in the section but in the record shows only in which wires have clamps.
 */
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeGeneralAnalyzer.h"
#include "GeneralTestData.h"

#include "Vtl15CasR26General.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QRegularExpression>

using namespace Vtl15;

namespace {

// Used both to register the fake analyzer and to build the converter. The two must agree, or a
// read ends without an analyzer.
const QString kModule = QStringLiteral("OQT-R26");

} // namespace

// The fake analyzer and the lookup are shared by the tests. A test that needs other analyzer data
// creates its own pair.
class TstVtl15CasR26General : public QObject
{
    Q_OBJECT

private:
    FakeGeneralAnalyzer m_analyzer;
    // Holds a pointer to m_analyzer under the module name.
    FakeAnalyzerLookup m_lookup;

    // A new converter for each call, so a read cannot lean on anything left over from the write
    // before it.
    Vtl15CasR26General converter() const { return Vtl15CasR26General(kModule, &m_lookup); }

    // mains is the code of the section. It can differ from the one in the record: 6 and 7 are
    // written as 4 and 5.
    void prepare(Vtl15CpsGeneral& general, quint8 mains)
    {
        GeneralTestData::prepare(general, &m_analyzer, 0, 2, mains);
    }

private slots:
    // Qt Test calls this once before the first test, so what it sets holds for the whole run.
    void initTestCase()
    {
        m_analyzer.type = 2;
        m_lookup.analyzers.insert(kModule, &m_analyzer);
    }

    void writesMainsAndClamps_data() { GeneralTestData::addMainsAndClampsRows(2, false); }

    // Written, then read back into a fresh section: the Aron codes and the N current survive.
    void writesMainsAndClamps()
    {
        QFETCH(int, mains);
        QFETCH(bool, nCurrent);
        QFETCH(int, recordMains);
        QFETCH(int, clampsI2);
        QFETCH(int, clampsN);
        Vtl15CpsGeneral general;
        prepare(general, quint8(mains));
        // Decides whether the neutral has clamps in the record, which the clampsN column states
        // per row.
        general.setNCurrentEnabled(nCurrent);

        Vtl15CmsR26MeasurementPoint record;
        converter().write(record, general);
        QCOMPARE(int(record.mainsType()), recordMains);
        QCOMPARE(int(record.clamp(Wire_L1)), 2);
        QCOMPARE(int(record.clamp(Wire_L2)), clampsI2);
        QCOMPARE(int(record.clamp(Wire_L3)), 2);
        QCOMPARE(int(record.clamp(Wire_N)), clampsN);

        // Not prepared at all: analyzer, mains and clamps must come from the read alone.
        Vtl15CpsGeneral back;
        converter().read(back, record);
        QCOMPARE(back.analyzer(), &m_analyzer);
        QVERIFY(back.dataLayoutFlag());
        QCOMPARE(int(back.mainsType()), mains);
        QCOMPARE(int(back.clampsType()), 2);
        QCOMPARE(back.isNCurrentEnabled(), nCurrent);
    }

    // A two-clamp record read into a fresh section (no clamps stored yet) of an analyzer that
    // offers no "no clamps" choice, as the R26 offers none (its clamps 1 to 5): the section
    // takes the record's clamps before its frequency fits the mains system to them, so the Aron
    // form survives and goes back as it came.
    void twoClampRecordKeepsItsAronFormInAFreshSection_data()
    {
        // recordMains is the code in the record, mains the one expected in the section: delta 4
        // becomes 6, wye 5 becomes 7.
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("recordMains");
        QTest::addColumn<int>("mains");
        QTest::newRow("delta, 50 Hz") << 0 << 4 << 6;
        QTest::newRow("wye, 50 Hz") << 0 << 5 << 7;
        QTest::newRow("wye, 60 Hz") << 1 << 5 << 7;
    }

    void twoClampRecordKeepsItsAronFormInAFreshSection()
    {
        QFETCH(int, frequency);
        QFETCH(int, recordMains);
        QFETCH(int, mains);
        // A separate analyzer and lookup, so the restricted clamp lists do not reach the other
        // tests.
        FakeGeneralAnalyzer r26;
        r26.type = 2;
        // 0, no clamps, is missing from both lists. That matters because the new section has no
        // clamps stored when the read starts.
        r26.clamps = {{0, {1, 2, 3, 4, 5}}, {1, {1, 2, 3, 4, 5}}};
        FakeAnalyzerLookup lookup;
        lookup.analyzers.insert(kModule, &r26);

        Vtl15CmsR26MeasurementPoint record;
        record.setMainsType(Mains(recordMains));
        record.setNominalFrequency(Frequency(frequency));
        record.setNominalVoltage(230.0f);
        // I1 and I3 connected, I2 and N not: the pattern that marks a two-clamp measurement.
        record.setClamp(Wire_L1, Clamps(3));
        record.setClamp(Wire_L2, Clamps_None);
        record.setClamp(Wire_L3, Clamps(3));
        record.setClamp(Wire_N, Clamps_None);

        Vtl15CpsGeneral general;
        Vtl15CasR26General(kModule, &lookup).read(general, record);
        QCOMPARE(int(general.mainsType()), mains);
        QCOMPARE(int(general.clampsType()), 3);

        // Written into a new record, so the mains code and the empty I2 must come from the
        // section.
        Vtl15CmsR26MeasurementPoint sent;
        Vtl15CasR26General(kModule, &lookup).write(sent, general);
        QCOMPARE(int(sent.mainsType()), recordMains);
        QCOMPARE(int(sent.clamp(Wire_L2)), int(Clamps_None));
    }

    void aronFormNeedsI1AndI3WithoutI2AndN_data()
    {
        // In the clamps columns 0 means unconnected. Each counterexample changes one input of the
        // delta case, and the mains code then stays 4.
        QTest::addColumn<int>("recordMains");
        QTest::addColumn<int>("clampsI1");
        QTest::addColumn<int>("clampsI2");
        QTest::addColumn<int>("clampsI3");
        QTest::addColumn<int>("clampsN");
        QTest::addColumn<int>("mains");
        QTest::newRow("delta, I1 and I3") << 4 << 2 << 0 << 2 << 0 << 6;
        QTest::newRow("wye, I1 and I3") << 5 << 2 << 0 << 2 << 0 << 7;
        QTest::newRow("delta, N connected too") << 4 << 2 << 0 << 2 << 2 << 4;
        QTest::newRow("delta, I3 unconnected") << 4 << 2 << 0 << 0 << 0 << 4;
        QTest::newRow("delta, I1 unconnected") << 4 << 0 << 0 << 2 << 0 << 4;
        QTest::newRow("delta, I2 connected") << 4 << 2 << 2 << 2 << 0 << 4;
        // The clamps fit the pattern, but mains 3 has no two-clamp form and stays 3.
        QTest::newRow("wye N, I1 and I3") << 3 << 2 << 0 << 2 << 0 << 3;
    }

    // Only a point with I1 and I3 connected and both I2 and N unconnected was measured with two
    // clamps.
    void aronFormNeedsI1AndI3WithoutI2AndN()
    {
        QFETCH(int, recordMains);
        QFETCH(int, clampsI1);
        QFETCH(int, clampsI2);
        QFETCH(int, clampsI3);
        QFETCH(int, clampsN);
        QFETCH(int, mains);
        Vtl15CmsR26MeasurementPoint record;
        record.setMainsType(Mains(recordMains));
        record.setNominalVoltage(230.0f);
        record.setClamp(Wire_L1, Clamps(clampsI1));
        record.setClamp(Wire_L2, Clamps(clampsI2));
        record.setClamp(Wire_L3, Clamps(clampsI3));
        record.setClamp(Wire_N, Clamps(clampsN));
        Vtl15CpsGeneral general;
        // Starts at mains 3, so the rows that expect 4, 6 or 7 pass only if the read sets the
        // code.
        prepare(general, 3);
        converter().read(general, record);
        QCOMPARE(int(general.mainsType()), mains);
    }

    void nominalVoltageOfTheMains_data()
    {
        // written is the voltage in the record, codeRead the code in the section after reading it
        // back.
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("transducer");
        QTest::addColumn<float>("written");
        QTest::addColumn<int>("codeRead");
        QTest::newRow("wye N, phase to neutral") << 3 << false << 230.0f << 230;
        // The code 230 means phase to neutral. For a delta the record has 400 phase to phase, and
        // reading must turn that into 230 again.
        QTest::newRow("delta, phase to phase") << 4 << false << 400.0f << 230;
        QTest::newRow("split phase, phase to neutral") << 2 << false << 230.0f << 230;
        // With a transducer the record has its primary, 20000 V. That gives no code, so the 64 of
        // the prepared section stays.
        QTest::newRow("voltage transducer, its primary") << 3 << true << 20000.0f << 64;
    }

    // The record carries the voltage the analyzer records as nominal; read back into a fresh
    // section it gives the code again, unless a transducer is in use (the code stays as it was).
    void nominalVoltageOfTheMains()
    {
        QFETCH(int, mains);
        QFETCH(bool, transducer);
        QFETCH(float, written);
        QFETCH(int, codeRead);
        Vtl15CpsGeneral general;
        prepare(general, quint8(mains));
        general.setNominalVoltage(230);
        if (transducer) {
            general.voltageTransducer().setPrimary(20000.0);
            general.voltageTransducer().setSecondary(100.0);
            general.voltageTransducer().setChecked(true);
        }
        Vtl15CmsR26MeasurementPoint record;
        converter().write(record, general);
        QCOMPARE(record.nominalVoltage(), written);

        Vtl15CpsGeneral back;
        prepare(back, quint8(mains));
        // Makes sure the starting code is not 230; otherwise the rows that expect 230 would pass
        // without a read.
        QCOMPARE(back.nominalVoltageCode(), 64);
        converter().read(back, record);
        QCOMPARE(back.nominalVoltageCode(), codeRead);
        QCOMPARE(back.voltageTransducer().isChecked(), transducer);
    }

    // A mains code with no translation goes out as it is, with a warning, and I2 keeps its clamps
    // because no two-clamp form applies.
    void unknownMainsIsWrittenUnchanged()
    {
        Vtl15CpsGeneral general;
        prepare(general, 13);
        Vtl15CmsR26MeasurementPoint record;
        // Registered before the write that triggers it; the test also fails if the warning does
        // not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid mains type"));
        converter().write(record, general);
        QCOMPARE(int(record.mainsType()), 13);
        QCOMPARE(int(record.clamp(Wire_L2)), 2);
    }

    // The averaging, the norm flag and the other plain fields come back as they were written.
    void roundTripKeepsPlainFields()
    {
        Vtl15CpsGeneral general;
        prepare(general, 3);
        general.setAveragingTime(10);
        // Voltage and current averaging get different values, 4 and 10, so that exchanging them
        // would be noticed.
        general.setVoltageAveragingTime(4);
        general.setCurrentAveragingTime(10);
        general.setNpeVoltageEnabled(true);
        general.setPassivePowerMethod(0);
        general.setNominalVoltage(230);

        Vtl15CmsR26MeasurementPoint record;
        converter().write(record, general);
        QCOMPARE(int(record.averagingTime()), 10);
        QCOMPARE(record.nominalVoltage(), 230.0f);
        QVERIFY(!record.en50160Enabled());

        Vtl15CpsGeneral back;
        // Only the analyzer is set; the other values compared below come from the read or from
        // defaults.
        back.setAnalyzer(&m_analyzer);
        converter().read(back, record);
        QCOMPARE(int(back.averagingTime(0)), 10);
        QCOMPARE(int(back.voltageAveragingTime()), 4);
        QCOMPARE(int(back.currentAveragingTime()), 10);
        QVERIFY(back.isNpeVoltageEnabled());
        QCOMPARE(back.passivePowerMethod(), 0);
        QCOMPARE(back.nominalVoltageCode(), 230);
        QVERIFY(!back.isEn50160());
    }

    // EN 50160 on applies the record's preset, which fixes the averaging at 10 minutes.
    void en50160SetsTenMinuteAveraging()
    {
        Vtl15CpsGeneral general;
        prepare(general, 3);
        // Deliberately not the value of the preset: the record must show 13, so the preset has to
        // win over this setting.
        general.setAveragingTime(2);
        general.setEn50160(true);
        Vtl15CmsR26MeasurementPoint record;
        converter().write(record, general);
        QVERIFY(record.en50160Enabled());
        QCOMPARE(int(record.averagingTime()), 13);
        QVERIFY(record.voltage().group().averages().average());
    }

    void writesTransducers_data() { GeneralTestData::addTransducerRows(); }

    // All four inputs carry the pair; read back, the transducers are in use again.
    void writesTransducers()
    {
        QFETCH(bool, used);
        QFETCH(float, voltagePrimary);
        QFETCH(float, voltageSecondary);
        QFETCH(float, currentPrimary);
        QFETCH(float, currentSecondary);
        Vtl15CpsGeneral general;
        prepare(general, 3);
        GeneralTestData::useTransducers(general, used);

        Vtl15CmsR26MeasurementPoint record;
        converter().write(record, general);
        // The section has one voltage and one current transducer, and write repeats each pair on
        // all four wires. In a pair, first is the primary and second the secondary.
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            QCOMPARE(record.voltageTransducer(wire).first, voltagePrimary);
            QCOMPARE(record.voltageTransducer(wire).second, voltageSecondary);
            QCOMPARE(record.currentTransducer(wire).first, currentPrimary);
            QCOMPARE(record.currentTransducer(wire).second, currentSecondary);
        }

        Vtl15CpsGeneral back;
        prepare(back, 3);
        converter().read(back, record);
        QCOMPARE(back.voltageTransducer().isChecked(), used);
        QCOMPARE(back.currentTransducer().isChecked(), used);
        // The columns are floats and the section returns doubles, so the expected value is
        // widened, which is exact.
        QCOMPARE(back.voltageTransducer().primary(), double(voltagePrimary));
        QCOMPARE(back.currentTransducer().secondary(), double(currentSecondary));
    }

    // A module name the catalogue does not know leaves the section without an analyzer.
    void unknownModuleGivesNoAnalyzer()
    {
        Vtl15CpsGeneral general;
        // An analyzer is set first, so the null pointer afterwards shows that the read removed it.
        general.setAnalyzer(&m_analyzer);
        Vtl15CasR26General(QStringLiteral("OQT-R99"), &m_lookup)
            .read(general, Vtl15CmsR26MeasurementPoint());
        QCOMPARE(general.analyzer(), nullptr);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR26General)
#include "tst_vtl15casr26general.moc"
