// The XR-9 receiver in its fake serial port: configuration commands with DTR asserted, the
// analyzer's protocol through the radio link with DTR deasserted.

#include "SimR35Analyzer.h"
#include "SimR35Exchange.h"
#include "SimR35Peer.h"
#include "SimXr9Port.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CtcXr9Connect.h"
#include "Vtl15CtcXr9Disconnect.h"
#include "Vtl15CtcXr9ListDevices.h"
#include "Vtl15CtcXr9StateGet.h"
#include "Vtl15CtcXr9VersionGet.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl;
using namespace Vtl15;

namespace {

// The tests spell these values out again in their raw commands, so "lAB12340012" is the letter l,
// this serial number and PIN 12 as four digits. Change them together.
SimR35Identity identity()
{
    SimR35Identity id;
    id.serialNumber = QStringLiteral("AB1234");
    id.pin = 12;
    return id;
}

// Reads back right after the write without waiting, so it relies on the port having its answer
// ready when write returns. An empty result means the command was not answered.
QByteArray command(SimXr9Port& port, const QByteArray& bytes)
{
    port.write(bytes);
    return port.readAll();
}

} // namespace

class TstSimXr9Port : public QObject
{
    Q_OBJECT

private slots:
    void configurationCommands()
    {
        // The peer takes a pointer to the analyzer and the port one to the peer. Declared in this
        // order, they are destroyed in reverse, so neither pointer outlives its target.
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        SimR35Peer peer(&analyzer, nullptr);
        SimXr9Port port({{identity(), &peer}});
        QVERIFY(port.open(QIODevice::ReadWrite));
        // Each serial number in the list is followed by a space, even the last one.
        QCOMPARE(command(port, "n"), QByteArray("AB1234 "));
        QCOMPARE(command(port, "s"), QByteArray("_"));

        // The request is the letter followed by the CRC of that letter alone.
        const QByteArray version =
            command(port, QByteArray("V") + Vtl15CmgR26CrcCalculator().calculate("V"));
        // 16 bytes of content and a 2-byte CRC over them; the firmware version takes bytes 5 to 8.
        QCOMPARE(version.size(), 18);
        QCOMPARE(version.mid(5, 4), QByteArray(SimXr9Port::kFirmwareVersion));
        QCOMPARE(version.mid(16), Vtl15CmgR26CrcCalculator().calculate(version.left(16)));
        // A version request with a bad CRC is not answered.
        QVERIFY(command(port, QByteArray("V\x00\x00", 3)).isEmpty());

        // Connecting gives no answer of its own, so the outcome has to be read with "s": here PIN
        // 0013 against 12 gives "I" for refused.
        QVERIFY(command(port, "lAB12340013").isEmpty());
        QCOMPARE(command(port, "s"), QByteArray("I"));
        // The PIN is right but no analyzer has this serial number. The state falls back to "_" and
        // does not keep the "I" of the attempt before.
        QVERIFY(command(port, "lZZ99990012").isEmpty());
        QCOMPARE(command(port, "s"), QByteArray("_"));
        QVERIFY(command(port, "lAB12340012").isEmpty());
        QCOMPARE(command(port, "s"), QByteArray("G"));
        QVERIFY(command(port, "u").isEmpty());
        QCOMPARE(command(port, "s"), QByteArray("_"));
    }

