/*
 * Checks how the additional settings of a document section are converted to and from a recording
 * configuration: THD method, start mode, point name, hysteresis, control-signal frequencies and
 * transients sampling. Tests fill one side, run a converter and compare the other, with
 * Vtl15CpsGeneral deciding which control signals are recorded. The R43 and HQZ-R57 converters run
 * through the same transients tests, since both must use the same code mapping. Records without
 * groups show how far a conversion gets before a missing group stops it.
 */
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasHQZR57Additional.h"
#include "Vtl15CasR35Additional.h"
#include "Vtl15CasR43Additional.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGeneral.h"

#include <memory>

using namespace Vtl15;

namespace {

using Config = OqtMeterRecordingConfiguration;
using C = Vtl15CmsR35Consts;

// The group is dereferenced without a check, so the record must hold it. The reference points into
// the record and is valid only as long as the record lives.
const Vtl15CmsR35GroupControlSignal& signalGroup(const Config& record, int id)
{
    return *record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(id);
}

// Hands out the group for writing, under the same conditions as signalGroup(): the group must
// exist and the record must outlive the reference.
Vtl15CmsR35GroupTransients& transients(Config& record)
{
    return *record.groups().groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients);
}

// The transients converter of a model: the R43's or the HQZ-R57's.
std::unique_ptr<Vtl15CasR35Additional> transientsConverter(bool hqz)
{
    // Both models come back as a base pointer, so one test body can drive either converter.
    if (hqz)
        return std::make_unique<Vtl15CasHQZR57Additional>();
    return std::make_unique<Vtl15CasR43Additional>();
}

} // namespace

// Each test builds its own records and sections, so the tests share no state and their order does
// not matter.
class TstVtl15CasR35Additional : public QObject
{
    Q_OBJECT

private slots:
    // Every value the section owns survives write and read.
    void roundTripKeepsEveryValue()
    {
        Vtl15CpsGeneral general;
        // Both signals must be on here, because a read fetches the frequency of an enabled signal
        // only; otherwise the last two comparisons would see unread values.
        general.setControlSignalUR1Enabled(true);
        general.setControlSignalUR2Enabled(true);
        Vtl15CpsAdditional additional(&general);
        additional.setThdCalculation(0);
        additional.setStartMode(3);
        // The name contains a letter outside ASCII, so a conversion that went through a plain
        // ASCII text would be noticed.
        additional.setPointName(QStringLiteral("Station \u00c4 1"));
        additional.setHysteresis(0.5);
        additional.setControlSignalUR1Frequency(216.67);
        additional.setControlSignalUR2Frequency(1050.0);

        Config record;
        Vtl15CasR35Additional().write(record, additional);
        QCOMPARE(record.configurationFlags().methodThd(), 0);
        QCOMPARE(int(record.startMode()), 3);
        QCOMPARE(record.pointName(), QStringLiteral("Station \u00c4 1"));
        // The record holds ten times the document's value: 0.5 becomes 5.0, written alike to the
        // general and the voltage/current hysteresis.
        QCOMPARE(record.hysteresis(Config::ValueKind_General), 5.0f);
        QCOMPARE(record.hysteresis(Config::ValueKind_VoltageCurrent), 5.0f);
        QCOMPARE(signalGroup(record, C::GroupId_33_ControlSignal_MS1).frequency(), 216.67f);
        QCOMPARE(signalGroup(record, C::GroupId_34_ControlSignal_MS2).frequency(), 1050.0f);

        // A new section on the same general settings: its values can come only from the record,
        // and the same signals count as enabled.
        Vtl15CpsAdditional back(&general);
        Vtl15CasR35Additional().read(back, record);
        QCOMPARE(back.thdCalculation(), 0);
        QCOMPARE(int(back.startMode()), 3);
        QCOMPARE(back.pointName(), additional.pointName());
        QCOMPARE(back.hysteresis(), 0.5);
        // 216.67 has no exact float form, so the value read back equals the original only after
        // narrowing. 1050 is exact and needs no cast.
        QCOMPARE(float(back.controlSignalUR1Frequency()), 216.67f);
        QCOMPARE(back.controlSignalUR2Frequency(), 1050.0);
    }

