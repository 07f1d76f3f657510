// ctest-labels: unit
// ctest-links: vtl_testfakes
// The R26 analyzer-status adapter: status texts from the version and analyzer-state records,
// the battery charge read over the family's voltage span, and the adapter reached through a
// live handler that was never given one.
#include "LiveSettingsModule.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR26.h"
#include "Vtl15CclR26.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <functional>
#include <limits>

using namespace Vtl15;
using Field = Vtl15CplStatusData::Field;
using Setup = std::function<void(Vtl15CmsR26AnalyzerState&)>;

Q_DECLARE_METATYPE(Setup)

namespace {

Vtl15CclR26DataCluster cluster(const Setup& setup = {})
{
    Vtl15CmsR26AnalyzerState state;
    state.setState(Vtl15CmsR26AnalyzerState::AnalyzerState_Stopped);
    state.setActivePoint(Vtl15CmgMeasurementPointNumber::fromNumber(3));
    state.setFreeMemoryPercent(80.0);
    state.setEventCount(7);
    state.setBatteryVoltage(4.0f);
    state.setPowerSource(PowerSource_Accumulator);
    state.setTemperature(20.6f);
    if (setup)
        setup(state);
    Vtl15CclR26DataCluster data;
    data.setVersion(Vtl15CmsR26Version(QStringLiteral("OQT-R26"), QStringLiteral("v1.2.3"),
                                       QStringLiteral("a01"), 260123));
    data.setAnalyzer(state);
    return data;
}

Vtl15CplStatusData& statusData()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
}

} // namespace

