// The R18 additional converter: THD method, start mode, point name and hysteresis.

#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR18Additional.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGeneral.h"

using namespace Vtl15;
using Config = OqtMeterRecordingConfiguration;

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
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18Additional)
#include "tst_vtl15casr18additional.moc"
