// ctest-labels: integration
// ctest-links: vtl_simulator
// The XR-9 receiver driver against the receiver simulated inside a fake serial port: version and
// line-status mode, commands, connecting and dropping the radio link, progress, termination, the
// line-status watch after a write and the reset on zero-length writes; and the receiver link that
// the radio transports hold it through.

#include "SimR35Analyzer.h"
#include "SimR35Peer.h"
#include "SimXr9DriverPort.h"
#include "SimXr9Port.h"
#include "Vtl15CcmXr9.h"
#include "Vtl15CdmXr9.h"
#include "Vtl15CmsXr9State.h"
#include "Vtl15CtcXr9Connect.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl;
using namespace Vtl15;

namespace {

// The one analyzer in range. Its PIN is the number 12, which the connect command sends as 0012.
SimR35Identity identity()
{
    SimR35Identity id;
    id.serialNumber = QStringLiteral("AB1234");
    id.pin = 12;
    return id;
}

// Serial and PIN come from the caller, so a test can ask for an analyzer out of range or give a
// PIN that does not match identity().
Vtl15CmsXr9Connection connectionTo(const QByteArray& serial, quint32 pin)
{
    Vtl15CmsXr9SerialNumber number;
    number.setNumber(serial);
    Vtl15CmsXr9Pin code;
    code.setPin(pin);
    Vtl15CmsXr9Connection connection;
    connection.setSerialNumber(number);
    connection.setPin(code);
    return connection;
}

// One receiver with one analyzer in range and a driver on it that does not really pause.
struct Bench
{
    // The order of the members matters: the peer points to the analyzer, the receiver to the peer,
    // and the driver's ports to receiver and record. The driver comes last and is destroyed first,
    // while everything its port uses still exists.
    SimR35Analyzer analyzer{identity(), nullptr, nullptr};
    SimR35Peer peer{&analyzer, nullptr};
    SimXr9Port receiver{QList<SimXr9Port::Analyzer>{{identity(), &peer}}};
    // Works both ways: the tests read the writes, opens and reset pulses from it, and set
    // forcedLines and zeroLengthWrites to disturb the port.
    SimXr9DriverPort::Record record;
    int pauses = 0;
    // Called at each pause of the driver, which lets a test act in the middle of a blocking call
    // without a second thread.
    std::function<void()> onPause;
    // Both lambdas capture this, so a Bench must stay where it was built; a copy's driver would
    // still work on the first one's receiver.
    Vtl15CdmXr9 driver{
        [this](const QString&) { return std::make_unique<SimXr9DriverPort>(&receiver, &record); },
        [this](int) {
            // Counted instead of slept, so a long wait ends quickly and its polls can be checked
            // against a limit.
            ++pauses;
            if (onPause)
                onPause();
        }};

    // For tests that build their own receiver link. Its ports share receiver and record with the
    // bench's driver, which those tests leave closed.
    Vtl15CdmXr9::PortFactory factory()
    {
        return [this](const QString&) {
            return std::make_unique<SimXr9DriverPort>(&receiver, &record);
        };
    }

    // Turns an exchange into a short word: "Vsls" is version, state, connect, state. An empty
    // write adds no letter.
    QByteArray commandLetters() const
    {
        QByteArray letters;
        for (const QByteArray& bytes : record.writes)
            letters.append(bytes.left(1));
        return letters;
    }
};

} // namespace

