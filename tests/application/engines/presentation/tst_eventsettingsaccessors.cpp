// The voltage page's queries of a point's RVC and voltage events over real settings sections of
// an installed OQT-R35: availability, the event and its waveform logging on and off, the norm
// that forces the event, and the threshold magnitudes.

#include "FakeGeneralAnalyzer.h"
#include "ModelModules.h"
#include "RVCEventSettingsAccessor.h"
#include "VoltageEventSettingsAccessor.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsMeasurementPoint.h"

#include "VtlTest.h"

using namespace Vtl15;
using NP = Norms::NormParameters;

class TestEventSettingsAccessors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void rvcEvent()
    {
        Vtl15CpsMeasurementPoint point;
        const Vtl::RVCEventSettingsAccessor rvc(point.general(), point.event(),
                                                point.oscillogram());
        // Without an analyzer nothing is available, so nothing is on.
        point.event().setEventChecked(37, true);
        QVERIFY(!rvc.isAvailable());
        QVERIFY(!rvc.isChecked());
        QVERIFY(!rvc.isWaveformLoggingChecked());

        point.general().setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName("OQT-R35"));
        QVERIFY(rvc.isAvailable());
        point.event().setEventChecked(37, true);
        QVERIFY(rvc.isChecked());
        point.oscillogram().setChecked(1, 37, true);
        QVERIFY(rvc.isWaveformLoggingChecked());
        // Logging after an event is offered only while the event is on.
        point.event().setEventChecked(37, false);
        QVERIFY(!rvc.isChecked());
        QVERIFY(!rvc.isWaveformLoggingChecked());
    }

    void forcedByNorm()
    {
        Vtl15CpsMeasurementPoint point;
        const Vtl::RVCEventSettingsAccessor rvc(point.general(), point.event(),
                                                point.oscillogram());
        point.general().setNormName(QStringLiteral("en50160_lv_pl.xml"));
        point.general().setEn50160(false);
        QVERIFY(!rvc.isForcedByNorm());
        point.general().setNormName(QString());
        point.general().setEn50160(true);
        QVERIFY(!rvc.isForcedByNorm());
    }

    // Any one of the three norm kinds forces the event, and only while EN 50160 is on.
    void forcedByTheNormsParameters_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<QList<int>>("parameters");
        QTest::addColumn<bool>("forced");
        QTest::newRow("micro-installations") << true << QList<int>{NP::Microinstallations} << true;
        QTest::newRow("voltage percentile") << true << QList<int>{NP::VoltagePercentile} << true;
        QTest::newRow("frequency without synchronisation")
            << true << QList<int>{NP::FrequencyNoSyncWeek, NP::FrequencyNoSyncPartial} << true;
        QTest::newRow("another norm kind") << true << QList<int>{NP::Nec22087} << false;
        QTest::newRow("micro-installations, EN 50160 off")
            << false << QList<int>{NP::Microinstallations} << false;
    }
    void forcedByTheNormsParameters()
    {
        QFETCH(bool, en50160);
        QFETCH(QList<int>, parameters);
        QFETCH(bool, forced);
        FakeNormSource norms;
        norms.addNorm(QStringLiteral("norm.xml"), parameters);
        Vtl15CpsMeasurementPoint point;
        point.general().setNormSource(&norms);
        point.general().setNormName(QStringLiteral("norm.xml"));
        point.general().setEn50160(en50160);
        const Vtl::RVCEventSettingsAccessor rvc(point.general(), point.event(),
                                                point.oscillogram());
        QCOMPARE(rvc.isForcedByNorm(), forced);
        // Forcing does not make the event available without an analyzer.
        QVERIFY(!rvc.isAvailable());
    }

    void voltageThresholds()
    {
        Vtl15CpsMeasurementPoint point;
        point.general().setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName("OQT-R35"));
        const Vtl::VoltageEventSettingsAccessor voltage(point.event());
        point.event().setEventThreshold(0, 1, 0, -10.0);
        point.event().setEventThreshold(0, 2, 0, 10.5);
        QCOMPARE(voltage.dipThresholdMagnitude(), 10.0);
        QCOMPARE(voltage.swellThresholdMagnitude(), 10.5);
        point.event().setEventChecked(0, true);
        QVERIFY(voltage.isChecked());
        point.event().setEventChecked(0, false);
        QVERIFY(!voltage.isChecked());
    }
};

VTL_TEST_MAIN_CORE(TestEventSettingsAccessors)
#include "tst_eventsettingsaccessors.moc"
