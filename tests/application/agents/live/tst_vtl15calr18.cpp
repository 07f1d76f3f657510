// ctest-labels: unit
// The R18's live adapter set: its own analyzer-status, time-plot, harmonics and interharmonics
// adapters and the family's waveforms, measurements and phasor; the R18 live handler adapts
// through it once the program installed it. The status adapter leaves out GPS and the modem and
// shows the recording interval as given; the time plot has no neutral voltage.
#include "R35LiveFixture.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CpsTimeDateTime.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;
using Field = Vtl15CplStatusData::Field;

namespace {

Vtl15CmlR35 statusData()
{
    Vtl15CmsR35AnalyzerInfo info;
    info.setMeterName(QStringLiteral("OQT-R18"));
    Vtl15CmsR35AnalyzerStatus status;
    status.setAnalyzerState(AnalyzerStateSpace::AnalyzerState_InProgress);
    status.setActivePoint(Vtl15CmgMeasurementPointNumber::fromNumber(1));
    status.setPowerSource(PowerSource_Mains);
    status.setGpsPositionValid(true);
    status.setGpsTimeSynchronized(true);
    status.setGpsSignalLevel(3);
    status.setGpsPosition(Vtl15CmsR35GpsPosition(52.25f, 21.0f));
    status.setGsmModemState(Vtl15CmsR35AnalyzerStatus::GsmModemState_PUKRequired);
    status.setRegInterval(Vtl15CmsTimeInterval(Vtl15CmtDateTime::fromDate(2026, 3, 1),
                                               Vtl15CmtDateTime(), true, false));
    Vtl15CmlR35 data;
    data.setAnalyzerInfo(info);
    data.setAnalyzerStatus(status);
    return data;
}

} // namespace

class TstVtl15CalR18 : public QObject
{
    Q_OBJECT

private slots:
    void ownAndSharedAdapters()
    {
        Vtl15CalR18& set = Vtl15CalR18::programAdapters();
        Vtl15CalR35& family = set;
        QVERIFY(dynamic_cast<Vtl15CalR18AnalyzerStatus*>(&family.analyzerStatus()));
        QVERIFY(dynamic_cast<Vtl15CalR18TimePlot*>(&family.timePlot()));
        QVERIFY(dynamic_cast<Vtl15CalR18Harmonics*>(&family.harmonics()));
        QVERIFY(dynamic_cast<Vtl15CalR18Interharmonics*>(&family.interharmonics()));
        QCOMPARE(&family.waveforms(), &set.Vtl15CalR35::waveforms());
        QCOMPARE(&family.measurements(), &set.Vtl15CalR35::measurements());
        QCOMPARE(&family.phasor(), &set.Vtl15CalR35::phasor());
    }

    // Before the program installs the R18 set its handler takes the family's (which writes the
    // GPS texts); afterwards the R18's, which leaves GPS, the modem state and the unit alone and
    // shows the interval begin without the analyzer's zone.
    void handlerAdaptsThroughTheR18Set()
    {
        Vtl15CclR18::setProgramR18LiveAdapter(nullptr);
        Vtl15CalR35::installForProgram();
        R35LiveAnswers answers;
        Vtl15CclR18 handler(&answers);
        handler.setPointData(statusData());
        Vtl15CplStatusData& status = R35LiveFixture::live().statusData();
        QCOMPARE(handler.requestAnalyzerStatus(), Status_Ok);
        QVERIFY(status.hasText(Field::Field_Latitude));

        Vtl15CalR18::installForProgram();
        Vtl15CpsTimeDateTime& time = Vtl15CagPresenterSettings::instance()->timeDateTime();
        time.setTimeZone(120);
        time.setDst(true);
        QSignalSpy unitChanged(Vtl15CagUnitsTransfer::instance(),
                               &Vtl15IagUnits::signalUnitPresentChanged);
        QCOMPARE(handler.requestAnalyzerStatus(), Status_Ok);
        time.setTimeZone(0);
        time.setDst(false);
        QCOMPARE(status.text(Field::Field_MeterName), QStringLiteral("OQT-R18"));
        QCOMPARE(status.text(Field::Field_State), QStringLiteral("Logging in progress"));
        QVERIFY(!status.hasText(Field::Field_Latitude));
        QVERIFY(!status.hasText(Field::Field_Longitude));
        QVERIFY(!status.isGpsTimeSynchronized());
        QCOMPARE(int(status.gpsSignalLevel()), 0);
        QCOMPARE(unitChanged.count(), 0);
        QVERIFY(status.simCardRequest() != int(Vtl15CplStatusData::SimCardRequest_Puk));
        QCOMPARE(status.text(Field::Field_RecordingBegin),
                 Vtl15CegDateTimeFormater::format(
                     Vtl15CmtDateTime::fromDate(2026, 3, 1),
                     Vtl15CegDateTimeFormater::DateTimeFormat_OptionalMilliseconds));
    }

    // One pair per wire from the time-plot answer, the neutral voltage no value on the R18 only.
    void timePlotWithoutNeutralVoltage_data()
    {
        QTest::addColumn<bool>("r18");
        QTest::addColumn<bool>("currents");
        QTest::newRow("R18") << true << true;
        QTest::newRow("R35") << false << true;
        QTest::newRow("R18, currents not measured") << true << false;
    }

    void timePlotWithoutNeutralVoltage()
    {
        QFETCH(bool, r18);
        QFETCH(bool, currents);
        R35LiveFixture fixture(r18);
        fixture.setPoint(7, currents);
        // Voltages of L1, L2, L3, N, then their currents.
        fixture.answers.add(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Measurements_TimePlot,
                            r35FloatBytes({230.0f, 231.0f, 232.0f, 3.0f, 5.0f, 6.0f, 7.0f, 0.5f}));
        Vtl15CmotTimePlot operation(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, currents);
        QCOMPARE(fixture.handler->process(operation), Status_Ok);
        Vtl15CplTimePlot& plot = R35LiveFixture::live().timePlot();
        QList<int> before;
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
            before << plot.data(wire).count();
        QCOMPARE(fixture.handler->requestTimeplot(), Status_Ok);
        const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
        for (int i = 0; i < wires.size(); ++i)
            QCOMPARE(plot.data(wires.at(i)).count(), before.at(i) + 1);
        QCOMPARE(plot.data(Wire_L3).voltageSamples().last(), 232.0f);
        QVERIFY(sameValue(plot.data(Wire_N).voltageSamples().last(), r18 ? kNoValue : 3.0f));
        QVERIFY(sameValue(plot.data(Wire_N).currentSamples().last(), currents ? 0.5f : kNoValue));
        QVERIFY(sameValue(plot.data(Wire_L1).currentSamples().last(), currents ? 5.0f : kNoValue));
    }
};

VTL_TEST_MAIN(TstVtl15CalR18)
#include "tst_vtl15calr18.moc"
