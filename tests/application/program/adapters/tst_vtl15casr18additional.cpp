// The R18 additional converter: THD method, start mode, point name and hysteresis.

#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"
#include "R35PointTestData.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR18Additional.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGeneral.h"

using namespace Vtl15;
using Config = OqtMeterRecordingConfiguration;

namespace {

// A point's general and additional sections on an analyzer, the additional one with THD method
// 1, start mode 3 and the point name and hysteresis given.
struct Sections
{
    Vtl15CpsGeneral general;
    Vtl15CpsAdditional additional{&general};

    Sections(FakeRecordingAnalyzer& analyzer, const QString& pointName, double hysteresis)
    {
        general.setAnalyzer(&analyzer);
        additional.setRecordingCapabilities(&analyzer);
        additional.setThdCalculation(1);
        additional.setStartMode(3);
        additional.setPointName(pointName);
        additional.setHysteresis(hysteresis);
    }
};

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
        Sections sections(m_analyzer, QStringLiteral("Transformer T2"), 1.5);
        Vtl15CpsAdditional& section = sections.additional;
        QCOMPARE(section.thdCalculation(), 1);

        Config record;
        Vtl15CasR18Additional().write(record, section);
        QCOMPARE(record.configurationFlags().methodThd(), 1);
        QCOMPARE(int(record.startMode()), 3);
        QCOMPARE(record.pointName(), QStringLiteral("Transformer T2"));
        QCOMPARE(record.hysteresis(Config::ValueKind_General), 15.0f);
        QCOMPARE(record.hysteresis(Config::ValueKind_VoltageCurrent), 15.0f);

        record.setHysteresis(Config::ValueKind_VoltageCurrent, 40.0f);
        Vtl15CpsAdditional back(&sections.general);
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
        Sections sections(m_analyzer, QStringLiteral("Feeder 7"), 2.5);
        Vtl15CpsAdditional& section = sections.additional;

        Config record = R35PointTestData::comparableRecord();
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
