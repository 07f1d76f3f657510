// The voltage page's queries of a point's RVC and voltage events over real settings sections of
// an installed OQT-R35: availability, the event and its waveform logging on and off, the norm
// that forces the event, and the threshold magnitudes.

#include "ModelModules.h"
#include "RVCEventSettingsAccessor.h"
#include "VoltageEventSettingsAccessor.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsMeasurementPoint.h"

#include "VtlTest.h"

using namespace Vtl15;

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
