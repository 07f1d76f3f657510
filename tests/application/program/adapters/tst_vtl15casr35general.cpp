/*
 * Checks how Vtl15CasR35General carries a point's general settings between a Vtl15CpsGeneral
 * section and an OqtMeterRecordingConfiguration record. Write tests prepare a section and inspect
 * the record; read tests start from a record and inspect the section, often giving it a telltale
 * value first to show whether read replaced or kept it. The converter finds the analyzer by module
 * name through a lookup, which initTestCase must fill before the tests run. Two tests go through
 * both directions, and the last one compares whole records after write, read and write.
 */
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeGeneralAnalyzer.h"
#include "GeneralTestData.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR35General.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CpsGeneral.h"

#include <cmath>

using namespace Vtl15;

namespace {

using Config = OqtMeterRecordingConfiguration;

// Serves both as the key under which the fake analyzer is registered and as the module name that a
// default-built converter is expected to report.
const QString kModule = QStringLiteral("OQT-R35");

// A wye point with a neutral, clamps K12 on the phases and a nominal voltage of 230 V.
Config wyeRecord()
{
    // Base for most read tests, which then change just the fields they are about. N gets no clamps
    // here, so a test that needs an N current has to set them itself.
    Config record;
    record.setMainsType(Mains_WyeN);
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3})
        record.setClamps(wire, Clamps_K12);
    record.setNominalVoltage(230.0f);
    return record;
}

} // namespace

class TstVtl15CasR35General : public QObject
{
    Q_OBJECT

private:
    FakeGeneralAnalyzer m_analyzer;
    FakeAnalyzerLookup m_lookup;

    // Builds a new converter for each call. A test that writes and then reads therefore shares no
    // converter object between the two steps, and the values have to travel through the record.
    Vtl15CasR35General converter() const { return Vtl15CasR35General(kModule, &m_lookup); }

    // Adds the shared fake analyzer to the common preparation. The three numbers are codes of the
    // same type, so the compiler does not notice a swap: the order is frequency, clamps, mains.
    void prepare(Vtl15CpsGeneral& general, quint8 frequency, quint8 clamps, quint8 mains)
    {
        GeneralTestData::prepare(general, &m_analyzer, frequency, clamps, mains);
    }

private slots:
    // Qt Test runs this once, before the first test. Without the entry the lookup would not know
    // the module, and read would leave the section without an analyzer.
    void initTestCase() { m_lookup.analyzers.insert(kModule, &m_analyzer); }

    void writesMainsAndClamps_data() { GeneralTestData::addMainsAndClampsRows(2, true); }

    // Written, then read back into a fresh section: the Aron codes and the N current survive.
    void writesMainsAndClamps()
    {
        QFETCH(int, mains);
        QFETCH(bool, nCurrent);
        QFETCH(bool, nCalculated);
        QFETCH(int, recordMains);
        QFETCH(int, clampsI2);
        QFETCH(int, clampsN);
        Vtl15CpsGeneral general;
        prepare(general, 0, 2, quint8(mains));
        general.setNCurrentEnabled(nCurrent);
        general.setNCurrentCalculationEnabled(nCalculated);

        Config record;
        converter().write(record, general);
        QCOMPARE(int(record.mainsType()), recordMains);
        QCOMPARE(int(record.clamps(Wire_L1)), 2);
        // I2 has its own expected value because a free I2 is what lets read recognise the Aron
        // form: mains 4 or 5 in the record becomes 6 or 7 only if I2 has no clamps.
        QCOMPARE(int(record.clamps(Wire_L2)), clampsI2);
        QCOMPARE(int(record.clamps(Wire_L3)), 2);
        QCOMPARE(int(record.clamps(Wire_N)), clampsN);

        // A new section holds none of the prepared settings, so a match below shows that read took
        // the value from the record or that it is the section's default.
        Vtl15CpsGeneral back;
        QCOMPARE(converter().read(back, record, QStringLiteral("1.40")), Status_Ok);
        QCOMPARE(int(back.mainsType()), mains);
        QCOMPARE(int(back.clampsType()), 2);
        QCOMPARE(back.isNCurrentEnabled(), nCurrent);
        QCOMPARE(back.isNCurrentCalculationEnabled(), nCalculated);
    }

