// ctest-labels: unit
// ctest-links: vtl_testfakes
// The R35 analyzer-status adapter: status texts from the status and info records, the recording
// state, the GSM modem state kept on the present unit (written only on a change), and the
// adapter reached through a live handler that was never given one.
#include "LiveSettingsModule.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CalR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmlR35.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15CpsTimeDateTime.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <functional>

using namespace Vtl15;
using Field = Vtl15CplStatusData::Field;
using Setup = std::function<void(Vtl15CmsR35AnalyzerStatus&)>;

// QTest::addColumn and QFETCH carry column values through QMetaType, so a std::function type can
// be a table column only once it is declared here. The declaration has to stand at global scope,
// ahead of the first addColumn<Setup>.
Q_DECLARE_METATYPE(Setup)

namespace {

// Builds the records of a stopped analyzer on battery at point 2. Table rows without a setup take
// their expected texts straight from these defaults (75.0 gives "75%", 7.4 gives "7.40V"), so
// changing a value here means changing those rows too.
Vtl15CmlR35 liveData(const Setup& setup = {})
{
    Vtl15CmsR35AnalyzerInfo info;
    info.setMeterName(QStringLiteral("OQT-R35"));
    info.setSerialNumber(QStringLiteral("PA0123"));
    info.setFirmwareVersionNumber(QStringLiteral("1.30"));
    info.setHardwareVersion(QStringLiteral("b"));
    Vtl15CmsR35AnalyzerStatus status;
    status.setAnalyzerState(AnalyzerStateSpace::AnalyzerState_Stopped);
    status.setActivePoint(Vtl15CmgMeasurementPointNumber::fromNumber(2));
    status.setPointFreeSpace(75.0f);
    status.setEventsCount(12);
    status.setTemperature(24.6f);
    status.setPowerSource(PowerSource_Accumulator);
    status.setBatteryLevel(85.0f);
    status.setBatteryVoltage(7.4f);
    // An empty Setup tests false and is skipped, as calling it would throw std::bad_function_call.
    // The setup runs after the defaults, so it overrides only what it names, and before the status
    // is handed to the data record.
    if (setup)
        setup(status);
    Vtl15CmlR35 data;
    data.setAnalyzerInfo(info);
    data.setAnalyzerStatus(status);
    return data;
}

// The adapter's output is read here, from the status data of the presenter singleton. It outlives
// a single test, so a check means something only after an adapt call, or a clear, in the same
// test.
Vtl15CplStatusData& statusData()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
}

// Runs the analyzer-status adapter directly from the program's set, with no live handler involved.
// The return value tells only whether it succeeded; the texts and states land in statusData().
Status adapt(const Vtl15CmlR35& data)
{
    return Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_AnalyzerStatus, data);
}

} // namespace

