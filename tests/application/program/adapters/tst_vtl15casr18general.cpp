// The R18 general converter: mains systems and clamps, transducers, and the settings the R18
// has not (N-PE voltage, calculated N current, control signals, minimum current).

#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeGeneralAnalyzer.h"
#include "GeneralTestData.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR18General.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QRegularExpression>

using namespace Vtl15;

namespace {

using Config = OqtMeterRecordingConfiguration;

const QString kModule = QStringLiteral("OQT-R18");

} // namespace

class TstVtl15CasR18General : public QObject
{
    Q_OBJECT

private:
    FakeGeneralAnalyzer m_analyzer;
    FakeAnalyzerLookup m_lookup;

    Vtl15CasR18General converter() const { return Vtl15CasR18General(&m_lookup); }

    void prepare(Vtl15CpsGeneral& general, quint8 clamps, quint8 mains)
    {
        GeneralTestData::prepare(general, &m_analyzer, 0, clamps, mains);
    }

private slots:
    void initTestCase()
    {
        m_analyzer.clamps = {{0, {0, 1, 2, 3, 5}}, {1, {0, 1, 2, 3, 5}}, {2, {0, 5}}};
        m_lookup.analyzers.insert(kModule, &m_analyzer);
    }

    void writesMainsAndClamps_data() { GeneralTestData::addMainsAndClampsRows(3, false); }

    // Written, then read back into a fresh section: the Aron codes and the N current survive.
    void writesMainsAndClamps()
    {
        QFETCH(int, mains);
        QFETCH(bool, nCurrent);
        QFETCH(int, recordMains);
        QFETCH(int, clampsI2);
        QFETCH(int, clampsN);
        Vtl15CpsGeneral general;
        prepare(general, 3, quint8(mains));
        general.setNCurrentEnabled(nCurrent);
        // The R18 has no calculated N current: the choice does not reach the record.
        general.setNCurrentCalculationEnabled(true);

        Config record;
        converter().write(record, general);
        QCOMPARE(int(record.mainsType()), recordMains);
        QCOMPARE(int(record.clamps(Wire_L1)), 3);
        QCOMPARE(int(record.clamps(Wire_L2)), clampsI2);
        QCOMPARE(int(record.clamps(Wire_L3)), 3);
        QCOMPARE(int(record.clamps(Wire_N)), clampsN);

        Vtl15CpsGeneral back;
        converter().read(back, record, QStringLiteral("1.10"));
        QCOMPARE(int(back.mainsType()), mains);
        QCOMPARE(int(back.clampsType()), 3);
        QCOMPARE(back.isNCurrentEnabled(), nCurrent);
    }