    // Only the general hysteresis is read back.
    void readsTheGeneralHysteresis()
    {
        Config record;
        record.setHysteresis(Config::ValueKind_General, 12.0f);
        record.setHysteresis(Config::ValueKind_VoltageCurrent, 99.0f);
        Vtl15CpsAdditional additional(nullptr);
        Vtl15CasR35Additional().read(additional, record);
        // 12 / 10 has to be worked out in double. A quotient left in float would be off by about
        // 5e-8, which the comparison of doubles does not accept.
        QCOMPARE(additional.hysteresis(), 1.2);
    }

    // 5.0 is the frequency of a new section, so it marks a signal that was not read; 300 and 400
    // are the values placed in the record.
    void readsFrequenciesOfRecordedSignals_data()
    {
        QTest::addColumn<bool>("ur1");
        QTest::addColumn<bool>("ur2");
        QTest::addColumn<bool>("groups");
        QTest::addColumn<double>("ur1Frequency");
        QTest::addColumn<double>("ur2Frequency");
        QTest::newRow("both recorded") << true << true << true << 300.0 << 400.0;
        QTest::newRow("UR2 only") << false << true << true << 5.0 << 400.0;
        QTest::newRow("neither") << false << false << true << 5.0 << 5.0;
        // UR2 is enabled as well, but the missing UR1 group ends the read before its turn.
        QTest::newRow("UR1 group missing ends the read") << true << true << false << 5.0 << 5.0;
        // With both signals off no group is looked up, so the missing groups cause no warning.
        QTest::newRow("no group needed") << false << false << false << 5.0 << 5.0;
    }

    void readsFrequenciesOfRecordedSignals()
    {
        QFETCH(bool, ur1);
        QFETCH(bool, ur2);
        QFETCH(bool, groups);
        QFETCH(double, ur1Frequency);
        QFETCH(double, ur2Frequency);
        Config record = groups ? Config() : recordWithoutGroups();
        // The name must arrive in every row, including those where the read ends early at the
        // groups.
        record.setPointName(QStringLiteral("P"));
        if (groups) {
            record.groups()
                .groupAs<Vtl15CmsR35GroupControlSignal>(C::GroupId_33_ControlSignal_MS1)
                ->setFrequency(300.0f);
            record.groups()
                .groupAs<Vtl15CmsR35GroupControlSignal>(C::GroupId_34_ControlSignal_MS2)
                ->setFrequency(400.0f);
        }
        Vtl15CpsGeneral general;
        general.setControlSignalUR1Enabled(ur1);
        general.setControlSignalUR2Enabled(ur2);
        Vtl15CpsAdditional additional(&general);
        // The warning is announced only for rows that look up a group. Announcing it for the
        // others would fail the test, because the message would not come.
        if (!groups && (ur1 || ur2))
            QTest::ignoreMessage(QtWarningMsg, "null pointer");
        Vtl15CasR35Additional().read(additional, record);
        QCOMPARE(additional.pointName(), QStringLiteral("P"));
        QCOMPARE(additional.controlSignalUR1Frequency(), ur1Frequency);
        QCOMPARE(additional.controlSignalUR2Frequency(), ur2Frequency);
    }

    // What comes before the control-signal groups is written even when they are missing.
    void writeWithoutGroupsKeepsTheEarlierSteps()
    {
        Config record = recordWithoutGroups();
        Vtl15CpsAdditional additional(nullptr);
        additional.setPointName(QStringLiteral("Q"));
        additional.setHysteresis(2.0);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        Vtl15CasR35Additional().write(record, additional);
        QCOMPARE(record.pointName(), QStringLiteral("Q"));
        // 2.0 is stored as 20, the same factor of ten as with groups present.
        QCOMPARE(record.hysteresis(Config::ValueKind_General), 20.0f);
    }

    void convertsTransientsSampling_data()
    {
        QTest::addColumn<bool>("hqz");
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("readBack");
        // The position in the list is the document code and the number beside it the device code.
        // Apart from "Disabled", the device code is one lower: 5MHz is document code 2 and device
        // code 1. qMax(code, 1) gives the code read back, which turns 0 into 1 and leaves the rest
        // as they are.
        for (bool hqz : {false, true}) {
            const char* model = hqz ? "HQZ-R57" : "R43";
            const QList<QPair<const char*, int>> rows{{"Disabled", 0}, {"10MHz", 0},
                                                      {"5MHz", 1},     {"1MHz", 2},
                                                      {"500kHz", 3},   {"100kHz", 4}};
            for (int code = 0; code < rows.size(); ++code)
                QTest::addRow("%s %s", model, rows.at(code).first)
                    << hqz << code << rows.at(code).second << qMax(code, 1);
        }
    }