class TstVtl15CalR26AnalyzerStatus : public QObject
{
    Q_OBJECT

private slots:
    void textsFromTheRecords_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("warnings");
        const Setup none;
        QTest::newRow("serial number as a plain number")
            << none << int(Field::Field_SerialNumber) << "260123" << QStringList();
        QTest::newRow("hardware as it stands")
            << none << int(Field::Field_HardwareVersion) << "a01" << QStringList();
        QTest::newRow("degrees rounded each on its own")
            << none << int(Field::Field_Temperature) << "21\u00B0C / 69\u00B0F" << QStringList();
        // Just below zero rounds to a plain 0, never to a signed "-0".
        QTest::newRow("just below zero Celsius reads 0")
            << Setup([](auto& s) { s.setTemperature(-0.4f); }) << int(Field::Field_Temperature)
            << "0\u00B0C / 31\u00B0F" << QStringList();
        QTest::newRow("just below zero Fahrenheit reads 0")
            << Setup([](auto& s) { s.setTemperature(-18.0f); }) << int(Field::Field_Temperature)
            << "-18\u00B0C / 0\u00B0F" << QStringList();
        QTest::newRow("free memory")
            << none << int(Field::Field_FreeMemory) << "80%" << QStringList();
        QTest::newRow("stopped") << none << int(Field::Field_State) << "Recording stopped"
                                 << QStringList();
        QTest::newRow("no card") << Setup(
            [](auto& s) { s.setState(Vtl15CmsR26AnalyzerState::AnalyzerState_NoCard); })
                                 << int(Field::Field_State) << "No memory card" << QStringList();
        QTest::newRow("battery within the span")
            << none << int(Field::Field_Battery) << "75% (4.00V)" << QStringList();
        QTest::newRow("battery below the span")
            << Setup([](auto& s) { s.setBatteryVoltage(3.5f); }) << int(Field::Field_Battery)
            << "0% (3.70V)" << QStringList();
        QTest::newRow("battery mid-span")
            << Setup([](auto& s) { s.setBatteryVoltage(3.9f); }) << int(Field::Field_Battery)
            << "50% (3.90V)" << QStringList();
        QTest::newRow("battery above the span")
            << Setup([](auto& s) { s.setBatteryVoltage(4.3f); }) << int(Field::Field_Battery)
            << "100% (4.10V)" << QStringList();
        QTest::newRow("mains, charging") << Setup([](auto& s) {
            s.setPowerSource(PowerSource_Mains);
            s.setChargingState(ChargingState_InProgress);
        }) << int(Field::Field_Battery) << "Charging"
                                         << QStringList();
        QTest::newRow("mains, charging paused") << Setup([](auto& s) {
            s.setPowerSource(PowerSource_Mains);
            s.setChargingState(ChargingState_Paused);
        }) << int(Field::Field_Battery) << "Charging paused"
                                                << QStringList();
        QTest::newRow("mains, precharging") << Setup([](auto& s) {
            s.setPowerSource(PowerSource_Mains);
            s.setChargingState(ChargingState_Precharging);
        }) << int(Field::Field_Battery) << "Precharging"
                                            << QStringList();
        QTest::newRow("mains, charging state past the table") << Setup([](auto& s) {
            s.setPowerSource(PowerSource_Mains);
            s.setChargingState(4);
        }) << int(Field::Field_Battery) << "" << QStringList{"invalid charging state"};
        QTest::newRow("unknown power source")
            << Setup([](auto& s) { s.setPowerSource(2); }) << int(Field::Field_PowerSource) << ""
            << QStringList{"invalid power source", "Invalid power source argument"};
        QTest::newRow("no interval number")
            << none << int(Field::Field_Reserved15) << "" << QStringList();
        QTest::newRow("settings not read: no time left")
            << none << int(Field::Field_RecordingTimeLeft) << "" << QStringList();
    }
    void textsFromTheRecords()
    {
        QFETCH(Setup, setup);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QStringList, warnings);
        for (const QString& warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_AnalyzerStatus,
                                                      cluster(setup)),
                 Status_Ok);
        QVERIFY(statusData().hasText(key));
        QCOMPARE(statusData().text(key), text);
        QCOMPARE(statusData().currentPoint().number(), 3);
        QVERIFY(!statusData().hasText(Field::Field_Latitude));
    }

    // A battery voltage the analyzer did not give (NaN) has no charge: the field stays without a
    // text, so that it reads "Not available" as every absent status text does, never as an empty
    // or a full battery. A charging state needs no voltage and still reads as itself.
    void missingBatteryVoltageHasNoCharge_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("charging");
        QTest::addColumn<QString>("text");
        QTest::newRow("on the battery")
            << int(PowerSource_Accumulator) << int(ChargingState_Done) << "Not available";
        QTest::newRow("on mains, charged")
            << int(PowerSource_Mains) << int(ChargingState_Done) << "Not available";
        QTest::newRow("on mains, charging")
            << int(PowerSource_Mains) << int(ChargingState_InProgress) << "Charging";
    }
    void missingBatteryVoltageHasNoCharge()
    {
        QFETCH(int, source);
        QFETCH(int, charging);
        QFETCH(QString, text);
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(
                     Vtl15Imo::Operation_AnalyzerStatus, cluster([&](auto& s) {
                         s.setBatteryVoltage(std::numeric_limits<float>::quiet_NaN());
                         s.setPowerSource(source);
                         s.setChargingState(charging);
                     })),
                 Status_Ok);
        QCOMPARE(statusData().text(Field::Field_Battery), text);
        QVERIFY(statusData().hasText(Field::Field_State));
    }

    // The remaining recording time: the point's share of the card, of which the free part, in
    // bytes, over the controller's estimate, in whole seconds (the fraction dropped), written as
    // the status line writes the same estimate: a month of 30 days before the span text of the
    // rest.
    void recordingTimeLeft_data()
    {
        QTest::addColumn<float>("freePercent");
        QTest::addColumn<double>("usage");
        QTest::addColumn<QString>("text");
        // 25 % of 1024 MiB, half of it free: 134217728 bytes.
        QTest::newRow("41.94 s shows 41 s") << 50.0f << 3200000.0 << "41s";
        // 134217728 / 44.95 = 2985933.88 s: 30 days and 4 d 13 h 25 min 33 s.
        QTest::newRow("34 days show one month and 4 days") << 50.0f << 44.95
                                                           << QStringLiteral("1M ")
                + Vtl15CmtDateTimeSpan::fromSeconds(4 * 86400 + 13 * 3600 + 25 * 60 + 33)
                      .toString(Vtl15CmtDateTimeSpan::SpanFormat_Default);
        QTest::newRow("free memory with its decimals: 42.002 s") << 50.07f << 3200000.0 << "42s";
        QTest::newRow("no estimate") << 50.0f << 0.0 << "";
    }
    void recordingTimeLeft()
    {
        QFETCH(float, freePercent);
        QFETCH(double, usage);
        QFETCH(QString, text);
        LiveSettingsModule module;
        QVERIFY(module.isOpen());
        module.plan(3, 25.0, 1024, usage);
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(
                     Vtl15Imo::Operation_AnalyzerStatus,
                     cluster([freePercent](auto& s) { s.setFreeMemoryPercent(freePercent); })),
                 Status_Ok);
        QCOMPARE(statusData().text(Field::Field_RecordingTimeLeft), text);
    }

    // A live handler that no live-mode screen ever saw adapts through the program's set once the
    // program installed it; before that it has none.
    void handlerWithoutAdapterUsesTheProgramSet()
    {
        Vtl15CclR26 handler;
        QTest::ignoreMessage(QtWarningMsg, "no adapter");
        QCOMPARE(handler.requestAnalyzerStatus(), Status_NoResources);
        Vtl15CalR26::installForProgram();
        statusData().clear();
        QCOMPARE(handler.requestAnalyzerStatus(), Status_Ok);
        QVERIFY(statusData().hasText(Field::Field_State));
        Vtl15CclR26::setProgramLiveAdapter(nullptr);
    }
};

VTL_TEST_MAIN(TstVtl15CalR26AnalyzerStatus)
#include "tst_vtl15calr26analyzerstatus.moc"
