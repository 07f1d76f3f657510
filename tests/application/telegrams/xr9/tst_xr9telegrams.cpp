/*
 * Checks the XR-9 command classes without a receiver: requests are compared with literal bytes,
 * and answers go through setAnswer() and are judged by the returned status and the decoded record.
 * Table slots ending in _data run before the slot of the same name and supply its rows. Version
 * answers get their CRC from the program's own calculator, so those rows test where the CRC sits
 * and that it is checked, not the algorithm. Each slot makes its own objects, so the tests do not
 * depend on their order. Expected warnings are announced before the call that logs them.
 */
#include "Vtl15CmgXr9CrcCalculator.h"
#include "Vtl15CmrXr9Pin_Entire.h"
#include "Vtl15CtcXr9Connect.h"
#include "Vtl15CtcXr9Disconnect.h"
#include "Vtl15CtcXr9ListDevices.h"
#include "Vtl15CtcXr9StateGet.h"
#include "Vtl15CtcXr9VersionGet.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// setNumber() takes exactly six bytes. With another length it warns and keeps the old number, so
// this would return an empty serial number.
Vtl15CmsXr9SerialNumber serialOf(const QByteArray& bytes)
{
    Vtl15CmsXr9SerialNumber serial;
    serial.setNumber(bytes);
    return serial;
}

// A version answer: the 16 bytes and their CRC.
QByteArray versionAnswer(const QByteArray& firmware)
{
    // The parts add up to 4 + 1 + 4 + 7 = 16 bytes. leftJustified() pads a short firmware text but
    // does not cut a long one, so the text must have at most four characters.
    QByteArray bytes = QByteArray("XR9 ") + ' ' + firmware.leftJustified(4, ' ') + "ab     ";
    return bytes + Vtl15CmgXr9CrcCalculator().calculate(bytes);
}

} // namespace

