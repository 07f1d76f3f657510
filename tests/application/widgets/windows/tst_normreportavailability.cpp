// ctest-labels: integration
// ctest-links: vtl_simulator vtl_agents_core
// The norm report window's snapshot of what a recording holds, taken from the point settings of
// the simulator's recording configuration (the user's averages of voltage and frequency, with and
// without the EN 50160 evaluation): the quantities the general information counts are present
// exactly when the recording aggregated them or its norm requires them.
#include "ModelModules.h"
#include "ReportsMeasureAvailability.h"
#include "SimRecordingCard.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

const QString kModel = QStringLiteral("OQT-R35");
const QString kFirmware = QStringLiteral("1.56");
constexpr int kAverage = 130;
constexpr int kInstant = 131;
constexpr int kNormKind = 1;

} // namespace

class TstNormReportAvailability : public QObject
{
    Q_OBJECT

    // The point the recording configuration describes, as the opened recording's settings hold it.
    static bool readPoint(bool evaluatedAgainstNorm, Vtl15CpsMeasurementPoint& point)
    {
        Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(kModel);
        if (!module || !module->settings())
            return false;
        return module->settings()->readMeasurementPoint(
                   point, Vtl::SimRecordingCard::recordingConfiguration(evaluatedAgainstNorm),
                   kFirmware, Vtl15CmgModelCatalogue::instance().analyzerByName(kModel))
            == Status_Ok;
    }

private slots:
    void initTestCase() { QVERIFY(installProgramModels(true)); }

    void countedQuantitiesArePresent_data()
    {
        QTest::addColumn<bool>("norm");
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("present");
        QTest::newRow("norm: L1 voltage")
            << true << int(MTVoltage) << int(MeasureChannel_L1N) << kAverage << true;
        QTest::newRow("norm: L3 voltage")
            << true << int(MTVoltage) << int(MeasureChannel_L3N) << kAverage << true;
        QTest::newRow("norm: L2 Plt")
            << true << int(MTVoltagePlt) << int(MeasureChannel_L2N) << kInstant << true;
        QTest::newRow("norm: active power, not recorded")
            << true << int(MTPowerP) << int(MeasureChannel_L1) << kAverage << false;
        QTest::newRow("user only: L1 voltage")
            << false << int(MTVoltage) << int(MeasureChannel_L1N) << kAverage << true;
    }
    void countedQuantitiesArePresent()
    {
        QFETCH(bool, norm);
        QFETCH(int, measureType);
        QFETCH(int, channel);
        QFETCH(int, source);
        QFETCH(bool, present);
        Vtl15CpsMeasurementPoint point;
        QVERIFY(readPoint(norm, point));
        QCOMPARE(point.general().isEn50160(), norm);
        const Reports::ReportsMeasureAvailability availability(
            Vtl15CwiReport50160::measureAvailability(point, {}, QString()));
        QCOMPARE(availability.fields().en50160, norm);
        const quint8 m = quint8(measureType);
        const quint8 c = quint8(channel);
        // As the general information asks it before it counts the samples.
        const bool measured = availability.isRecorded(m, c, source, kNormKind)
            || availability.isAvailableAndNormRequired(m, c, source)
            || availability.isAvailableAndMicroinstallationRequired(m, c, source);
        QCOMPARE(measured, present);
    }
};

VTL_TEST_MAIN(TstNormReportAvailability)
#include "tst_normreportavailability.moc"