// Each test feeds a made-up record through the adapter and reads the result back from shared
// objects: the status data, and for the modem state the present unit. Qt Test pairs a slot with
// the table slot of the same name plus "_data" and runs it once per row.
class TstVtl15CalR35AnalyzerStatus : public QObject
{
    Q_OBJECT

private slots:
    void textsFromTheRecords_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("warnings");
        // An empty function, so liveData() leaves its defaults untouched in the rows that use it.
        const Setup none;
        QTest::newRow("meter name")
            << none << int(Field::Field_MeterName) << "OQT-R35" << QStringList();
        QTest::newRow("serial number from the info")
            << none << int(Field::Field_SerialNumber) << "PA0123" << QStringList();
        // The record holds only "b"; the "HW" in front comes from the adapter.
        QTest::newRow("hardware with its prefix")
            << none << int(Field::Field_HardwareVersion) << "HWb" << QStringList();
        // 24.6 °C is 76.28 °F, shown as 76. Converting the already rounded 25 °C would give 77, so
        // this row fails if the Fahrenheit value is derived from the shown Celsius one.
        QTest::newRow("degrees rounded each on its own")
            << none << int(Field::Field_Temperature) << "25\u00B0C / 76\u00B0F" << QStringList();
        // Just below zero rounds to a plain 0, never to a signed "-0".
        QTest::newRow("just below zero Celsius reads 0")
            << Setup([](auto& s) { s.setTemperature(-0.4f); }) << int(Field::Field_Temperature)
            << "0\u00B0C / 31\u00B0F" << QStringList();
        // -18 °C is -0.4 °F, which rounds to zero from below, so here the Fahrenheit half must
        // lose its sign.
        QTest::newRow("just below zero Fahrenheit reads 0")
            << Setup([](auto& s) { s.setTemperature(-18.0f); }) << int(Field::Field_Temperature)
            << "-18\u00B0C / 0\u00B0F" << QStringList();
        QTest::newRow("free space")
            << none << int(Field::Field_FreeMemory) << "75%" << QStringList();
        QTest::newRow("stopped") << none << int(Field::Field_State) << "Recording stopped"
                                 << QStringList();
        QTest::newRow("recording") << Setup([](auto& s) {
            s.setAnalyzerState(AnalyzerStateSpace::AnalyzerState_InProgress);
        }) << int(Field::Field_State)
                                   << "Logging in progress" << QStringList();
        QTest::newRow("error state shows as unknown")
            << Setup([](auto& s) { s.setAnalyzerState(AnalyzerStateSpace::AnalyzerState_Error); })
            << int(Field::Field_State) << "Unknown state" << QStringList();
        QTest::newRow("anti-theft state")
            << Setup([](auto& s) { s.setAnalyzerState(9); }) << int(Field::Field_State)
            << "AntiTheft Mode" << QStringList();
        QTest::newRow("battery power")
            << none << int(Field::Field_Battery) << "85% (7.40V)" << QStringList();
        // The setup leaves the charging state at the record's default, and on mains that default
        // shows level and voltage just as on battery.
        QTest::newRow("mains, charging done: the battery text")
            << Setup([](auto& s) { s.setPowerSource(PowerSource_Mains); })
            << int(Field::Field_Battery) << "85% (7.40V)" << QStringList();
        QTest::newRow("mains, charging") << Setup([](auto& s) {
            s.setPowerSource(PowerSource_Mains);
            s.setChargingState(ChargingState_InProgress);
        }) << int(Field::Field_Battery) << "Charging"
                                         << QStringList();
        // An unknown charging state does not fail the adapter: it warns, still returns Status_Ok
        // and writes an empty text.
        QTest::newRow("mains, unknown charging state") << Setup([](auto& s) {
            s.setPowerSource(PowerSource_Mains);
            s.setChargingState(ChargingState(7));
        }) << int(Field::Field_Battery) << "" << QStringList{"invalid charging state"};
        // This one value raises two different warnings, and the row needs both of them to appear.
        QTest::newRow("unknown power source")
            << Setup([](auto& s) { s.setPowerSource(PowerSource(2)); })
            << int(Field::Field_PowerSource) << ""
            << QStringList{"invalid power source", "Invalid power source argument"};
        // Zero is the boundary of the hemisphere choice and falls on the south side. After the
        // letter the number is right-aligned with six decimals, filling 11 characters before the
        // degree sign, whether it is 0.000000 or 50.062500.
        QTest::newRow("latitude 0 is south") << Setup([](auto& s) {
            s.setGpsPositionValid(true);
            s.setGpsPosition(Vtl15CmsR35GpsPosition(0.0f, 21.5f));
        }) << int(Field::Field_Latitude) << "S   0.000000\u00B0"
                                             << QStringList();
        QTest::newRow("longitude east") << Setup([](auto& s) {
            s.setGpsPositionValid(true);
            s.setGpsPosition(Vtl15CmsR35GpsPosition(0.0f, 21.5f));
        }) << int(Field::Field_Longitude)
                                        << "E  21.500000\u00B0" << QStringList();
        QTest::newRow("no registration time")
            << none << int(Field::Field_RecordingTime) << "" << QStringList();
        QTest::newRow("registration time of 42 s")
            << Setup([](auto& s) { s.setRegTime(42); }) << int(Field::Field_RecordingTime) << "42s"
            << QStringList();
        // Six significant digits, not six decimals: 12.3456789 becomes 12.3457, while 75.0 stays
        // "75" without trailing zeros.
        QTest::newRow("free space to six significant digits")
            << Setup([](auto& s) { s.setPointFreeSpace(12.3456789f); })
            << int(Field::Field_FreeMemory) << "12.3457%" << QStringList();
        QTest::newRow("events count")
            << none << int(Field::Field_EventCount) << "12" << QStringList();
        // The letter carries the sign, so the number is shown without it. -50.0625 and -0.5 are
        // exact in binary floating point, which keeps the six expected decimals free of rounding
        // noise.
        QTest::newRow("latitude south") << Setup([](auto& s) {
            s.setGpsPositionValid(true);
            s.setGpsPosition(Vtl15CmsR35GpsPosition(-50.0625f, -0.5f));
        }) << int(Field::Field_Latitude) << "S  50.062500\u00B0"
                                        << QStringList();
        QTest::newRow("longitude west") << Setup([](auto& s) {
            s.setGpsPositionValid(true);
            s.setGpsPosition(Vtl15CmsR35GpsPosition(-50.0625f, -0.5f));
        }) << int(Field::Field_Longitude)
                                        << "W   0.500000\u00B0" << QStringList();
        // A default-made date stands for a missing stamp; the begin text is then written as empty,
        // not left out.
        QTest::newRow("no begin stamp") << Setup([](auto& s) {
            s.setRegInterval(Vtl15CmsTimeInterval(Vtl15CmtDateTime(), Vtl15CmtDateTime()));
        }) << int(Field::Field_RecordingBegin)
                                        << "" << QStringList();
        QTest::newRow("interval number") << Setup(
            [](auto& s) { s.setRegIntervalNumber(Vtl15CmgR35Consts::RegIntervalNumber_2); })
                                         << int(Field::Field_Reserved15) << "2" << QStringList();
        // No settings module is opened in this test, so there is no estimate to divide by.
        // recordingTimeLeft() covers the case with one.
        QTest::newRow("no settings controller: no time left")
            << none << int(Field::Field_RecordingTimeLeft) << "" << QStringList();
    }
    void textsFromTheRecords()
    {
        QFETCH(Setup, setup);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QStringList, warnings);
        // ignoreMessage has to be called before adapt(), as it applies to messages still to come.
        // It also makes the test fail when an announced warning never arrives, so the list is a
        // requirement, not just a filter.
        for (const QString& warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(adapt(liveData(setup)), Status_Ok);
        // Tells a text written as empty from one not written at all, which matters for the rows
        // expecting "".
        QVERIFY(statusData().hasText(key));
        QCOMPARE(statusData().text(key), text);
    }

    void stateAndPointAndGps()
    {
        QCOMPARE(adapt(liveData([](auto& s) {
                     s.setAnalyzerState(AnalyzerStateSpace::AnalyzerState_InProgress);
                     s.setGpsTimeSynchronized(true);
                     s.setGpsSignalLevel(3);
                 })),
                 Status_Ok);
        QVERIFY(statusData().isRecording());
        // Point 2 is the active point set by liveData().
        QCOMPARE(statusData().currentPoint().number(), 2);
        QVERIFY(statusData().isGpsTimeSynchronized());
        QCOMPARE(int(statusData().gpsSignalLevel()), 3);
        // Without a valid position the latitude has no text at all, unlike a missing recording
        // time, which has an empty one.
        QVERIFY(!statusData().hasText(Field::Field_Latitude));
        QCOMPARE(statusData().simCardRequest(), int(Vtl15CplStatusData::SimCardRequest_Ready));
    }

    void beginShownInTheAnalyzersZone()
    {
        Vtl15CpsTimeDateTime& time = Vtl15CagPresenterSettings::instance()->timeDateTime();
        // An offset of 120 minutes plus one hour of daylight saving makes the 3 hours expected
        // below.
        time.setTimeZone(120);
        time.setDst(true);
        const Vtl15CmtDateTime begin = Vtl15CmtDateTime::fromDate(2026, 1, 1);
        QCOMPARE(adapt(liveData([&](auto& s) {
                     s.setRegInterval(Vtl15CmsTimeInterval(begin, Vtl15CmtDateTime(), true, false));
                 })),
                 Status_Ok);
        // The settings are shared by the whole program, so they are put back before the text
        // checks: a failing QCOMPARE leaves the function at once and would hand the shifted zone
        // to later tests. The texts were already made by adapt().
        time.setTimeZone(0);
        time.setDst(false);
        // The ull suffix makes the whole product 64-bit; 3 * 3600 * 1000000000 is about 1.08e13
        // and would overflow a 32-bit int.
        const Vtl15CmtDateTime shifted =
            Vtl15CmtDateTime::fromNanoseconds(begin.nanoseconds() + 3ull * 3600 * 1000000000);
        QCOMPARE(statusData().text(Field::Field_RecordingBegin),
                 Vtl15CegDateTimeFormater::format(
                     shifted, Vtl15CegDateTimeFormater::DateTimeFormat_OptionalMilliseconds));
        QCOMPARE(statusData().text(Field::Field_RecordingEnd), QString());
    }

    // Every write of the present unit announces a changed unit, so an unchanged modem state must
    // not write it.
    void gsmModemStateWrittenOnlyOnAChange()
    {
        Vtl15CagUnitsTransfer* units = Vtl15CagUnitsTransfer::instance();
        // The spy counts only signals sent after its construction, so it has to exist before the
        // first adapt().
        QSignalSpy changed(units, &Vtl15IagUnits::signalUnitPresentChanged);
        const auto withState = [](Vtl15CmsR35AnalyzerStatus::GsmModemState state) {
            return liveData([state](auto& s) { s.setGsmModemState(state); });
        };
        // A count of 1 requires that the present unit did not already hold the connected state,
        // since an equal state is not written again.
        QCOMPARE(adapt(withState(Vtl15CmsR35AnalyzerStatus::GsmModemState_Connected)), Status_Ok);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(units->presentUnit().additionalInfo().text(QStringLiteral("gsmModemState")),
                 QStringLiteral("GsmModemState_Connected"));
        QCOMPARE(adapt(withState(Vtl15CmsR35AnalyzerStatus::GsmModemState_Connected)), Status_Ok);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(adapt(withState(Vtl15CmsR35AnalyzerStatus::GsmModemState_PUKRequired)), Status_Ok);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(statusData().simCardRequest(), int(Vtl15CplStatusData::SimCardRequest_Puk));
    }

    // Every reported analyzer state: its recording state and text; a state the R35 family does
    // not report is kept by the status record as unknown.
    void analyzerStates_data()
    {
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("recording");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 unknown") << 0 << 0 << "Unknown state";
        QTest::newRow("1 stopped") << 1 << 1 << "Recording stopped";
        QTest::newRow("2 recording") << 2 << 2 << "Logging in progress";
        QTest::newRow("3 not reported") << 3 << 0 << "Unknown state";
        QTest::newRow("4 no card") << 4 << 4 << "No memory card";
        QTest::newRow("5 card failure") << 5 << 5 << "memory card failure";
        QTest::newRow("6 not reported") << 6 << 0 << "Unknown state";
        QTest::newRow("7 update") << 7 << 7 << "Update in progress";
        QTest::newRow("8 error shown as unknown") << 8 << 0 << "Unknown state";
        // The reported numbers and the recording states are separate numberings: reported 9
        // becomes 8, while reported 8 becomes 0.
        QTest::newRow("9 anti-theft") << 9 << 8 << "AntiTheft Mode";
        QTest::newRow("10 not reported") << 10 << 0 << "Unknown state";
        QTest::newRow("11 no card at a start") << 11 << 4 << "No memory card";
    }
    void analyzerStates()
    {
        QFETCH(int, reported);
        QFETCH(int, recording);
        QFETCH(QString, text);
        const Status status =
            adapt(liveData([reported](auto& s) { s.setAnalyzerState(reported); }));
        QCOMPARE(status, Status_Ok);
        QCOMPARE(int(statusData().recordingState()), recording);
        QCOMPARE(statusData().text(Field::Field_State), text);
    }

    // Every GSM modem state is kept on the present unit by its name; the SIM request follows the
    // PIN and PUK states.
    void gsmModemStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("simRequest");
        const int ready = Vtl15CplStatusData::SimCardRequest_Ready;
        const QStringList names = {"Off",
                                   "TurningOn",
                                   "ConnectingToNetwork",
                                   "ConnectingToInternet",
                                   "AwaitingClient",
                                   "Connected",
                                   "TurningOff"};
        // The index in the list is the state number, so the order of the names is part of the
        // expectation.
        for (int state = 0; state < names.size(); ++state)
            QTest::addRow("%d", state) << state << "GsmModemState_" + names.at(state) << ready;
        const QStringList faults = {
            "NoCoverage", "InvalidPIN", "PUKRequired",         "SIMCardMissing", "CMEError",
            "IPError",    "APNError",   "NoNetworkConnection", "SIMCardError"};
        for (int i = 0; i < faults.size(); ++i) {
            // The faults are numbered from 11, so index 1 is state 12 (InvalidPIN) and index 2 is
            // state 13 (PUKRequired), the two states that change the SIM request. The last one is
            // 19; 7 to 10 have no rows.
            const int state = 11 + i;
            const int request = state == 12 ? int(Vtl15CplStatusData::SimCardRequest_Pin)
                : state == 13               ? int(Vtl15CplStatusData::SimCardRequest_Puk)
                                            : ready;
            QTest::addRow("%d", state) << state << "GsmModemState_" + faults.at(i) << request;
        }
    }
    void gsmModemStates()
    {
        QFETCH(int, state);
        QFETCH(QString, name);
        QFETCH(int, simRequest);
        QCOMPARE(adapt(liveData([state](auto& s) {
                     s.setGsmModemState(Vtl15CmsR35AnalyzerStatus::GsmModemState(state));
                 })),
                 Status_Ok);
        QCOMPARE(Vtl15CagUnitsTransfer::instance()->presentUnit().additionalInfo().text(
                     QStringLiteral("gsmModemState")),
                 name);
        QCOMPARE(statusData().simCardRequest(), simRequest);
    }

    // A live handler that no live-mode screen ever saw adapts through the program's set once the
    // program installed it; before that it has none.
    // The remaining recording time: the free space cut to tenths, the point's share of the card
    // to the nearest tenth, the bytes over the controller's estimate in whole seconds (the
    // fraction dropped), written as a long duration.
    void recordingTimeLeft_data()
    {
        QTest::addColumn<float>("freePercent");
        QTest::addColumn<double>("share");
        QTest::addColumn<double>("usage");
        QTest::addColumn<QString>("text");
        // 25 % of 1024 MiB, half of it free: 134217728 bytes, 41.94 s at 3.2 MB/s.
        QTest::newRow("41.94 s shows 41 s") << 50.0f << 25.0 << 3200000.0 << "41s";
        // Uncut, 50.07 % would give 42.002 s and show "42s", so this row tells cutting from both
        // keeping and rounding the value.
        QTest::newRow("free 50.07 % counts as 50.0 %") << 50.07f << 25.0 << 3200000.0 << "41s";
        // An unrounded 25.04 % would give 42.01 s, so "41s" proves that the share is rounded
        // before use.
        QTest::newRow("share 25.04 % counts as 25.0 %") << 50.0f << 25.04 << 3200000.0 << "41s";
        // Cutting instead of rounding would leave 25.0 % and show "41s".
        QTest::newRow("share 25.05 % counts as 25.1 %: 42.11 s")
            << 50.0f << 25.05 << 3200000.0 << "42s";
        QTest::newRow("more than 100 years") << 50.0f << 25.0 << 0.001 << "> 100 years";
        // An estimate of zero gives an empty text instead of a division by zero.
        QTest::newRow("no estimate") << 50.0f << 25.0 << 0.0 << "";
    }
    void recordingTimeLeft()
    {
        QFETCH(float, freePercent);
        QFETCH(double, share);
        QFETCH(double, usage);
        QFETCH(QString, text);
        LiveSettingsModule module;
        QVERIFY(module.isOpen());
        // The plan has to be for point 2, the active point of liveData(), and in place before
        // adapt() runs.
        module.plan(2, share, 1024, usage);
        QCOMPARE(adapt(liveData([freePercent](auto& s) { s.setPointFreeSpace(freePercent); })),
                 Status_Ok);
        QCOMPARE(statusData().text(Field::Field_RecordingTimeLeft), text);
    }

    void handlerWithoutAdapterUsesTheProgramSet()
    {
        // The same handler is asked before and after the installation, which shows that the
        // program's set is looked up at the request, not at construction.
        Vtl15CclR35 handler;
        handler.setPointData(liveData());
        QTest::ignoreMessage(QtWarningMsg, "no adapter");
        QCOMPARE(handler.requestAnalyzerStatus(), Status_NoResources);
        Vtl15CalR35::installForProgram();
        // Earlier tests leave the same meter name behind, so without this clear the last text
        // check could pass on old data.
        statusData().clear();
        QCOMPARE(handler.requestAnalyzerStatus(), Status_Ok);
        QCOMPARE(statusData().text(Field::Field_MeterName), QStringLiteral("OQT-R35"));
        // The program's adapter is global; taking it out again restores the state that the first
        // request of this test depends on.
        Vtl15CclR35::setProgramLiveAdapter(nullptr);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
VTL_TEST_MAIN(TstVtl15CalR35AnalyzerStatus)
#include "tst_vtl15calr35analyzerstatus.moc"
