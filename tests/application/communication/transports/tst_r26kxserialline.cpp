#include "R26kxSerialLine.h"
#include "Vtl15CmtsSettings.h"
#include "Vtl15CtcR26kxPortSettingsGet.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

Vtl15CmtsSettings lineSettings(QSerialPort::BaudRate baud, QSerialPort::DataBits data,
                               QSerialPort::Parity parity, QSerialPort::StopBits stop,
                               QSerialPort::FlowControl flow)
{
    Vtl15CmtsSettings settings;
    settings.setBaudRate(baud);
    settings.setDataBits(data);
    settings.setParity(parity);
    settings.setStopBits(stop);
    settings.setFlowControl(flow);
    return settings;
}

// The analyzer's answer frame to "OU" for a payload or, when the payload is one byte, a status.
QByteArray answerFrame(const QByteArray& payload)
{
    Vtl15CtcR26kxPortSettingsGet analyzer;
    if (payload.size() == 1) {
        analyzer.setOperationStatus(payload);
    } else if (analyzer.setAnswerPayload(payload) != Status_Ok) {
        return QByteArray();
    }
    return analyzer.answer();
}

} // namespace

// The answer wait of the R26kx RS-232 line and the check of the analyzer's line settings.
class TstR26kxSerialLine : public QObject
{
    Q_OBJECT

private slots:
    void answerTimeout_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("timeoutMs");
        QTest::newRow("115200, status answer") << 115200 << 3 << 300;
        QTest::newRow("115200, last in the least wait") << 115200 << 3302 << 300;
        QTest::newRow("115200, first beyond it") << 115200 << 3303 << 301;
        QTest::newRow("115200, largest answer") << 115200 << 65535 << 5973;
        QTest::newRow("9600, OU answer") << 9600 << 9 << 300;
        QTest::newRow("9600, 1000 bytes") << 9600 << 1000 << 1094;
        QTest::newRow("1200, 1000 bytes") << 1200 << 1000 << 8771;
        // A rate QSerialPort does not name counts as 115200.
        QTest::newRow("921600 counts as 115200") << 921600 << 65535 << 5973;
        QTest::newRow("unknown rate") << -1 << 65535 << 5973;
    }

    void answerTimeout()
    {
        QFETCH(int, baud);
        QFETCH(int, bytes);
        QFETCH(int, timeoutMs);
        QCOMPARE(r26kxAnswerTimeoutMs(baud, bytes), timeoutMs);
    }

    // The bytes the analyzer sends for 115200 baud, no parity, one stop bit, hardware flow.
    void ouAnswerDecodes()
    {
        const QByteArray payload = QByteArray::fromHex("00C20100000001");
        const QByteArray frame = answerFrame(payload);
        QCOMPARE(frame.size(), 9);
        QCOMPARE(frame.left(7), payload);
        Vtl15CtcR26kxPortSettingsGet received;
        QCOMPARE(received.setAnswer(frame), Status_Ok);
        QCOMPARE(received.portSettings().baudRate(), QSerialPort::Baud115200);
        QCOMPARE(received.portSettings().parity(), QSerialPort::NoParity);
        QCOMPARE(received.portSettings().stopBits(), QSerialPort::OneStop);
        QCOMPARE(received.portSettings().flowControl(), QSerialPort::HardwareControl);
    }

    void compare_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<Vtl15CmtsSettings>("settings");
        QTest::addColumn<int>("status");
        const QByteArray hardware115200 = QByteArray::fromHex("00C20100000001");
        const QByteArray even9600 = QByteArray::fromHex("80250000010000");
        const auto standard =
            lineSettings(QSerialPort::Baud115200, QSerialPort::Data8, QSerialPort::NoParity,
                         QSerialPort::OneStop, QSerialPort::HardwareControl);
        QTest::newRow("same") << hardware115200 << standard << int(Status_Ok);
        QTest::newRow("seven data bits")
            << hardware115200
            << lineSettings(QSerialPort::Baud115200, QSerialPort::Data7, QSerialPort::NoParity,
                            QSerialPort::OneStop, QSerialPort::HardwareControl)
            << int(Status_NoMatch);
        QTest::newRow("other rate") << even9600 << standard << int(Status_NoMatch);
        // Each of the four line settings must agree on its own.
        QTest::newRow("only parity differs")
            << hardware115200
            << lineSettings(QSerialPort::Baud115200, QSerialPort::Data8, QSerialPort::EvenParity,
                            QSerialPort::OneStop, QSerialPort::HardwareControl)
            << int(Status_NoMatch);
        QTest::newRow("only stop bits differ")
            << hardware115200
            << lineSettings(QSerialPort::Baud115200, QSerialPort::Data8, QSerialPort::NoParity,
                            QSerialPort::TwoStop, QSerialPort::HardwareControl)
            << int(Status_NoMatch);
        QTest::newRow("only flow control differs")
            << hardware115200
            << lineSettings(QSerialPort::Baud115200, QSerialPort::Data8, QSerialPort::NoParity,
                            QSerialPort::OneStop, QSerialPort::NoFlowControl)
            << int(Status_NoMatch);
        QTest::newRow("9600 even")
            << even9600
            << lineSettings(QSerialPort::Baud9600, QSerialPort::Data8, QSerialPort::EvenParity,
                            QSerialPort::OneStop, QSerialPort::NoFlowControl)
            << int(Status_Ok);
        // A status answer leaves the telegram's defaults, which equal these settings: still no
        // match.
        QTest::newRow("status answer")
            << QByteArray(1, char(25)) << standard << int(Status_OperationError);
    }

    void compare()
    {
        QFETCH(QByteArray, answer);
        QFETCH(Vtl15CmtsSettings, settings);
        QFETCH(int, status);
        const QByteArray frame = answerFrame(answer);
        QVERIFY(!frame.isEmpty());
        Vtl15CtcR26kxPortSettingsGet received;
        QCOMPARE(received.setAnswer(frame), Status_Ok);
        QCOMPARE(int(r26kxComparePortSettings(received, settings)), status);
    }
};

VTL_TEST_MAIN_CORE(TstR26kxSerialLine)
#include "tst_r26kxserialline.moc"
