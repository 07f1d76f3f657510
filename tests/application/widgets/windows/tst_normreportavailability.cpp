// ctest-labels: integration
// ctest-links: vtl_simulator vtl_agents_core
// The norm report window's snapshot of what a recording holds, taken from the point settings of
// the simulator's recording configuration (the user's averages of voltage and frequency, with and
// without the EN 50160 evaluation): the quantities the general information counts are present
// exactly when the recording aggregated them or its norm requires them; the control signals and
// interharmonics as the recording's own model records them, whatever the program's default model.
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
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"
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
        // The recording configuration records the active and reactive powers, not the apparent.
        QTest::newRow("norm: active power")
            << true << int(MTPowerP) << int(MeasureChannel_L1) << kAverage << true;
        QTest::newRow("norm: apparent power, not recorded")
            << true << int(MTPowerS) << int(MeasureChannel_L1) << kAverage << false;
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

    void capabilitiesOfTheRecordingModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("reportModel");
        QTest::addColumn<bool>("provided");
        // The program's default model here is the first installed one, the R18, which records
        // neither: an R35 recording must still provide both, an R57 one (whose settings know
        // control signals and interharmonic orders) neither.
        QTest::newRow("R35") << "OQT-R35"
                             << "OQT-R35" << true;
        QTest::newRow("R69P") << "OQT-R69P"
                              << "OQT-R69P" << true;
        QTest::newRow("R57") << "OQT-R57"
                             << "OQT-R57" << false;
        QTest::newRow("R26K") << "OQT-R26K"
                              << "OQT-R26K" << false;
        QTest::newRow("no model: the default one") << QString() << "OQT-R18" << false;
    }
    void capabilitiesOfTheRecordingModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, reportModel);
        QFETCH(bool, provided);
        Vtl15CpsMeasurementPoint point;
        point.general().setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName(model));
        point.general().setMainsType(3);
        point.general().setClampsType(1); // currents measured
        const Vtl15ImgModuleDescription* description =
            Vtl15CwiReport50160::recordingModel(point.general());
        QVERIFY(description && description->analyzerSpecs());
        QCOMPARE(description->moduleId(), reportModel);
        const Reports::ReportsMeasureAvailability availability(
            Vtl15CwiReport50160::measureAvailability(
                point, description->analyzerSpecs()->measureTypes(), QString()));
        for (quint8 measure : {MTVoltageInterharmonics, MTCurrentInterharmonics})
            QCOMPARE(availability.isMeasureSupported(measure), provided);
        // UR1 and UR2 and their 3-second values, which the mains signalling block reads.
        for (quint8 measure : {33, 34, 228, 229})
            QCOMPARE(availability.isMeasureSupported(measure), provided);
    }
};

VTL_TEST_MAIN(TstNormReportAvailability)
#include "tst_normreportavailability.moc"