// The XR-9 receiver's commands byte by byte: the requests the driver sends, the answers it
// decodes (complete, incomplete, damaged, malformed) and the records' limits.
class TstXr9Telegrams : public QObject
{
    Q_OBJECT

private slots:
    void requests_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("answerSize");
        QTest::newRow("version") << Vtl15CtcXr9VersionGet().request() << QByteArray("\x56\x33\x3A")
                                 << 18;
        QTest::newRow("list") << Vtl15CtcXr9ListDevices().request() << QByteArray("n") << 56;
        QTest::newRow("state") << Vtl15CtcXr9StateGet().request() << QByteArray("s") << 1;
        QTest::newRow("disconnect") << Vtl15CtcXr9Disconnect().request() << QByteArray("u") << 0;
        Vtl15CtcXr9Connect connect;
        Vtl15CmsXr9Connection target;
        // The serial number and the PIN are put into the connection first, and only the finished
        // connection goes to the command. The request is then 1 + 6 + 4 = 11 bytes.
        target.setSerialNumber(serialOf("AB1234"));
        Vtl15CmsXr9Pin pin;
        pin.setPin(42);
        target.setPin(pin);
        connect.setConnection(target);
        // The letter, the six serial-number bytes, the PIN as four digits; no answer comes.
        QTest::newRow("connect") << connect.request() << QByteArray("lAB12340042") << 0;
    }

    void requests()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, expected);
        QCOMPARE(request, expected);
    }

    // A connection without a six-byte serial number cannot be sent.
    void connectWithoutSerialNumberFails()
    {
        Vtl15CtcXr9Connect connect;
        QTest::ignoreMessage(QtWarningMsg, "invalid size. e: 6 a: 0");
        // After a failure the command letter is still returned, so a caller cannot recognise the
        // failure by an empty request and has to look at status() before sending.
        QCOMPARE(connect.request(), QByteArray("l"));
        QCOMPARE(int(connect.status()), int(Status_SizeInvalid));
    }

    void deviceListAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("serials");
        // The length is given because QByteArray would otherwise stop at the zero byte and be
        // empty.
        QTest::newRow("none in range") << QByteArray("\x00", 1) << int(Status_Ok) << QStringList();
        // An entry takes 7 bytes, six for the serial number and one more that is not part of it:
        // the x is dropped.
        QTest::newRow("one") << QByteArray("AB1234x") << int(Status_Ok)
                             << QStringList{QStringLiteral("AB1234")};
        QTest::newRow("two") << QByteArray("AB1234xCD5678y") << int(Status_Ok)
                             << QStringList{QStringLiteral("AB1234"), QStringLiteral("CD5678")};
        // Keep reading.
        QTest::newRow("incomplete")
            << QByteArray("AB1234x1") << int(Status_SizeInvalid) << QStringList();
        // 63 bytes are nine whole entries, so the length divides evenly and the refusal comes from
        // the limit of eight, or 56 bytes.
        QTest::newRow("more than eight")
            << QByteArray(63, 'A') << int(Status_SizeInvalid) << QStringList();
    }

    void deviceListAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QStringList, serials);
        Vtl15CtcXr9ListDevices list;
        QCOMPARE(int(list.setAnswer(answer)), status);
        QStringList found;
        for (const Vtl15CmsXr9SerialNumber& device : list.deviceList().devices())
            found << QString::fromLatin1(device.number());
        // For the refused answers the expected list is empty, so no entry of a partly received
        // answer may reach the caller, not even a complete first one.
        QCOMPARE(found, serials);
    }

    // An answer built from a device list is read back as that list: the receiver's form of one
    // zero byte for none and 7 bytes per analyzer (the encoding once gave 6-byte entries its own
    // decoding refused).
    void deviceListEncodesWhatItDecodes_data()
    {
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("none") << QStringList() << QByteArray("\x00", 1);
        // The encoder writes a space as the seventh byte, while the decoder also takes other
        // values there. A list survives the round trip, but the bytes need not: AB1234x would be
        // sent back with a space.
        QTest::newRow("one") << QStringList{QStringLiteral("AB1234")} << QByteArray("AB1234 ");
        QTest::newRow("two") << QStringList{QStringLiteral("AB1234"), QStringLiteral("CD5678")}
                             << QByteArray("AB1234 CD5678 ");
    }

    void deviceListEncodesWhatItDecodes()
    {
        QFETCH(QStringList, serials);
        QFETCH(QByteArray, answer);
        QList<Vtl15CmsXr9SerialNumber> devices;
        for (const QString& serial : serials)
            devices << serialOf(serial.toLatin1());
        Vtl15CtcXr9ListDevices built;
        built.deviceList().setDevices(devices);
        QCOMPARE(built.answer(), answer);
        QCOMPARE(int(built.status()), int(Status_Ok));
        // A second object does the reading, so nothing left over from the building side can make
        // the comparison pass.
        Vtl15CtcXr9ListDevices read;
        QCOMPARE(int(read.setAnswer(answer)), int(Status_Ok));
        QCOMPARE(read.deviceList().devices(), devices);
    }

    void stateAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("state");
        const char* letters = Vtl15CmsXr9State::kLetters;
        // The position of a letter in kLetters is its state number, and the zero at the end stops
        // the loop. A letter added there gets its own row without a change here.
        for (int state = 0; letters[state] != '\0'; ++state)
            QTest::newRow(qPrintable(Vtl15CmsXr9State::stateName(state)))
                << QByteArray(1, letters[state]) << int(Status_Ok) << state;
        QTest::newRow("X") << QByteArray("X") << int(Status_ArgumentInvalid)
                           << int(Vtl15CmsXr9State::State_Undefined);
        QTest::newRow("two bytes") << QByteArray("GG") << int(Status_SizeInvalid)
                                   << int(Vtl15CmsXr9State::State_Undefined);
    }

    void stateAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(int, state);
        Vtl15CtcXr9StateGet get;
        // Only this row logs a warning, with 88 as the character code of X. Announcing it for the
        // other rows would fail them, because the message would never come.
        if (answer == "X")
            QTest::ignoreMessage(QtWarningMsg, "invalid argument: 88");
        QCOMPARE(int(get.setAnswer(answer)), status);
        QCOMPARE(get.state().state(), state);
    }

    void versionAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firmware");
        QTest::newRow("1.03") << versionAnswer("1.03") << int(Status_Ok) << QStringLiteral("1.03");
        QTest::newRow("r527") << versionAnswer("r527") << int(Status_Ok) << QStringLiteral("r527");
        QByteArray damaged = versionAnswer("1.03");
        // Byte 17 is the last of the 18 and belongs to the CRC. Flipping one bit leaves the 16
        // data bytes intact, and still no firmware text may be taken from them.
        damaged[17] = char(damaged.at(17) ^ 0x01);
        QTest::newRow("bad CRC") << damaged << int(Status_CrcInvalid) << QString();
        QTest::newRow("17 bytes") << versionAnswer("1.03").left(17) << int(Status_SizeInvalid)
                                  << QString();
    }

    void versionAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, firmware);
        Vtl15CtcXr9VersionGet get;
        QCOMPARE(int(get.setAnswer(answer)), status);
        QCOMPARE(get.version().firmwareVersion(), firmware);
        // The other fields are compared only for accepted answers. The prefix keeps its trailing
        // space, and the two marks are the bytes at offsets 9 and 10, right after the firmware
        // text.
        if (status == Status_Ok) {
            QCOMPARE(get.version().prefixText(), QStringLiteral("XR9 "));
            QCOMPARE(get.version().firstMark(), QStringLiteral("a"));
            QCOMPARE(get.version().secondMark(), QStringLiteral("b"));
        }
    }

    // Refused values keep the old ones; a refused PIN never reaches the log.
    void recordsKeepTheirLimits()
    {
        Vtl15CmsXr9Pin pin;
        pin.setPin(1234);
        // 9999 is the largest number that fits the four digits sent on the wire. The warning names
        // just the limit, and the serialized digits confirm that 1234 is still in place.
        QTest::ignoreMessage(QtWarningMsg, "value out of range e: <= 9999");
        pin.setPin(10000);
        QCOMPARE(int(pin.pin()), 1234);
        QByteArray digits;
        QCOMPARE(int(Vtl15CmrXr9Pin_Entire(&pin).serialize(digits)), int(Status_Ok));
        QCOMPARE(digits, QByteArray("1234"));

        Vtl15CmsXr9SerialNumber serial = serialOf("AB1234");
        QTest::ignoreMessage(QtWarningMsg, "Invalid size. e: 6 a: 5");
        serial.setNumber("AB123");
        QCOMPARE(serial.number(), QByteArray("AB1234"));
    }
};

// The tests need no windows, so this main runs them with a QCoreApplication. The moc output
// follows because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TstXr9Telegrams)
#include "tst_xr9telegrams.moc"