    // Code 13 is not a known mains type. It is logged and still passed on as it is, and I2 keeps
    // its clamps, so an unknown code is not treated as an Aron form.
    void unknownMainsIsWrittenUnchanged()
    {
        Vtl15CpsGeneral general;
        prepare(general, 0, 2, 13);
        Config record;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid mains type"));
        converter().write(record, general);
        QCOMPARE(int(record.mainsType()), 13);
        QCOMPARE(int(record.clamps(Wire_L2)), 2);
    }

    // The record has no separate mark for the Aron form; read derives it from the mains type and
    // the four clamps. Starting from the first row (mains 4, clamps 2/0/2/0, result 6), the delta
    // rows after it change the clamps and must all fall back to 4.
    void readsAronOnlyWithTwoClampsAndNoN_data()
    {
        QTest::addColumn<int>("recordMains");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("clampsI1");
        QTest::addColumn<int>("clampsI2");
        QTest::addColumn<int>("clampsI3");
        QTest::addColumn<int>("clampsN");
        QTest::addColumn<int>("mains");
        QTest::newRow("delta, I2 free") << 4 << 0 << 2 << 0 << 2 << 0 << 6;
        QTest::newRow("wye, I2 free") << 5 << 0 << 2 << 0 << 2 << 0 << 7;
        // The clamps match the Aron pattern, but only mains 4 and 5 have an Aron counterpart in
        // this table, so 12 stays 12.
        QTest::newRow("2PT stays") << 12 << 0 << 2 << 0 << 2 << 0 << 12;
        QTest::newRow("delta, three clamps") << 4 << 0 << 2 << 2 << 2 << 0 << 4;
        QTest::newRow("delta, N connected") << 4 << 0 << 2 << 0 << 2 << 2 << 4;
        QTest::newRow("delta, I3 free") << 4 << 0 << 2 << 0 << 0 << 0 << 4;
        QTest::newRow("delta, no clamps") << 4 << 0 << 0 << 0 << 0 << 0 << 4;
        // At frequency code 2, which is DC, wye with neutral (3) is read as 1, while split phase
        // (2) in the next row keeps its code.
        QTest::newRow("wye N at DC") << 3 << 2 << 5 << 5 << 5 << 0 << 1;
        QTest::newRow("split phase at DC") << 2 << 2 << 5 << 5 << 5 << 0 << 2;
    }

    // The Aron form needs I1 and I3 connected and both I2 and N free; DC leaves a neutral system.
    void readsAronOnlyWithTwoClampsAndNoN()
    {
        QFETCH(int, recordMains);
        QFETCH(int, frequency);
        QFETCH(int, clampsI1);
        QFETCH(int, clampsI2);
        QFETCH(int, clampsI3);
        QFETCH(int, clampsN);
        QFETCH(int, mains);
        Config record = wyeRecord();
        record.setMainsType(Mains(recordMains));
        record.setNominalFrequency(Frequency(frequency));
        record.setClamps(Wire_L1, Clamps(clampsI1));
        record.setClamps(Wire_L2, Clamps(clampsI2));
        record.setClamps(Wire_L3, Clamps(clampsI3));
        record.setClamps(Wire_N, Clamps(clampsN));
        record.setNominalVoltage(frequency == 2 ? 220.0f : 400.0f);
        Vtl15CpsGeneral general;
        converter().read(general, record, QString());
        QCOMPARE(int(general.mainsType()), mains);
    }