    // Each document code reaches its device code and reads back as itself; "Disabled" has no
    // device code of its own, shares the 10 MHz code and reads back as "10MHz".
    void convertsTransientsSampling()
    {
        QFETCH(bool, hqz);
        QFETCH(int, document);
        QFETCH(int, device);
        QFETCH(int, readBack);
        Vtl15CpsAdditional additional(nullptr);
        additional.setTransientsSamplingFrequency(document);
        additional.setTransientsDetectionMethod(1);
        Config record;
        transientsConverter(hqz)->write(record, additional);
        QCOMPARE(transients(record).samplingFrequency(), device);
        QCOMPARE(int(transients(record).detectionMethod()), 1);

        // Reads into the section that was written from, so for "Disabled" the stored 0 has to be
        // replaced by 1 and not kept because it maps to the same device code.
        transientsConverter(hqz)->read(additional, record);
        QCOMPARE(additional.transientsSamplingFrequencyStored(), readBack);
    }

    // The code stored before must not influence the result, which is the device code plus one: 0
    // gives 1, 1 gives 2 and 4 gives 5.
    void readsTransientsIntoAnotherChoice_data()
    {
        QTest::addColumn<bool>("hqz");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("document");
        QTest::newRow("R43 10MHz over 1MHz") << false << 3 << 0 << 1;
        QTest::newRow("R43 100kHz over Disabled") << false << 0 << 4 << 5;
        QTest::newRow("R43 10MHz into a new section") << false << 0 << 0 << 1;
        QTest::newRow("HQZ-R57 5MHz over 500kHz") << true << 4 << 1 << 2;
    }

    void readsTransientsIntoAnotherChoice()
    {
        QFETCH(bool, hqz);
        QFETCH(int, stored);
        QFETCH(int, device);
        QFETCH(int, document);
        Config record;
        transients(record).setSamplingFrequency(device);
        transients(record).setDetectionMethod(1);
        Vtl15CpsAdditional additional(nullptr);
        additional.setTransientsSamplingFrequency(stored);
        transientsConverter(hqz)->read(additional, record);
        QCOMPARE(additional.transientsSamplingFrequencyStored(), document);
        QCOMPARE(int(additional.transientsDetectionMethod()), 1);
    }

    void unknownSamplingCodesGiveZero()
    {
        Vtl15CpsAdditional additional(nullptr);
        additional.setTransientsSamplingFrequency(9);
        Config record;
        // Starts at a valid code other than 0, so the check shows that an unknown document code
        // resets the device code.
        transients(record).setSamplingFrequency(3);
        QTest::ignoreMessage(QtWarningMsg, "invalid data type 9");
        Vtl15CasR43Additional().write(record, additional);
        QCOMPARE(transients(record).samplingFrequency(), 0);

        // The device codes in use end at 4, so 7 has no counterpart. The read must then replace
        // the 9 still stored in the section by 0.
        transients(record).setSamplingFrequency(7);
        QTest::ignoreMessage(QtWarningMsg, "invalid data type 7");
        Vtl15CasHQZR57Additional().read(additional, record);
        QCOMPARE(additional.transientsSamplingFrequencyStored(), 0);
    }

    void missingTransientsGroupIsLogged()
    {
        Config record = recordWithoutGroups();
        Vtl15CpsAdditional additional(nullptr);
        additional.setTransientsSamplingFrequency(3);
        // Two warnings are demanded from the write and one from the read below. A change in how
        // many groups a converter looks up will show here.
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        Vtl15CasR43Additional().write(record, additional);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        Vtl15CasHQZR57Additional().read(additional, record);
        // A missing group leaves the stored code alone, unlike an unknown code, which resets it to
        // 0.
        QCOMPARE(additional.transientsSamplingFrequencyStored(), 3);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR35Additional)
#include "tst_vtl15casr35additional.moc"