// Each test builds its own Bench, so no receiver state passes between tests. The checks look at
// the status the driver returns and also at what the simulated receiver or the port's record saw.
class TstVtl15CdmXr9 : public QObject
{
    Q_OBJECT

private slots:
    void firmwareDecidesTheLineStatusMode_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("lineStatus");
        // Each version form has its own limit: a dotted number turns the mode on from 1.03, an r
        // number from r527. A version of another form, such as v2.1, leaves it off whatever its
        // digits are.
        QTest::newRow("1.02") << QByteArray("1.02") << false;
        QTest::newRow("1.03") << QByteArray("1.03") << true;
        QTest::newRow("2.00") << QByteArray("2.00") << true;
        QTest::newRow("0.99") << QByteArray("0.99") << false;
        QTest::newRow("r526") << QByteArray("r526") << false;
        QTest::newRow("r527") << QByteArray("r527") << true;
        QTest::newRow("other form") << QByteArray("v2.1") << false;
    }
    void firmwareDecidesTheLineStatusMode()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(bool, lineStatus);
        Bench bench;
        // Set before open(), because the driver asks for the version while it opens.
        bench.receiver.setFirmwareVersion(firmware);
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        QCOMPARE(bench.driver.lineStatusMode(), lineStatus);
        QCOMPARE(bench.driver.dongleState(), int(Vtl15CdmXr9::DongleState_Configuration));
        // The version request is "V" and its CRC-16/XMODEM, low byte first.
        QCOMPARE(bench.record.writes.value(0), QByteArray("\x56\x33\x3A", 3));
        // Closing also forgets the mode, so nothing of this firmware's answer stays for a later
        // open().
        QCOMPARE(bench.driver.close(), Status_Ok);
        QCOMPARE(bench.driver.lineStatusMode(), false);
        QCOMPARE(bench.driver.dongleState(), int(Vtl15CdmXr9::DongleState_Closed));
    }

    void openRefusals()
    {
        Bench bench;
        // The empty name is refused before a port is opened, as the count of 0 shows. The second
        // open below is refused in the same way, and its count stays at 1.
        QCOMPARE(bench.driver.open(QString()), Status_ArgumentInvalid);
        QCOMPARE(bench.record.opens, 0);
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Busy);
        QCOMPARE(bench.record.opens, 1);
        QVERIFY(bench.driver.isOpen());
        // An open driver lists nothing: every open is refused.
        QVERIFY(bench.driver.dongleList({QStringLiteral("sim-xr9")}).isEmpty());
        bench.driver.close();
        QCOMPARE(bench.driver.dongleList({QStringLiteral("sim-xr9")}),
                 QStringList{QStringLiteral("sim-xr9")});
        QVERIFY(!bench.driver.isOpen());
    }

    void sameStateChangesNothing()
    {
        Bench bench;
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        // Setting the state the driver is already in must return without a single pause, so the
        // count has to stay the same.
        const int pauses = bench.pauses;
        QCOMPARE(bench.driver.setDongleState(Vtl15CdmXr9::DongleState_Configuration), Status_Ok);
        QCOMPARE(bench.pauses, pauses);
        // Closed is reached through close(); as a state to set it is refused.
        QCOMPARE(bench.driver.setDongleState(Vtl15CdmXr9::DongleState_Closed),
                 Status_ArgumentInvalid);
        // The data terminal ready line tells the receiver its state: low for transfer, high for
        // configuration.
        QCOMPARE(bench.driver.setDongleState(Vtl15CdmXr9::DongleState_Transfer), Status_Ok);
        QVERIFY(!bench.receiver.isDataTerminalReady());
    }

    void listsTheAnalyzersInRange()
    {
        Bench bench;
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        Vtl15CmsXr9DeviceList list;
        QCOMPARE(bench.driver.listDevices(list), Status_Ok);
        QCOMPARE(list.devices().size(), 1);
        QCOMPARE(list.devices().at(0).number(), QByteArray("AB1234"));
    }

    void connectsAndDropsTheLink()
    {
        Bench bench;
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        QList<float> progress;
        // Connected after open(), so the list holds the progress of the connection alone.
        connect(&bench.driver, qOverload<float>(&Vtl15CdmXr9::signalEstablishmentProgress), this,
                [&progress](float value) { progress.append(value); });

        const Vtl15CmsXr9Connection connection = connectionTo("AB1234", 12);
        QCOMPARE(bench.driver.deviceConnect(connection), Status_Ok);
        // The connect request: "l", the 6 serial bytes and the PIN as 4 digits.
        QVERIFY(bench.record.writes.contains(QByteArray("lAB12340012")));
        // The simulated receiver shows 'G' while it holds a link and '_' when it has none.
        QVERIFY(bench.receiver.linkState() == 'G');
        QVERIFY(bench.driver.connection() == connection);
        QCOMPARE(progress.value(0), 0.0f);
        QCOMPARE(progress.last(), 1.0f);
        bool connected = false;
        QCOMPARE(bench.driver.isConnected(connected), Status_Ok);
        QVERIFY(connected);
        // A second request is refused even for the same analyzer; the link has to be dropped
        // first.
        QCOMPARE(bench.driver.deviceConnect(connection), Status_Busy);

        QCOMPARE(bench.driver.deviceDisconnect(), Status_Ok);
        QVERIFY(bench.receiver.linkState() == '_');
        QVERIFY(bench.driver.connection() == Vtl15CmsXr9Connection());
    }

    void connectionRefusals_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<quint32>("pin");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("letters");
        // Nothing is sent for an empty record.
        QTest::newRow("empty record")
            << QByteArray() << 0u << int(Status_ArgumentInvalid) << QByteArray("V");
        // A wrong PIN is not tried again: after the V of open() come one state query, one connect
        // and the state query that brings the refusal.
        QTest::newRow("wrong PIN") << QByteArray("AB1234") << 13u
                                   << int(Status_Analyzer_AccessDenied) << QByteArray("Vsls");
        // Ten connect tries, each followed by a state query.
        QTest::newRow("not in range") << QByteArray("ZZ9999") << 12u << int(Status_TimedOut)
                                      << QByteArray("Vs") + QByteArray("ls").repeated(10);
    }
    void connectionRefusals()
    {
        QFETCH(QByteArray, serial);
        QFETCH(quint32, pin);
        QFETCH(int, status);
        QFETCH(QByteArray, letters);
        Bench bench;
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        // The empty case uses a default record, not one whose serial was set to empty bytes.
        const Vtl15CmsXr9Connection connection =
            serial.isEmpty() ? Vtl15CmsXr9Connection() : connectionTo(serial, pin);
        QCOMPARE(int(bench.driver.deviceConnect(connection)), status);
        QCOMPARE(bench.commandLetters(), letters);
        QVERIFY(bench.driver.connection() == Vtl15CmsXr9Connection());
    }

    void unbuildableRequestIsNotSent()
    {
        Bench bench;
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        // Drops the version request of open(), so an empty list later means that nothing was sent.
        bench.record.writes.clear();
        // A connect command without a serial number would be a lone "l", and the receiver would
        // take the bytes of the next command for its serial number and PIN.
        Vtl15CtcXr9Connect telegram;
        QCOMPARE(bench.driver.dongleProcessTelegram(telegram, true), Status_SizeInvalid);
        QVERIFY(bench.record.writes.isEmpty());
        int state = -1;
        // A lone "l" would have swallowed this query. The proper answer shows that the receiver
        // still reads commands from their first byte; the start value -1 shows that the answer was
        // really stored.
        QCOMPARE(bench.driver.fetchState(state), Status_Ok);
        QCOMPARE(state, int(Vtl15CmsXr9State::State_Disconnected));
    }

    void progressOfTheRequestStage()
    {
        Bench bench;
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        QList<float> progress;
        connect(&bench.driver, qOverload<float>(&Vtl15CdmXr9::signalEstablishmentProgress), this,
                [&progress](float value) { progress.append(value); });
        QCOMPARE(bench.driver.deviceConnect(connectionTo("ZZ9999", 12)), Status_TimedOut);
        // A tenth of the request stage per try; the request stage weighs 0.2. The fourth try
        // begins at 0.2 * 0.3.
        QCOMPARE(progress.size(), 10);
        // The values mark where a try begins, not where it ends: index 9 is the tenth try at 0.2 *
        // 0.9 = 0.18, and no 0.2 follows when it fails.
        QVERIFY(qAbs(progress.at(3) - 0.06f) < 1e-6f);
        QVERIFY(qAbs(progress.at(9) - 0.18f) < 1e-6f);

        // 7 is not a stage of the establishment, so nothing is passed on and the count stays at
        // 10.
        bench.driver.slotEstablishmentProgress(7, 0.5f);
        QCOMPARE(progress.size(), 10);
    }

    void terminationDropsTheRequestedLink()
    {
        Bench bench;
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        // The owner terminates right after the connect command went out.
        bench.onPause = [&bench] {
            // The driver pauses at other points too, so the last write is checked; otherwise the
            // termination could come before the connect command.
            if (!bench.record.writes.isEmpty() && bench.record.writes.last().startsWith('l'))
                bench.driver.setTerminated(true);
        };
        QCOMPARE(bench.driver.deviceConnect(connectionTo("AB1234", 12)), Status_Terminated);
        // The receiver had connected: it is told to drop the link ("u") despite the termination,
        // which stays set.
        QCOMPARE(bench.commandLetters(), QByteArray("Vslsus"));
        QVERIFY(bench.receiver.linkState() == '_');
        QVERIFY(bench.driver.isTerminated());
        QVERIFY(bench.driver.connection() == Vtl15CmsXr9Connection());
    }

    // A termination asked for while the link is being dropped ends the disconnection and is not
    // lost: the owner still sees it after the call.
    void terminationDuringTheDisconnectionStays()
    {
        Bench bench;
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        QCOMPARE(bench.driver.deviceConnect(connectionTo("AB1234", 12)), Status_Ok);
        bench.onPause = [&bench] {
            if (!bench.record.writes.isEmpty() && bench.record.writes.last().startsWith('u'))
                bench.driver.setTerminated(true);
        };
        // The status reports the termination although the receiver did drop the link, so it does
        // not mean that the link still stands.
        QCOMPARE(bench.driver.deviceDisconnect(), Status_Terminated);
        QVERIFY(bench.receiver.linkState() == '_');
        QVERIFY(bench.driver.isTerminated());
    }

    void lineStatusTable_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("status");
        // Three lines give eight combinations, and each has a row. RI changes nothing beside DSR
        // alone, turns the write error of DCD and DSR into a read error, and is an I/O error
        // whenever DSR is low.
        const int dcd = Xr9Port::Line_CarrierDetect;
        const int dsr = Xr9Port::Line_DataSetReady;
        const int ri = Xr9Port::Line_RingIndicator;
        QTest::newRow("all low") << 0 << int(Status_Busy);
        QTest::newRow("DCD") << dcd << int(Status_Ok);
        QTest::newRow("DSR") << dsr << int(Status_NotConnected);
        QTest::newRow("DCD DSR") << (dcd | dsr) << int(Status_WriteError);
        QTest::newRow("DSR RI") << (dsr | ri) << int(Status_NotConnected);
        QTest::newRow("all high") << (dcd | dsr | ri) << int(Status_ReadError);
        QTest::newRow("RI") << ri << int(Status_IOError);
        QTest::newRow("DCD RI") << (dcd | ri) << int(Status_IOError);
    }
    void lineStatusTable()
    {
        QFETCH(int, lines);
        QFETCH(int, status);
        QCOMPARE(int(Vtl15CdmXr9::lineStatusOf(lines)), status);
    }

    void writeWaitsForTheRadioTransfer_data()
    {
        QTest::addColumn<bool>("linked");
        // -1 leaves the lines to the simulated receiver; another value holds them at that pattern.
        QTest::addColumn<int>("forcedLines");
        QTest::addColumn<int>("status");
        QTest::newRow("answered") << true << -1 << int(Status_Ok);
        // The receiver takes the data but no analyzer answers: the lines stay low.
        QTest::newRow("no analyzer") << false << -1 << int(Status_NotConnected);
        // The lines never show that the receiver took the data.
        QTest::newRow("never taken")
            << true << int(Xr9Port::Line_CarrierDetect) << int(Status_TimedOut);
    }
    void writeWaitsForTheRadioTransfer()
    {
        QFETCH(bool, linked);
        QFETCH(int, forcedLines);
        QFETCH(int, status);
        Bench bench;
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        // The watch belongs to the line-status mode, so the rows would prove nothing with a
        // firmware that lacks it.
        QVERIFY(bench.driver.lineStatusMode());
        if (linked)
            QCOMPARE(bench.driver.deviceConnect(connectionTo("AB1234", 12)), Status_Ok);
        QCOMPARE(bench.driver.setDongleState(Vtl15CdmXr9::DongleState_Transfer), Status_Ok);
        // Forced after connecting and changing state, so those steps still see the simulated
        // lines. DCD held alone reads as Status_Ok, so the busy pattern of all lines low never
        // appears and the wait for the start runs out.
        bench.record.forcedLines = forcedLines;
        Vtl15CtsR35ConnectionBegin login;
        login.setRecord(Vtl15CmsR35Pin(12));
        // Both limits together make 40200 polls; the 41000 checked below leaves room for the
        // pauses of opening, connecting and changing state.
        QCOMPARE(int(bench.driver.write(login.request())), status);
        // The watch is bounded: 200 polls for the start, 40000 for the end.
        QVERIFY(bench.pauses < 41000);
    }

    void zeroLengthWritesResetTheReceiver_data()
    {
        QTest::addColumn<int>("zeroLengthWrites");
        QTest::addColumn<int>("status");
        QTest::newRow("one") << 1 << int(Status_Ok);
        QTest::newRow("nine") << 9 << int(Status_Ok);
        // Ten is the limit: after nine zero-length writes the next attempt may still succeed,
        // while the tenth ends in an error.
        QTest::newRow("ten") << 10 << int(Status_WriteError);
    }
    void zeroLengthWritesResetTheReceiver()
    {
        QFETCH(int, zeroLengthWrites);
        QFETCH(int, status);
        Bench bench;
        QCOMPARE(bench.driver.open(QStringLiteral("sim-xr9")), Status_Ok);
        // Set after open(), so the version request is not hit.
        bench.record.zeroLengthWrites = zeroLengthWrites;
        bench.record.writes.clear();
        QCOMPARE(int(bench.driver.write("s")), status);
        QCOMPARE(bench.record.resetPulses, zeroLengthWrites);
        // Each reset opens the port once more: nine zero-length writes give nine pulses and 1 + 9
        // = 10 opens.
        QCOMPARE(bench.record.opens, 1 + zeroLengthWrites);
        // The receiver comes back in the configuration state.
        QCOMPARE(bench.driver.dongleState(), int(Vtl15CdmXr9::DongleState_Configuration));
        QVERIFY(bench.receiver.isDataTerminalReady());
        // On success the one entry is the "s" itself: the zero-length attempts are not recorded,
        // and the resets send no version request of their own.
        QCOMPARE(bench.record.writes.size(), status == Status_Ok ? 1 : 0);
    }

    void receiverLinkRelaysAndEntersTransfer()
    {
        Bench bench;
        Vtl15CcmXr9 link(bench.factory(), [](int) {});
        // Attached to the link and not to a driver, so it shows that the link passes the progress
        // on.
        QSignalSpy progress(&link, &Vtl15CcmXr9::signalEstablishmentProgress);
        QCOMPARE(link.open(QStringLiteral("sim-xr9")), Status_Ok);
        QVERIFY(link.isOpen());
        QCOMPARE(link.connect(connectionTo("AB1234", 12)), Status_Ok);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toFloat(), 1.0f);

        Vtl15CtsR35ConnectionBegin login;
        login.setRecord(Vtl15CmsR35Pin(12));
        // The test never asks for the transfer state; write() enters it by itself, as the low data
        // terminal ready line shows.
        QCOMPARE(link.write(login.request()), Status_Ok);
        QVERIFY(!bench.receiver.isDataTerminalReady());
        QVERIFY(link.waitForReadyRead(100));
        // The size of the buffer tells read() how much to fetch, so it must be set to answerSize()
        // beforehand.
        QByteArray answer(login.answerSize(), '\0');
        QCOMPARE(link.read(answer), Status_Ok);
        QCOMPARE(login.setAnswer(answer), Status_Ok);

        // Commands switch back to the configuration state.
        bool connected = false;
        QCOMPARE(link.isConnected(connected), Status_Ok);
        QVERIFY(connected);
        QVERIFY(bench.receiver.isDataTerminalReady());
    }

    void receiverLinkRefusesWhileClosed()
    {
        Bench bench;
        bench.receiver.setFirmwareVersion("r527");
        Vtl15CcmXr9 link(bench.factory(), [](int) {});
        // A failed open returns its status; the caller tells it.
        QVERIFY(link.open(QString()) != Status_Ok);
        QVERIFY(!link.isOpen());
        QCOMPARE(link.connect(connectionTo("AB1234", 12)), Status_NotReady);
        Vtl15CmsXr9DeviceList list;
        QCOMPARE(link.listDevices(list), Status_NotReady);
        // Starts as true, so the false afterwards must have been written by the refused call.
        bool connected = true;
        QCOMPARE(link.isConnected(connected), Status_NotReady);
        QVERIFY(!connected);
        QByteArray bytes(4, '\0');
        QCOMPARE(link.read(bytes), Status_NotReady);
        QCOMPARE(link.write("x"), Status_NotReady);
        QVERIFY(!link.waitForReadyRead(0));
        QVERIFY(bench.record.writes.isEmpty());
    }

    void receiverLinkDropsTheRadioLinkWhenDestroyed()
    {
        Bench bench;
        {
            // The inner scope ends the link's life before the last checks; the bench outside
            // outlives it and can still be asked.
            Vtl15CcmXr9 link(bench.factory(), [](int) {});
            link.open(QStringLiteral("sim-xr9"));
            QCOMPARE(link.connect(connectionTo("AB1234", 12)), Status_Ok);
            // Without this check the '_' at the end could also mean that there never was a link.
            QVERIFY(bench.receiver.linkState() == 'G');
        }
        // The drop is a command sent through the port, so the link has to send it before the port
        // is closed.
        QVERIFY(bench.receiver.linkState() == '_');
        QVERIFY(!bench.receiver.isOpen());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CdmXr9)
#include "tst_vtl15cdmxr9.moc"
