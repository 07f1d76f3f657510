// The R18 additional converter: THD method, start mode, point name and hysteresis.

#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR18Additional.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGeneral.h"

using namespace Vtl15;
using Config = OqtMeterRecordingConfiguration;

namespace {

// A record whose rapid-voltage-change thresholds are numbers: the group compares them plainly,
// so a record with its unset (NaN) thresholds equals no record, not even its own copy.
Config comparableRecord()
{
    Config record;
    Vtl15CmsR35Groups groups = record.groups();
    auto* rvc = static_cast<Vtl15CmsR35GroupRVC*>(groups.group(Vtl15CmsR35Consts::GroupId_37_RVC));
    rvc->setFirstValue(5.0f);
    rvc->setSecondValue(1.0f);
    record.setGroups(groups);
    return record;
}

} // namespace

class TstVtl15CasR18Additional : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

private slots:
    void initTestCase() { m_analyzer.thdModes = {0, 1}; }

    // The hysteresis goes to both kinds in tenths; reading takes the general kind.
    void writesAndReadsBack()
    {
        Vtl15CpsGeneral general;
        general.setAnalyzer(&m_analyzer);
        Vtl15CpsAdditional section(&general);
        section.setRecordingCapabilities(&m_analyzer);
        section.setThdCalculation(1);
        QCOMPARE(section.thdCalculation(), 1);
        section.setStartMode(3);
        section.setPointName(QStringLiteral("Transformer T2"));
        section.setHysteresis(1.5);

        Config record;
        Vtl15CasR18Additional().write(record, section);
        QCOMPARE(record.configurationFlags().methodThd(), 1);
        QCOMPARE(int(record.startMode()), 3);
        QCOMPARE(record.pointName(), QStringLiteral("Transformer T2"));
        QCOMPARE(record.hysteresis(Config::ValueKind_General), 15.0f);
        QCOMPARE(record.hysteresis(Config::ValueKind_VoltageCurrent), 15.0f);

        record.setHysteresis(Config::ValueKind_VoltageCurrent, 40.0f);
        Vtl15CpsAdditional back(&general);
        back.setRecordingCapabilities(&m_analyzer);
        Vtl15CasR18Additional().read(back, record);
        QCOMPARE(back.thdCalculation(), 1);
        QCOMPARE(int(back.startMode()), 3);
        QCOMPARE(back.pointName(), QStringLiteral("Transformer T2"));
        QCOMPARE(back.hysteresis(), 1.5);
    }

    // Writing moves the THD method, the start mode, the point name and the two hystereses
    // (kinds 0 and 3) and nothing else: every other flag and field of the record stays.
    void writeTouchesOnlyItsFields()
    {
        Vtl15CpsGeneral general;
        general.setAnalyzer(&m_analyzer);
        Vtl15CpsAdditional section(&general);
        section.setRecordingCapabilities(&m_analyzer);
        section.setThdCalculation(1);
        section.setStartMode(3);
        section.setPointName(QStringLiteral("Feeder 7"));
        section.setHysteresis(2.5);

        Config record = comparableRecord();
        Vtl15CmsR35ConfigurationFlags flags;
        flags.setFlagsWord(0x03A5);
        flags.setMethodPower(1);
        flags.setAggregateNpe(true);
        flags.setAggregateVolP2P(true);
        flags.setPhaseToPhaseMinmaxVoltage(true);
        record.setConfigurationFlags(flags);
        record.setNominalVoltage(230.0f);
        record.setAveragingTime(Config::ValueKind_Voltage, Averaging(3));
        Vtl15CmsR35Pretrigger pretrigger;
        pretrigger.setPeriodBefore(12);
        pretrigger.setPeriodAfter(34);
        record.setPretrigger(Config::ValueKind_Rms, pretrigger);

        Config expected = record;
        flags.setMethodThd(1);
        expected.setConfigurationFlags(flags);
        expected.setStartMode(StartMode(3));
        expected.setPointName(QStringLiteral("Feeder 7"));
        expected.setHysteresis(Config::ValueKind_General, 25.0f);
        expected.setHysteresis(Config::ValueKind_VoltageCurrent, 25.0f);

        Vtl15CasR18Additional().write(record, section);
        QCOMPARE(record.configurationFlags().methodThd(), 1);
        QCOMPARE(record.configurationFlags().flagsWord(), quint16(0x03A5));
        QVERIFY(record == expected);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18Additional)
#include "tst_vtl15casr18additional.moc"