    // A two-clamp record read into a fresh section (no clamps stored yet) of an analyzer that
    // offers no "no clamps" choice, as the R18 offers none (its clamps 1, 9, 8, 2, 3, 4 and 5):
    // the section takes the record's clamps before its frequency and start mode fit the mains
    // system to them, so the Aron form survives and goes back as it came.
    void twoClampRecordKeepsItsAronFormInAFreshSection_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("recordMains");
        QTest::addColumn<int>("mains");
        QTest::newRow("delta, 50 Hz") << 0 << 4 << 6;
        QTest::newRow("wye, 50 Hz") << 0 << 5 << 7;
        QTest::newRow("wye, 60 Hz") << 1 << 5 << 7;
        QTest::newRow("two voltage transformers") << 0 << 12 << 12;
    }

    void twoClampRecordKeepsItsAronFormInAFreshSection()
    {
        QFETCH(int, frequency);
        QFETCH(int, recordMains);
        QFETCH(int, mains);
        FakeGeneralAnalyzer r18;
        r18.clamps = {{0, {1, 9, 8, 2, 3, 4, 5}}, {1, {1, 9, 8, 2, 3, 4, 5}}};
        FakeAnalyzerLookup lookup;
        lookup.analyzers.insert(kModule, &r18);

        Config record;
        record.setMainsType(Mains(recordMains));
        record.setNominalFrequency(Frequency(frequency));
        record.setNominalVoltage(230.0f);
        record.setClamps(Wire_L1, Clamps(3));
        record.setClamps(Wire_L2, Clamps_None);
        record.setClamps(Wire_L3, Clamps(3));
        record.setClamps(Wire_N, Clamps_None);

        Vtl15CpsGeneral general;
        Vtl15CasR18General(&lookup).read(general, record, QStringLiteral("1.10"));
        QCOMPARE(int(general.mainsType()), mains);
        QCOMPARE(int(general.clampsType()), 3);

        Config sent;
        Vtl15CasR18General(&lookup).write(sent, general);
        QCOMPARE(int(sent.mainsType()), recordMains);
        QCOMPARE(int(sent.clamps(Wire_L2)), int(Clamps_None));
    }

    // Without clamps on L1 the record is no two-clamp record: delta stays delta.
    void noClampsOnL1KeepsDelta()
    {
        Config record;
        record.setMainsType(Mains_Delta);
        record.setNominalVoltage(230.0f);
        record.setClamps(Wire_L3, Clamps(3));
        Vtl15CpsGeneral general;
        general.setAnalyzer(&m_analyzer);
        converter().read(general, record, QStringLiteral("1.10"));
        QCOMPARE(int(general.mainsType()), 4);
    }

    // Only a record with clamps on L1 and L3 and none on L2 and N was recorded with two
    // clamps; lacking any one of the four conditions it keeps its three-clamp code.
    void twoClampFormNeedsAllFourClampConditions_data()
    {
        QTest::addColumn<int>("recordMains");
        QTest::addColumn<int>("l1");
        QTest::addColumn<int>("l2");
        QTest::addColumn<int>("l3");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("mains");
        QTest::newRow("wye, two clamps") << 5 << 3 << 0 << 3 << 0 << 7;
        QTest::newRow("delta, clamps on N") << 4 << 3 << 0 << 3 << 3 << 4;
        QTest::newRow("delta, clamps on L2") << 4 << 3 << 3 << 3 << 0 << 4;
        QTest::newRow("wye, no clamps on L3") << 5 << 3 << 0 << 0 << 0 << 5;
    }

    void twoClampFormNeedsAllFourClampConditions()
    {
        QFETCH(int, recordMains);
        QFETCH(int, l1);
        QFETCH(int, l2);
        QFETCH(int, l3);
        QFETCH(int, n);
        QFETCH(int, mains);
        Config record;
        record.setMainsType(Mains(recordMains));
        record.setNominalVoltage(230.0f);
        record.setClamps(Wire_L1, Clamps(l1));
        record.setClamps(Wire_L2, Clamps(l2));
        record.setClamps(Wire_L3, Clamps(l3));
        record.setClamps(Wire_N, Clamps(n));
        Vtl15CpsGeneral general;
        general.setAnalyzer(&m_analyzer);
        converter().read(general, record, QStringLiteral("1.10"));
        QCOMPARE(int(general.mainsType()), mains);
    }

    void unknownMainsIsWrittenUnchanged()
    {
        Vtl15CpsGeneral general;
        prepare(general, 3, 13);
        Config record;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid mains type"));
        converter().write(record, general);
        QCOMPARE(int(record.mainsType()), 13);
        QCOMPARE(int(record.clamps(Wire_L2)), 3);
    }

    void writesTransducers_data() { GeneralTestData::addTransducerRows(); }

    // Every voltage channel (L1, L2, L3, N-PE) and every current channel carries the pair.
    void writesTransducers()
    {
        QFETCH(bool, used);
        QFETCH(float, voltagePrimary);
        QFETCH(float, voltageSecondary);
        QFETCH(float, currentPrimary);
        QFETCH(float, currentSecondary);
        Vtl15CpsGeneral general;
        prepare(general, 3, 3);
        GeneralTestData::useTransducers(general, used);

        Config record;
        converter().write(record, general);
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_PE}) {
            const Vtl15CmsR35Transducer t = record.transducer(Config::ValueKind_Voltage, wire);
            QCOMPARE(t.primary(), voltagePrimary);
            QCOMPARE(t.secondary(), voltageSecondary);
        }
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            const Vtl15CmsR35Transducer t = record.transducer(Config::ValueKind_Current, wire);
            QCOMPARE(t.primary(), currentPrimary);
            QCOMPARE(t.secondary(), currentSecondary);
        }
    }

    // 100/100 is no transducer: the nominal voltage comes from the record.
    void readsVoltageTransducer_data()
    {
        QTest::addColumn<float>("primary");
        QTest::addColumn<float>("secondary");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("nominalCode");
        QTest::newRow("100/100 is no transducer") << 100.0f << 100.0f << false << 230;
        QTest::newRow("20000/100 is a transducer") << 20000.0f << 100.0f << true << 120;
    }

    void readsVoltageTransducer()
    {
        QFETCH(float, primary);
        QFETCH(float, secondary);
        QFETCH(bool, checked);
        QFETCH(int, nominalCode);
        Config record;
        record.setMainsType(Mains_WyeN);
        record.setNominalVoltage(230.0f);
        record.setTransducer(Config::ValueKind_Voltage, Wire_L1,
                             Vtl15CmsR35Transducer(primary, secondary));
        Vtl15CpsGeneral general;
        general.setNominalVoltage(120);
        converter().read(general, record, QString());
        QCOMPARE(general.nominalVoltageCode(), nominalCode);
        QCOMPARE(general.voltageTransducer().isChecked(), checked);
        QCOMPARE(general.voltageTransducer().primary(), double(primary));
        QCOMPARE(general.voltageTransducer().secondary(), double(secondary));
    }

    // The three averaging times keep their kinds (0 general, 1 voltage, 2 current) both ways.
    void averagingTimesKeepTheirKinds()
    {
        Vtl15CpsGeneral general;
        GeneralTestData::prepareWyeAwayFromDefaults(general, &m_analyzer);
        Config record;
        converter().write(record, general);
        QCOMPARE(int(record.averagingTime(Config::ValueKind_General)), int(Averaging_1min));
        QCOMPARE(int(record.averagingTime(Config::ValueKind_Voltage)), int(Averaging_200ms));
        QCOMPARE(int(record.averagingTime(Config::ValueKind_Current)), int(Averaging_1s));

        Vtl15CpsGeneral back;
        back.setAnalyzer(&m_analyzer);
        converter().read(back, record, QStringLiteral("1.10"));
        QCOMPARE(int(back.averagingTime(0)), int(Averaging_1min));
        QCOMPARE(int(back.voltageAveragingTime()), int(Averaging_200ms));
        QCOMPARE(int(back.currentAveragingTime()), int(Averaging_1s));
    }

    // The record's registration mode is kept as read, and any mode but 0 means EN 50160; a
    // current transducer is in use where its ratings differ.
    void readsModeAndCurrentTransducer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<float>("primary");
        QTest::addColumn<float>("secondary");
        QTest::addColumn<bool>("checked");
        QTest::newRow("mode 0, 1/1") << 0 << false << 1.0f << 1.0f << false;
        QTest::newRow("mode 1, 1000/5") << 1 << true << 1000.0f << 5.0f << true;
        QTest::newRow("mode 2, 5/5") << 2 << true << 5.0f << 5.0f << false;
    }

    void readsModeAndCurrentTransducer()
    {
        QFETCH(int, mode);
        QFETCH(bool, en50160);
        QFETCH(float, primary);
        QFETCH(float, secondary);
        QFETCH(bool, checked);
        Config record;
        record.setMainsType(Mains_WyeN);
        record.setNominalVoltage(230.0f);
        record.configurationFlags().setEn50160(RegistrationStandardMode(mode));
        record.setTransducer(Config::ValueKind_Current, Wire_L1,
                             Vtl15CmsR35Transducer(primary, secondary));
        Vtl15CpsGeneral general;
        general.setAnalyzer(&m_analyzer);
        general.setEn50160(!en50160);
        converter().read(general, record, QStringLiteral("1.10"));
        QCOMPARE(general.registrationModeRead(), mode);
        QCOMPARE(general.isEn50160(), en50160);
        QCOMPARE(general.currentTransducer().isChecked(), checked);
        QCOMPARE(general.currentTransducer().primary(), double(primary));
        QCOMPARE(general.currentTransducer().secondary(), double(secondary));
    }

    // What the R18 has not is neither written nor read; the norm mode and the power method are.
    void settingsTheR18HasNotStay()
    {
        Vtl15CpsGeneral general;
        prepare(general, 3, 3);
        general.setNpeVoltageEnabled(true);
        general.setPassivePowerMethod(1);
        Config record;
        record.configurationFlags().setAggregateNpe(false);
        record.setCurrentZeroing(Vtl15CmsR35CurrentZeroing(true, 0.5f));
        record.setStartMode(StartMode(2));
        converter().write(record, general);
        QVERIFY(!record.configurationFlags().aggregateNpe());
        QVERIFY(record.currentZeroing().enabled());
        QCOMPARE(record.currentZeroing().threshold(), 0.5f);
        QCOMPARE(int(record.startMode()), 2);
        QCOMPARE(record.configurationFlags().methodPower(), 1);

        record.configurationFlags().setAggregateNpe(true);
        record.setClamps(Wire_N, Clamps(255));
        Vtl15CpsGeneral back;
        back.setControlSignalUR1Enabled(true);
        back.setDataLayoutFlag(false);
        converter().read(back, record, QStringLiteral("1.10"));
        QCOMPARE(back.firmwareVersion(), QStringLiteral("1.10"));
        QVERIFY(!back.isNpeVoltageEnabled());
        QVERIFY(!back.isNCurrentCalculationEnabled());
        QVERIFY(back.isControlSignalUR1Enabled());
        QVERIFY(!back.dataLayoutFlag());
        QVERIFY(!back.minimumCurrent().isChecked());
        QCOMPARE(back.passivePowerMethod(), 1);
    }

    void readSetsTheR18Analyzer_data()
    {
        QTest::addColumn<bool>("withLookup");
        QTest::newRow("lookup knows the R18") << true;
        QTest::newRow("no lookup") << false;
    }

    void readSetsTheR18Analyzer()
    {
        QFETCH(bool, withLookup);
        Config record;
        record.setMainsType(Mains_WyeN);
        record.setNominalVoltage(230.0f);
        Vtl15CpsGeneral general;
        Vtl15CasR18General(withLookup ? &m_lookup : nullptr).read(general, record, QString());
        QCOMPARE(general.analyzer() == &m_analyzer, withLookup);
    }

    // A converter made for the R18's simulator names the simulator, the model the settings came
    // from and go back to.
    void readSetsTheModelItWasMadeFor()
    {
        FakeGeneralAnalyzer simulator;
        FakeAnalyzerLookup lookup;
        lookup.analyzers.insert(kModule, &m_analyzer);
        lookup.analyzers.insert(QStringLiteral("OQT-R18P"), &simulator);
        Config record;
        record.setMainsType(Mains_WyeN);
        record.setNominalVoltage(230.0f);
        Vtl15CpsGeneral general;
        Vtl15CasR18General(QStringLiteral("OQT-R18P"), &lookup).read(general, record, QString());
        QCOMPARE(general.analyzer(), &simulator);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18General)
#include "tst_vtl15casr18general.moc"
