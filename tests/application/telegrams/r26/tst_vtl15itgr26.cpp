// The R26 frame: requests of code, payload and CRC-16/XMODEM low byte first; answers that are a
// full payload or a 3-byte status answer; every wrong length, CRC, code or status byte of an
// answer gives its status, and the caller learns when more bytes may still come.

#include "VtlTest.h"

#include "Vtl15CegR26ConnectionErrorCodeMapper.h"
#include "Vtl15CssR26mgOperationStatusToStream_Entire.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26FileRemove.h"

#include "Vtl15CmgR26CrcCalculator.h"

using namespace Vtl15;

namespace {

QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

// The 22-byte state payload of a stopped analyzer at point 1.
const QByteArray kStatePayload = QByteArray::fromHex("0101") + QByteArray(20, '\0');

// A telegram whose whole answer is a status answer, like the connection and file-create ones,
// and which answers with a status byte of its own choosing.
class StatusOnlyTelegram : public Vtl15ItgR26
{
public:
    int requestSize() const override { return 4; }
    int answerSize() const override { return kStatusAnswerBytes; }
    QByteArray commandCode() const override { return "ZF"; }
    QByteArray requestPayload() override { return noPayload(); }
    Status setRequestPayload(const QByteArray&) override { return acceptPayload(); }
    QByteArray answerPayload() override { return operationStatus(); }
    Status setAnswerPayload(const QByteArray&) override { return acceptPayload(); }
};

} // namespace