    // The section holds the code 230 in every row; what differs is the voltage the record must
    // receive for it. The clamps and primary columns show what is left of settings that the chosen
    // frequency does not allow.
    void writesNominalVoltageAndClamps_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<bool>("transducer");
        QTest::addColumn<float>("nominal");
        QTest::addColumn<int>("clamps");
        QTest::addColumn<float>("voltagePrimary");
        QTest::newRow("wye N: phase to neutral") << 3 << 0 << false << 230.0f << 2 << 100.0f;
        QTest::newRow("split phase: phase to neutral") << 2 << 0 << false << 230.0f << 2 << 100.0f;
        // Code 230 means phase to neutral. For delta the record takes the phase-to-phase value of
        // the same system, 400, and reading 400 with delta gives code 230 again.
        QTest::newRow("delta: phase to phase") << 4 << 0 << false << 400.0f << 2 << 100.0f;
        // With a transducer in use the code 230 is not written at all: the nominal voltage becomes
        // the transducer's primary, 20000.
        QTest::newRow("transducer: its primary") << 3 << 0 << true << 20000.0f << 2 << 20000.0f;
        // Clamps 2 are not offered at DC, and a transducer cannot be used there.
        QTest::newRow("DC: no clamps, no transducer") << 3 << 2 << true << 230.0f << 0 << 100.0f;
    }

    void writesNominalVoltageAndClamps()
    {
        QFETCH(int, mains);
        QFETCH(int, frequency);
        QFETCH(bool, transducer);
        QFETCH(float, nominal);
        QFETCH(int, clamps);
        QFETCH(float, voltagePrimary);
        Vtl15CpsGeneral general;
        prepare(general, 0, 2, quint8(mains));
        general.setNominalVoltage(230);
        GeneralTestData::useTransducers(general, transducer);
        // Set last on purpose of the DC row: clamps 2 and the transducer are chosen while the
        // frequency code is still 0, so the row covers a section that already holds both when it
        // changes to DC.
        general.setNominalFrequency(quint8(frequency));

        Config record;
        converter().write(record, general);
        QCOMPARE(record.nominalVoltage(), nominal);
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3})
            QCOMPARE(int(record.clamps(wire)), clamps);
        // One voltage channel is enough here; writesTransducers compares all four.
        QCOMPARE(record.transducer(Config::ValueKind_Voltage, Wire_PE).primary(), voltagePrimary);
    }

    // The averaging times go out as the section uses them, the norm mode as it is to be sent, and
    // a minimum current without a value for the clamps as no threshold.
    void writesEffectiveAveragingNormModeAndZeroing()
    {
        Vtl15CpsGeneral general;
        prepare(general, 0, 2, 3);
        general.setAveragingTime(10);
        // The section does not use 13 beside a general time of 10, so the record must get 10 for
        // voltage as well. Codes that are usable, such as 4 for voltage in the round trip, go out
        // unchanged.
        general.setVoltageAveragingTime(13);
        general.setEn50160(true);
        general.minimumCurrent().setChecked(true);
        // The value belongs to clamps 5, but the section was prepared with clamps 2. Zeroing is
        // therefore enabled while no threshold exists for the clamps in use, and the record gets
        // NaN.
        general.minimumCurrent().setValue(5, 0.5);

        Config record;
        converter().write(record, general);
        QCOMPARE(int(record.averagingTime(Config::ValueKind_General)), 10);
        QCOMPARE(int(record.averagingTime(Config::ValueKind_Voltage)), 10);
        QCOMPARE(int(record.configurationFlags().en50160()),
                 int(RegistrationStandardMode::EN50160));
        QVERIFY(record.currentZeroing().enabled());
        // NaN is not equal to itself under ==, so the missing threshold is tested with isnan.
        QVERIFY(std::isnan(record.currentZeroing().threshold()));
    }

    // In the code column 230 means that the voltage was recognised, and 120 that it was refused
    // and the section kept its earlier code. The same number can be right for one mains type and
    // wrong for another: 400 fits delta, yet 380 does not fit wye N.
    void readsNominalVoltageOfMains_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<float>("nominal");
        QTest::addColumn<int>("code");
        QTest::newRow("wye N 230 V") << 3 << 230.0f << 230;
        QTest::newRow("delta 400 V phase to phase") << 4 << 400.0f << 230;
        QTest::newRow("wye N 380 V is no code") << 3 << 380.0f << 120;
        // Half a volt off is already refused, so the value is neither rounded nor cut to the
        // nearest code.
        QTest::newRow("230.5 V is no code") << 3 << 230.5f << 120;
        QTest::newRow("no nominal voltage") << 3 << std::nanf("") << 120;
    }

    // Without a transducer the record's nominal voltage picks the code, exactly; a value that is
    // no code is logged and keeps the code the section had.
    void readsNominalVoltageOfMains()
    {
        QFETCH(int, mains);
        QFETCH(float, nominal);
        QFETCH(int, code);
        Config record = wyeRecord();
        record.setMainsType(Mains(mains));
        record.setNominalVoltage(nominal);
        Vtl15CpsGeneral general;
        general.setNominalVoltage(120);
        // Here 120 stands for a refused voltage, so a warning is expected. A new row with a
        // voltage that really maps to code 120 would fail, because the registered message would
        // never arrive.
        if (code == 120)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^invalid nominal voltage value"));
        converter().read(general, record, QString());
        QCOMPARE(general.nominalVoltageCode(), code);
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
        prepare(general, 0, 2, 3);
        GeneralTestData::useTransducers(general, used);

        Config record;
        converter().write(record, general);
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_PE}) {
            const Vtl15CmsR35Transducer t = record.transducer(Config::ValueKind_Voltage, wire);
            QCOMPARE(t.primary(), voltagePrimary);
            QCOMPARE(t.secondary(), voltageSecondary);
        }
        // The fourth current channel is N, whereas the fourth voltage channel above is PE. Using
        // one list of wires for both loops would check the wrong channel.
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            const Vtl15CmsR35Transducer t = record.transducer(Config::ValueKind_Current, wire);
            QCOMPARE(t.primary(), currentPrimary);
            QCOMPARE(t.secondary(), currentSecondary);
        }
    }

    // Two results are tracked apart: whether the transducer counts as used, and whether the
    // nominal voltage comes from the record. They are not simple opposites, as the DC row has
    // neither.
    void readsVoltageTransducer_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<float>("primary");
        QTest::addColumn<float>("secondary");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("nominalFromRecord");
        QTest::newRow("100/100 is no transducer") << 0 << 100.0f << 100.0f << false << true;
        QTest::newRow("20000/100 is a transducer") << 0 << 20000.0f << 100.0f << true << false;
        // The ratio of 200 still keeps the record's nominal voltage from being read, although at
        // DC the transducer itself ends up unchecked.
        QTest::newRow("DC cannot use one") << 2 << 20000.0f << 100.0f << false << false;
        QTest::newRow("no ratings is no transducer")
            << 0 << std::nanf("") << std::nanf("") << false << true;
    }

    // Equal ratings take the nominal voltage from the record; a ratio keeps the section's code.
    // The ratings are stored either way.
    void readsVoltageTransducer()
    {
        QFETCH(int, frequency);
        QFETCH(float, primary);
        QFETCH(float, secondary);
        QFETCH(bool, checked);
        QFETCH(bool, nominalFromRecord);
        Config record = wyeRecord();
        record.setNominalFrequency(Frequency(frequency));
        // Only L1 receives the ratings, so this channel alone must be enough for read to fill the
        // section's voltage transducer.
        record.setTransducer(Config::ValueKind_Voltage, Wire_L1,
                             Vtl15CmsR35Transducer(primary, secondary));

        Vtl15CpsGeneral general;
        general.setNominalVoltage(120);
        converter().read(general, record, QString());
        // The code must be 230, taken from the record, or 120, kept from the section. Testing both
        // sides rules out a third value.
        QCOMPARE(general.nominalVoltageCode() == 230, nominalFromRecord);
        QCOMPARE(general.nominalVoltageCode() == 120, !nominalFromRecord);
        QCOMPARE(general.voltageTransducer().isChecked(), checked);
        QCOMPARE(general.voltageTransducer().primary(), double(primary));
        QCOMPARE(general.voltageTransducer().secondary(), double(secondary));
    }

    // A control signal counts as enabled when its group records events, a maximum or an average.
    // Instantaneous recording alone does not count, which the last row pins down.
    void readsControlSignalsAndMinimumCurrent_data()
    {
        QTest::addColumn<bool>("events");
        QTest::addColumn<bool>("maximum");
        QTest::addColumn<bool>("average");
        QTest::addColumn<bool>("instantaneous");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing recorded") << false << false << false << false << false;
        QTest::newRow("events") << true << false << false << false << true;
        QTest::newRow("maximum") << false << true << false << false << true;
        QTest::newRow("average") << false << false << true << false << true;
        QTest::newRow("instantaneous only") << false << false << false << true << false;
    }

    void readsControlSignalsAndMinimumCurrent()
    {
        QFETCH(bool, events);
        QFETCH(bool, maximum);
        QFETCH(bool, average);
        QFETCH(bool, instantaneous);
        QFETCH(bool, enabled);
        Config record = wyeRecord();
        // Both groups get the same settings, so one expected value serves UR1 and UR2. The casts
        // make the list plain ints, as its element type is deduced from the entries.
        for (int id : {int(Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1),
                       int(Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2)}) {
            Vtl15CmsR35ParameterConfig config;
            config.setRegisterEvents(events);
            config.setRegisterMaximum(maximum);
            config.setRegisterAverage(average);
            config.setRegisterInstantaneous(instantaneous);
            record.groups().group(id)->setParameterConfig(config);
        }
        record.setCurrentZeroing(Vtl15CmsR35CurrentZeroing(true, 0.25f));

        Vtl15CpsGeneral general;
        converter().read(general, record, QString());
        QCOMPARE(general.isControlSignalUR1Enabled(), enabled);
        QCOMPARE(general.isControlSignalUR2Enabled(), enabled);
        QVERIFY(general.minimumCurrent().isChecked());
        // The record holds one threshold without naming clamps; read files it under the record's
        // own clamps, here K12. 0.25 is exact in float and double, so the conversion cannot
        // disturb the comparison.
        QCOMPARE(general.minimumCurrent().value(Clamps_K12), 0.25);
    }

    // A record without control-signal groups ends the read there: the minimum current stays.
    void missingControlSignalGroupEndsRead()
    {
        // Shows the order of work inside read: the mains type comes before the control-signal
        // groups and is taken over, while the minimum current comes after them and is never
        // reached.
        Config record = recordWithoutGroups();
        QCOMPARE(record.groups().groupCount(), 0);
        record.setMainsType(Mains_WyeN);
        record.setClamps(Wire_L1, Clamps_K12);
        record.setNominalVoltage(230.0f);
        record.setCurrentZeroing(Vtl15CmsR35CurrentZeroing(true, 0.25f));
        Vtl15CpsGeneral general;
        // Switched on beforehand, so that the check below can tell a flag left alone from one that
        // read cleared.
        general.setControlSignalUR2Enabled(true);

        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QCOMPARE(converter().read(general, record, QStringLiteral("1.40")), Status_NotFound);
        QCOMPARE(int(general.mainsType()), 3);
        QVERIFY(general.isControlSignalUR2Enabled());
        QVERIFY(!general.minimumCurrent().isUsed());
        QVERIFY(std::isnan(general.minimumCurrent().value(Clamps_K12)));
    }

    // In the unknown row only the analyzer result differs. Firmware version and norm mode must
    // arrive in both rows, so read does not stop when the lookup finds nothing.
    void readSetsAnalyzerByModuleName_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("found");
        QTest::newRow("known") << kModule << true;
        QTest::newRow("unknown") << QStringLiteral("OQT-R99") << false;
    }

    void readSetsAnalyzerByModuleName()
    {
        QFETCH(QString, module);
        QFETCH(bool, found);
        Config record = wyeRecord();
        Vtl15CmsR35ConfigurationFlags flags;
        flags.setEn50160(RegistrationStandardMode::Polish);
        record.setConfigurationFlags(flags);
        Vtl15CpsGeneral general;
        // The section starts with an analyzer, so the unknown module proves that read removes the
        // old one instead of leaving it in place.
        general.setAnalyzer(&m_analyzer);
        Vtl15CasR35General(module, &m_lookup).read(general, record, QStringLiteral("1.52"));
        QCOMPARE(general.analyzer(), found ? &m_analyzer : nullptr);
        QCOMPARE(general.firmwareVersion(), QStringLiteral("1.52"));
        // The exact mode from the record stays available beside the yes/no answer below, for which
        // the Polish variant also counts as EN 50160.
        QCOMPARE(general.registrationModeRead(), int(RegistrationStandardMode::Polish));
        QVERIFY(general.isEn50160());
        QVERIFY(general.dataLayoutFlag());
    }

    // A default-built converter has a module name but finds no analyzer. Read must then clear the
    // one the section already had, as it does for an unknown module.
    void withoutLookupTheSectionHoldsNoAnalyzer()
    {
        Vtl15CpsGeneral general;
        general.setAnalyzer(&m_analyzer);
        Vtl15CasR35General().read(general, wyeRecord(), QString());
        QCOMPARE(general.analyzer(), nullptr);
        QCOMPARE(Vtl15CasR35General().moduleName(), kModule);
    }

    // Every value the converter carries survives write, read, write.
    void roundTripKeepsEveryValue()
    {
        Vtl15CpsGeneral general;
        prepare(general, 1, 5, 3);
        general.setAveragingTime(10);
        general.setVoltageAveragingTime(4);
        general.setCurrentAveragingTime(3);
        general.setNominalVoltage(230);
        general.setNpeVoltageEnabled(true);
        general.setNCurrentEnabled(true);
        general.setPassivePowerMethod(0);
        general.currentTransducer().setPrimary(1000.0);
        general.currentTransducer().setSecondary(5.0);
        general.currentTransducer().setChecked(true);
        general.minimumCurrent().setChecked(true);
        general.minimumCurrent().setValue(5, 0.5);

        // Both compared records start as copies of this base, so fields the converter does not
        // write are the same in each and cannot cause a difference. The base has to be complete
        // before the first copy is made.
        Config base;
        base.setStartMode(StartMode_Threshold);
        base.setHarmonics(Harmonics_40);
        // The RVC group compares its thresholds plainly, so unset (NaN) ones never match.
        auto* rvc = base.groups().groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
        rvc->setFirstValue(1.0f);
        rvc->setSecondValue(2.0f);
        Config first = base;
        converter().write(first, general);
        QCOMPARE(int(first.nominalFrequency()), 1);
        QCOMPARE(int(first.averagingTime(Config::ValueKind_General)), 10);
        QCOMPARE(int(first.averagingTime(Config::ValueKind_Voltage)), 4);
        QCOMPARE(int(first.averagingTime(Config::ValueKind_Current)), 3);
        QCOMPARE(first.nominalVoltage(), 230.0f);
        QVERIFY(first.configurationFlags().aggregateNpe());
        QCOMPARE(first.configurationFlags().methodPower(), 0);
        // The threshold is 0.5 this time because the value set for clamps 5 matches the clamps the
        // section was prepared with.
        QCOMPARE(first.currentZeroing(), Vtl15CmsR35CurrentZeroing(true, 0.5f));

        Vtl15CpsGeneral back;
        converter().read(back, first, QStringLiteral("1.40"));
        // Start mode and harmonics were put into the base record, not into the section, so they
        // must still be there after write for read to find them.
        QCOMPARE(int(back.startMode()), int(StartMode_Threshold));
        QCOMPARE(back.harmonicsOrder(), 40);
        QCOMPARE(back.nominalVoltageCode(), 230);
        QVERIFY(back.currentTransducer().isChecked());
        QCOMPARE(back.currentTransducer().primary(), 1000.0);

        // Starts from the base and not from first. A value lost by read or by the second write
        // would otherwise still be present from the first write and go unnoticed.
        Config second = base;
        converter().write(second, back);
        QCOMPARE(second, first);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR35General)
#include "tst_vtl15casr35general.moc"