    // The program's own XR-9 requests get answers its telegrams decode: the list of analyzers
    // in range, the version block and the link state through a refused, an unknown and a good
    // connection, a Linux-based meter (no access code) taking the PIN 0 the program sends it,
    // and the disconnection.
    void answersTheProgramsCommands()
    {
        SimR35Identity second = identity();
        second.serialNumber = QStringLiteral("CD5678");
        SimR35Identity meter = identity();
        // The copy still holds PIN 12, yet the step below must connect to this model with 0.
        meter.model = QStringLiteral("HQZ-R57");
        meter.serialNumber = QStringLiteral("Q70123");
        // Null peers are enough here, because the port stays in the configuration state and no
        // telegram is passed on to an analyzer.
        SimXr9Port port({{identity(), nullptr}, {second, nullptr}, {meter, nullptr}});
        port.setFirmwareVersion("1.07");
        QVERIFY(port.open(QIODevice::ReadWrite));

        Vtl15CtcXr9ListDevices list;
        QCOMPARE(int(list.setAnswer(command(port, list.request()))), int(Status_Ok));
        QCOMPARE(list.deviceList().devices().size(), 3);
        QCOMPARE(list.deviceList().devices().at(1).number(), QByteArray("CD5678"));

        Vtl15CtcXr9VersionGet version;
        QCOMPARE(int(version.setAnswer(command(port, version.request()))), int(Status_Ok));
        QCOMPARE(version.version().prefixText(), QStringLiteral("XR-9"));
        QCOMPARE(version.version().firmwareVersion(), QStringLiteral("1.07"));

        // One connection attempt and the link state expected right after it.
        struct Step
        {
            QByteArray serial;
            quint32 pin;
            int state;
        };
        // The order matters, as nothing disconnects between the steps. The unknown serial number
        // must clear the refusal before it, and the wrong PIN for CD5678 must replace the meter's
        // good connection.
        const Step steps[] = {{"AB1234", 13, Vtl15CmsXr9State::State_AccessDenied},
                              {"ZZ9999", 12, Vtl15CmsXr9State::State_Disconnected},
                              {"Q70123", 0, Vtl15CmsXr9State::State_Connected},
                              {"CD5678", 13, Vtl15CmsXr9State::State_AccessDenied},
                              {"CD5678", 12, Vtl15CmsXr9State::State_Connected}};
        for (const Step& step : steps) {
            Vtl15CtcXr9Connect connect;
            Vtl15CmsXr9Connection target;
            Vtl15CmsXr9SerialNumber serial;
            serial.setNumber(step.serial);
            target.setSerialNumber(serial);
            Vtl15CmsXr9Pin pin;
            pin.setPin(step.pin);
            target.setPin(pin);
            connect.setConnection(target);
            QVERIFY(command(port, connect.request()).isEmpty());
            Vtl15CtcXr9StateGet state;
            QCOMPARE(int(state.setAnswer(command(port, state.request()))), int(Status_Ok));
            QCOMPARE(state.state().state(), step.state);
        }
        // The last step left the link connected, so the state read below can only come from this
        // request.
        QVERIFY(command(port, Vtl15CtcXr9Disconnect().request()).isEmpty());
        Vtl15CtcXr9StateGet state;
        QCOMPARE(int(state.setAnswer(command(port, state.request()))), int(Status_Ok));
        QCOMPARE(state.state().state(), int(Vtl15CmsXr9State::State_Disconnected));
    }

    void transferReachesTheAnalyzer()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        SimR35Peer peer(&analyzer, nullptr);
        SimXr9Port port({{identity(), &peer}});
        QVERIFY(port.open(QIODevice::ReadWrite));
        // Sent while DTR is still asserted, since the letter l is a command only in the
        // configuration state.
        command(port, "lAB12340012");

        port.setDataTerminalReady(false);
        Vtl15CtsR35ConnectionBegin login;
        login.setRecord(Vtl15CmsR35Pin(12));
        QCOMPARE(SimR35Exchange::exchange(port, login), Status_Ok);
        // Status_Ok above only says that an answer was decoded; whether the analyzer accepted the
        // PIN is in the error code.
        QCOMPARE(login.errorCode(), Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
        // The first look after a transfer finds the data taken, the next its end.
        QVERIFY(!port.carrierDetect());
        // The same call gives false and then true, so an extra look between these two lines would
        // change the result.
        QVERIFY(port.carrierDetect());
        Vtl15CtsR35AnalyzerInfo info;
        QCOMPARE(SimR35Exchange::exchange(port, info), Status_Ok);
        QCOMPARE(info.record().serialNumber(), QStringLiteral("AB1234"));

        // Back in the configuration state the bytes are commands again; a drop ends the session.
        port.setDataTerminalReady(true);
        // The link itself outlives the change of DTR; only "u" ends it.
        QCOMPARE(command(port, "s"), QByteArray("G"));
        command(port, "u");
        QCOMPARE(analyzer.sessionLink(), -1);
        port.setDataTerminalReady(false);
        // No answer is expected, so a short time-out keeps the test quick.
        QCOMPARE(SimR35Exchange::exchange(port, info, 200), Status_TimedOut);
        QVERIFY(!port.carrierDetect());
    }
};

VTL_TEST_MAIN_CORE(TstSimXr9Port)
#include "tst_simxr9port.moc"