class TstVtl15ItgR26 : public QObject
{
    Q_OBJECT

private slots:
    void requestFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("OS") << Vtl15CtcR26StateGet().request() << QByteArray::fromHex("4f536477");
        QTest::newRow("OV") << Vtl15CtcR26VersionGet().request() << QByteArray::fromHex("4f56c127");
        QTest::newRow("FD") << Vtl15CttR26DirectoryList().request()
                            << QByteArray::fromHex("46442aaf");
        Vtl15CtcR26ConnectionBegin login;
        Vtl15CmsR26Pin pin;
        pin.setCode(42);
        login.setPin(pin);
        QTest::newRow("ZA with code 042") << login.request() << withCrc("ZA042");
    }

    void requestFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, expected);
        QCOMPARE(frame.toHex(), expected.toHex());
    }

    void aNewTelegramIsUndefinedAndOk()
    {
        const Vtl15CtcR26StateGet telegram;
        QCOMPARE(telegram.status(), Status_Undefined);
        QCOMPARE(telegram.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);
    }

    void fullAnswerIsDecoded()
    {
        Vtl15CtcR26StateGet telegram;
        QCOMPARE(telegram.setAnswer(withCrc(kStatePayload)), Status_Ok);
        QCOMPARE(telegram.status(), Status_Ok);
        QCOMPARE(telegram.analyzerState().activePoint().number(), 1);
    }

    // The Ok status answer to a telegram with a longer answer: accepted, nothing decoded.
    void statusAnswerOkLeavesThePayloadUndecoded()
    {
        Vtl15CtcR26StateGet telegram;
        Vtl15CmsR26AnalyzerState marked;
        marked.setEventCount(99);
        telegram.setAnalyzerState(marked);
        QCOMPARE(telegram.setAnswer(QByteArray::fromHex("06c660")), Status_Ok);
        QCOMPARE(telegram.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);
        QCOMPARE(telegram.analyzerState().eventCount(), 99u);
    }

    void accessDeniedMapsToItsStatus()
    {
        Vtl15CtcR26ConnectionBegin telegram;
        QCOMPARE(telegram.setAnswer(QByteArray::fromHex("230114")), Status_Ok);
        QCOMPARE(telegram.operationStatusValue(), Vtl15ItgR26::OperationStatus_AccessDenied);
        Status status = Status_Ok;
        QVERIFY(Vtl15CegR26ConnectionErrorCodeMapper::toStatus(telegram.operationStatusValue(),
                                                               status));
        QCOMPARE(status, Status_Analyzer_AccessDenied);
    }

    // A full answer after a status answer keeps the operation status the status answer left.
    void fullAnswerKeepsTheOperationStatus()
    {
        Vtl15CtcR26StateGet telegram;
        QCOMPARE(telegram.setAnswer(QByteArray::fromHex("230114")), Status_Ok);
        QCOMPARE(telegram.setAnswer(withCrc(kStatePayload)), Status_Ok);
        QCOMPARE(telegram.operationStatusValue(), Vtl15ItgR26::OperationStatus_AccessDenied);
    }

    void badAnswers_data()
    {
        QTest::addColumn<bool>("statusOnly");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<Status>("status");
        // Three bytes with a wrong CRC: damaged for a telegram that answers with three bytes
        // anyway, the first bytes of a longer answer for any other.
        QTest::newRow("bad crc, 3-byte answer")
            << true << QByteArray::fromHex("06c661") << Status_CrcInvalid;
        QTest::newRow("bad crc, longer answer")
            << false << QByteArray::fromHex("06c661") << Status_Analyzer_InvalidCrc_Fake;
        QTest::newRow("status byte 7")
            << false << withCrc(QByteArray(1, '\7')) << Status_Analyzer_InvalidCrc_Fake;
        QTest::newRow("status byte 7, 3-byte answer")
            << true << withCrc(QByteArray(1, '\7')) << Status_Analyzer_InvalidCrc_Fake;
        QTest::newRow("5 bytes of 24") << false << withCrc("abc") << Status_SizeInvalid;
        QTest::newRow("25 bytes of 24")
            << false << withCrc(kStatePayload + 'x') << Status_SizeInvalid;
        QTest::newRow("bad crc, full answer")
            << false << kStatePayload + QByteArray::fromHex("0000") << Status_CrcInvalid;
        QTest::newRow("nothing") << false << QByteArray() << Status_SizeInvalid;
        QTest::newRow("one byte") << true << QByteArray(1, '\6') << Status_SizeInvalid;
        QTest::newRow("two bytes") << true << QByteArray::fromHex("c660") << Status_SizeInvalid;
    }

    void badAnswers()
    {
        QFETCH(bool, statusOnly);
        QFETCH(QByteArray, frame);
        QFETCH(Status, status);
        StatusOnlyTelegram shortAnswer;
        Vtl15CtcR26StateGet longAnswer;
        Vtl15ItgR26& telegram = statusOnly ? static_cast<Vtl15ItgR26&>(shortAnswer) : longAnswer;
        if (frame.size() == 3 && frame.at(0) == '\7' && status == Status_Analyzer_InvalidCrc_Fake)
            QTest::ignoreMessage(QtWarningMsg, "invalid status identifier: 7");
        QCOMPARE(telegram.setAnswer(frame), status);
        QCOMPARE(telegram.status(), status);
        QCOMPARE(telegram.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);
        QCOMPARE(longAnswer.analyzerState(), Vtl15CmsR26AnalyzerState());
    }

    // The analyzer's side: a request is checked for length, code and CRC before its payload.
    void requestChecks_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<Status>("status");
        QTest::newRow("own request") << withCrc("OS") << Status_Ok;
        QTest::newRow("other code, right length and crc")
            << withCrc("OT") << Status_OperationInvalid;
        QTest::newRow("bad crc") << QByteArray::fromHex("4f536478") << Status_CrcInvalid;
        QTest::newRow("too long") << withCrc("OSx") << Status_SizeInvalid;
        QTest::newRow("empty") << QByteArray() << Status_SizeInvalid;
    }

    void requestChecks()
    {
        QFETCH(QByteArray, frame);
        QFETCH(Status, status);
        Vtl15CtcR26StateGet telegram;
        QCOMPARE(telegram.setRequest(frame), status);
    }

    void requestPayloadFailureIsItsStatus()
    {
        Vtl15CtcR26ConnectionBegin telegram;
        QTest::ignoreMessage(QtWarningMsg, "Bad argument. Unable to parse codeData");
        QCOMPARE(telegram.setRequest(withCrc("ZA0x1")), Status_ArgumentInvalid);
        QCOMPARE(telegram.setRequest(withCrc("ZA123")), Status_Ok);
        QCOMPARE(telegram.pin().code(), quint16(123));
    }

    // The analyzer's side of a status answer and of a full answer.
    void answerFrames()
    {
        Vtl15CtcR26StateGet telegram;
        QCOMPARE(telegram.answer().size(), 24);
        QVERIFY(telegram.setOperationStatus(QByteArray(1, char(35))) == Status_Ok);
        QCOMPARE(telegram.answer().toHex(), QByteArray("230114"));
        StatusOnlyTelegram ok;
        QCOMPARE(ok.answer().toHex(), QByteArray("06c660"));
    }

    void operationStatusBytes_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("name");
        QTest::newRow("6") << 6 << "OperationStatus_Ok";
        QTest::newRow("25") << 25 << "OperationStatus_OperationError";
        QTest::newRow("32") << 32 << "OperationStatus_WrongParameter";
        QTest::newRow("33") << 33 << "OperationStatus_CrcError";
        QTest::newRow("34") << 34 << "OperationStatus_DeviceLocked";
        QTest::newRow("35") << 35 << "OperationStatus_AccessDenied";
        QTest::newRow("36") << 36 << "OperationStatus_MemoryFull";
        QTest::newRow("37") << 37 << "OperationStatus_DeviceBusy_Medium";
        QTest::newRow("38") << 38 << "OperationStatus_OperationFailed";
        QTest::newRow("39") << 39 << "OperationStatus_SchedulerTimePassed";
    }

    // Every status is its own byte, and answers as such.
    void operationStatusBytes()
    {
        QFETCH(int, byte);
        QFETCH(QString, name);
        StatusOnlyTelegram telegram;
        QCOMPARE(telegram.setAnswer(withCrc(QByteArray(1, char(byte)))), Status_Ok);
        QCOMPARE(int(telegram.operationStatusValue()), byte);
        QCOMPARE(operationStatusName(telegram.operationStatusValue()), name);
        QCOMPARE(telegram.operationStatus(), QByteArray(1, char(byte)));
    }

    void unnamedOperationStatuses()
    {
        Vtl15CtcR26StateGet telegram;
        QTest::ignoreMessage(QtWarningMsg, "invalid status identifier: 40");
        QCOMPARE(telegram.setOperationStatus(QByteArray(1, char(40))), Status_ArgumentInvalid);
        QCOMPARE(telegram.setOperationStatus(QByteArray(2, char(6))), Status_SizeInvalid);
        QCOMPARE(telegram.setOperationStatus(QByteArray()), Status_SizeInvalid);
        QCOMPARE(telegram.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);

        auto unnamed = Vtl15ItgR26::OperationStatus(7);
        QByteArray output("old");
        QTest::ignoreMessage(QtWarningMsg, "invalid status identifier: 7");
        QCOMPARE(Vtl15CssR26mgOperationStatusToStream_Entire(&unnamed).serialize(output),
                 Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("old"));
        QTest::ignoreMessage(QtWarningMsg, "Unknown operation status: 7");
        QCOMPARE(operationStatusName(unnamed), QStringLiteral("??? [7]"));
    }

    void connectionErrorCodes_data()
    {
        QTest::addColumn<int>("operationStatus");
        QTest::addColumn<Status>("status");
        QTest::newRow("wrong parameter") << 32 << Status_ArgumentInvalid;
        QTest::newRow("locked") << 34 << Status_Analyzer_Locked;
        QTest::newRow("access denied") << 35 << Status_Analyzer_AccessDenied;
        QTest::newRow("busy medium") << 37 << Status_Analyzer_DeviceBusy_Medium;
    }

    void connectionErrorCodes()
    {
        QFETCH(int, operationStatus);
        QFETCH(Status, status);
        Status mapped = Status_Undefined;
        QVERIFY(Vtl15CegR26ConnectionErrorCodeMapper::toStatus(
            Vtl15ItgR26::OperationStatus(operationStatus), mapped));
        QCOMPARE(mapped, status);
    }

    void connectionErrorCodesWithoutStatus()
    {
        for (auto value : {Vtl15ItgR26::OperationStatus_Ok, Vtl15ItgR26::OperationStatus_CrcError,
                           Vtl15ItgR26::OperationStatus_MemoryFull}) {
            Status mapped = Status_Undefined;
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("invalid error code identifier: %1")
                                                .arg(operationStatusName(value))));
            QVERIFY(!Vtl15CegR26ConnectionErrorCodeMapper::toStatus(value, mapped));
            QCOMPARE(mapped, Status_Undefined);
        }
    }

    // FE answers with two bytes of value; a status answer still fits.
    void removalAnswer()
    {
        Vtl15CttR26FileRemove telegram;
        QCOMPARE(telegram.setAnswer(withCrc(QByteArray::fromHex("0100"))), Status_Ok);
        QCOMPARE(telegram.fileRemove().answerValue(), quint16(1));
        QCOMPARE(telegram.setAnswer(QByteArray::fromHex("230114")), Status_Ok);
        QCOMPARE(telegram.operationStatusValue(), Vtl15ItgR26::OperationStatus_AccessDenied);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15ItgR26)
#include "tst_vtl15itgr26.moc"
