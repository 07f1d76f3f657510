// The R35 frame around every telegram: header bytes and wire codes, the frame a telegram builds
// and the checks of a received frame (size, header, CRC, error code), with the byte vectors the
// analyzers exchange.

#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmtR35Header.h"
#include "Vtl15CssR35mtHeader_Entire.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15ItgR35.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// A telegram whose answer payload is any bytes: frames of every length for the size checks.
class BlobTelegram final : public Vtl15ItgR35
{
public:
    // The identifier matters little here; the size tests need a telegram whose header can be
    // written and read back as a Read.
    explicit BlobTelegram(
        Consts::TelegramIdentifier identifier = Consts::TelegramIdentifier_Settings_DiskInfo)
        : Vtl15ItgR35(identifier, Consts::TelegramOperation_Read)
    {
    }
    Vtl15ItgR35* clone() const override { return new BlobTelegram(*this); }
    // Called when the base class builds an answer. It reports Ok for any blob, so a failure of
    // answer() comes from the frame code.
    QByteArray answerPayload() override { return payloadResult(Status_Ok, blob); }
    // Accepts any length, which leaves the frame checks as the sole reason for a refusal.
    Status setAnswerPayload(const QByteArray& payload) override
    {
        blob = payload;
        return setStatus(Status_Ok);
    }
    QByteArray blob;
};

QByteArray withCrc(QByteArray bytes)
{
    // The sum covers header and payload together, so a changed header byte needs a new CRC as
    // well.
    return bytes + Vtl15CmgR35CrcCalculator().calculate(bytes);
}

} // namespace

class TstR35Frame : public QObject
{
    Q_OBJECT

private slots:
    void crcTailIsHighByteFirst();
    void headerTypeByte_data();
    void headerTypeByte();
    void wireTables();
    void headerWithoutWireCode();
    void parsedHeaderKeepsOtherSize();
    void headerInputOfWrongLength();
    void names();
    void loginRequestFrame();
    void frameSizeField();
    void payloadTooLongForAFrame();
    void answerSizeBecomesKnown();
    void receivedFrameChecks_data();
    void receivedFrameChecks();
    void answerWithErrorCodeKeepsPayloadUndecoded();
    void errorAnswerWritesBackAsReceived_data();
    void errorAnswerWritesBackAsReceived();
    void fileReadAnswerTooShortForItsCount();
};

void TstR35Frame::crcTailIsHighByteFirst()
{
    // A fixed vector, independent of the frame code. The CRC is stored high byte first, the
    // opposite of the size field.
    QCOMPARE(Vtl15CmgR35CrcCalculator().calculate("abc"), QByteArray::fromHex("5749"));
}

void TstR35Frame::headerTypeByte_data()
{
    QTest::addColumn<int>("identifier");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("message");
    QTest::addColumn<QByteArray>("bytes");
    // Identifier 64 does not fit into the six bits of the type byte, so it travels as 53: 53 * 4 =
    // 0xd4.
    QTest::newRow("GSM status read request, wire code 53")
        << int(Consts::TelegramIdentifier_Status_Gsm) << 0 << 0 << QByteArray::fromHex("0000d406");
    // Identifier 1 as a write request: 1 * 4 + 2 = 0x06. The fourth byte is error code 6, which a
    // new header carries without being told.
    QTest::newRow("login write request") << 1 << 1 << 0 << QByteArray::fromHex("00000606");
    // The highest six-bit code with both flags set: 63 * 4 + 2 + 1 = 0xff.
    QTest::newRow("transport write answer") << 63 << 1 << 1 << QByteArray::fromHex("0000ff06");
    QTest::newRow("installation correctness read")
        << 35 << 0 << 0 << QByteArray::fromHex("00008c06");
}

void TstR35Frame::headerTypeByte()
{
    QFETCH(int, identifier);
    QFETCH(int, operation);
    QFETCH(int, message);
    QFETCH(QByteArray, bytes);
    Vtl15CmtR35Header header{Consts::TelegramIdentifier(identifier),
                             Consts::TelegramOperation(operation)};
    header.setMessage(Consts::TelegramMessage(message));
    QByteArray written;
    // No size was set, so the first two bytes are written as zero.
    QCOMPARE(Vtl15CssR35mtHeader_Entire(&header).serialize(written), Status_Ok);
    QCOMPARE(written, bytes);

    // Starts as a login read request, so that identifier, operation and message have to come from
    // the bytes. A size of zero is accepted here: the header codec does not judge the size, the
    // frame checks do.
    Vtl15CmtR35Header read{Consts::TelegramIdentifier_Settings_Login,
                           Consts::TelegramOperation_Read};
    QCOMPARE(Vtl15CssR35mtHeader_Entire(&read).deserialize(bytes), Status_Ok);
    QCOMPARE(int(read.identifier()), identifier);
    QCOMPARE(int(read.operation()), operation);
    QCOMPARE(int(read.message()), message);
}

void TstR35Frame::wireTables()
{
    // Identifier codes: the value itself on 1-24, 28-35, 40-48, 50, 51 and 63; 64 as 53; nothing
    // else. Error codes: 6, 25, 32, 34-37, 39-41 and 255.
    QList<int> identifiers;
    // Six bits give 64 possible codes. The shift leaves the write and answer bits clear, so each
    // header is a read request and nothing but the identifier code varies.
    for (int value = 0; value < 64; ++value) {
        Vtl15CmtR35Header header{Consts::TelegramIdentifier_Settings_Login,
                                 Consts::TelegramOperation_Read};
        QByteArray bytes = QByteArray::fromHex("00000006");
        bytes[2] = char(value << 2);
        if (Vtl15CssR35mtHeader_Entire(&header).deserialize(bytes) == Status_Ok)
            identifiers.append(int(header.identifier()));
    }
    QList<int> expected;
    // The pairs are in wire order, not in numeric order, since the loop above collects by wire
    // code. They add up to 24 + 8 + 9 + 2 + 1 + 1 = 45 identifiers. A new identifier must be put
    // at the place of its wire code.
    for (const auto& range : {qMakePair(1, 24), qMakePair(28, 35), qMakePair(40, 48),
                              qMakePair(50, 51), qMakePair(64, 64), qMakePair(63, 63)}) {
        for (int value = range.first; value <= range.second; ++value)
            expected.append(value);
    }
    // Read back in wire-code order: 53 (identifier 64) comes before 63.
    QCOMPARE(identifiers, expected);

    QList<int> errorCodes;
    for (int value = 0; value < 256; ++value) {
        Vtl15CmtR35Header header{Consts::TelegramIdentifier_Settings_Login,
                                 Consts::TelegramOperation_Read};
        // Type byte 04 is identifier 1 as a read request, known to be valid, so the error code
        // alone decides.
        QByteArray bytes = QByteArray::fromHex("00000400");
        bytes[3] = char(value);
        if (Vtl15CssR35mtHeader_Entire(&header).deserialize(bytes) == Status_Ok)
            errorCodes.append(int(header.errorCode()));
    }
    QCOMPARE(errorCodes, (QList<int>{6, 25, 32, 34, 35, 36, 37, 39, 40, 41, 255}));
}

void TstR35Frame::headerWithoutWireCode()
{
    Vtl15CmtR35Header packet{Consts::TelegramIdentifier_Other_Packet,
                             Consts::TelegramOperation_Write};
    // Filled beforehand to show that a failed serialize leaves the output array as it was.
    QByteArray written("untouched");
    QCOMPARE(Vtl15CssR35mtHeader_Entire(&packet).serialize(written), Status_ArgumentInvalid);
    QCOMPARE(written, QByteArray("untouched"));

    // 62 << 2 | Write: no table holds the code, nor the error code 7.
    Vtl15CmtR35Header read{Consts::TelegramIdentifier_Settings_Login,
                           Consts::TelegramOperation_Read};
    // Kept to prove that a refused header changes no field.
    const Vtl15CmtR35Header before = read;
    QCOMPARE(Vtl15CssR35mtHeader_Entire(&read).deserialize(QByteArray::fromHex("0600fa06")),
             Status_ArgumentInvalid);
    // 0x0c is identifier 3 as a read request and valid by itself; the error code 7 spoils it. A
    // parser that stored the identifier before checking the error code would fail the comparison
    // below.
    QCOMPARE(Vtl15CssR35mtHeader_Entire(&read).deserialize(QByteArray::fromHex("06000c07")),
             Status_ArgumentInvalid);
    QVERIFY(read == before);
}

void TstR35Frame::parsedHeaderKeepsOtherSize()
{
    Vtl15CmtR35Header header{Consts::TelegramIdentifier_Settings_AnalyzerInfo,
                             Consts::TelegramOperation_Read};
    // The header keeps one size for the request and one for the answer. Type byte 0d has the
    // answer bit set, so the parsed 0x1d = 29 goes to the answer size and the 6 set here must
    // remain.
    header.setSize(Consts::TelegramMessage_Request, 6);
    QCOMPARE(Vtl15CssR35mtHeader_Entire(&header).deserialize(QByteArray::fromHex("1d000d06")),
             Status_Ok);
    QCOMPARE(header.answerSize(), quint16(29));
    QCOMPARE(header.requestSize(), quint16(6));
    QCOMPARE(int(header.message()), int(Consts::TelegramMessage_Answer));
}

void TstR35Frame::headerInputOfWrongLength()
{
    Vtl15CmtR35Header header{Consts::TelegramIdentifier_Settings_Login,
                             Consts::TelegramOperation_Read};
    // The expected warning has to be registered before the call that prints it, and the test fails
    // if it never appears.
    QTest::ignoreMessage(QtWarningMsg, "Invalid size. Actual: 3 Expected: 4");
    QCOMPARE(Vtl15CssR35mtHeader_Entire(&header).deserialize(QByteArray(3, '\0')),
             Status_SizeInvalid);
    QTest::ignoreMessage(QtWarningMsg, "invalid telegram message identifier: 2");
    // Messages are 0 for a request and 1 for an answer; any other value gives size 0 and a warning
    // instead of one of the two sizes.
    QCOMPARE(header.size(Consts::TelegramMessage(2)), quint16(0));
}

void TstR35Frame::names()
{
    QCOMPARE(Consts::identifierName(Consts::TelegramIdentifier_Settings_Login),
             QStringLiteral("Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_Login"));
    QCOMPARE(Consts::errorCodeName(Consts::TelegramErrorCode_Ok),
             QStringLiteral("Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok"));
    // Identifier 35 and error code 255 are both valid on the wire, as wireTables shows, but have
    // no name. Names and wire codes are separate tables, and a missing name yields a marked
    // number.
    QTest::ignoreMessage(QtWarningMsg, "Unknown telegram identifier: 35");
    QCOMPARE(Consts::identifierName(35), QStringLiteral("??? [35]"));
    QTest::ignoreMessage(QtWarningMsg, "Unknown telegram error code: 255");
    QCOMPARE(Consts::errorCodeName(255), QStringLiteral("??? [255]"));
    QTest::ignoreMessage(QtWarningMsg, "Unknown telegram message: 2");
    QCOMPARE(Consts::messageName(2), QStringLiteral("??? [2]"));

    const QString name = Consts::telegramName(Consts::TelegramIdentifier_Settings_Login,
                                              Consts::TelegramOperation_Write);
    // The identifier's field is 78 wide; the operation's name (50 characters) is wider than its
    // field of 49 and is kept whole.
    QCOMPARE(name.size(), 131);
    QVERIFY(name.startsWith(
        QStringLiteral("Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_Login ")));
    QCOMPARE(name.mid(78, 3), QStringLiteral(" | "));
    QCOMPARE(name.mid(81).trimmed(),
             QStringLiteral("Vtl15CmtR35ProtocolConsts::TelegramOperation_Write"));
}

void TstR35Frame::loginRequestFrame()
{
    Vtl15CtsR35ConnectionBegin login;
    // The code 7 is sent as three ASCII digits, "007" or 30 30 37. With header and CRC that makes
    // the 9 bytes in the size field.
    login.setRecord(Vtl15CmsR35Pin(7));
    const QByteArray frame = login.request();
    QCOMPARE(login.status(), Status_Ok);
    QCOMPARE(frame, withCrc(QByteArray::fromHex("09000606303037")));
    QCOMPARE(login.requestSize(), 9);

    // The analyzer's side reads it back.
    Vtl15CtsR35ConnectionBegin received;
    QCOMPARE(received.setRequest(frame), Status_Ok);
    QCOMPARE(received.record().code(), quint16(7));

    // An empty answer is exactly six bytes.
    QCOMPARE(login.answer(), withCrc(QByteArray::fromHex("06000706")));
}

void TstR35Frame::frameSizeField()
{
    BlobTelegram telegram;
    // 294 + 6 = 300 = 0x012c. A size above 255 is needed to show that the low byte comes first.
    telegram.blob = QByteArray(294, 'x');
    const QByteArray frame = telegram.answer();
    QCOMPARE(frame.size(), 300);
    QCOMPARE(frame.left(2), QByteArray::fromHex("2c01"));
}

void TstR35Frame::payloadTooLongForAFrame()
{
    BlobTelegram telegram;
    // The limit leaves room for 6 bytes of header and CRC below the largest 16-bit size: 65535 - 6
    // = 65529.
    telegram.blob = QByteArray(Vtl15ItgR35::kMaximumPayloadBytes, 'x');
    QCOMPARE(telegram.answer().size(), 0xFFFF);
    // One byte more would need a size of 65536, which the field cannot hold. The answer is then
    // empty and the status tells why, rather than a frame with a wrapped size.
    telegram.blob.append('x');
    QTest::ignoreMessage(QtWarningMsg,
                         "payload too long for a frame: 65530 status: Status_SizeInvalid");
    QVERIFY(telegram.answer().isEmpty());
    QCOMPARE(telegram.status(), Status_SizeInvalid);
}

void TstR35Frame::answerSizeBecomesKnown()
{
    BlobTelegram sender;
    sender.blob = QByteArray(34, 'y');
    const QByteArray frame = sender.answer();
    QCOMPARE(frame.size(), 40);

    BlobTelegram receiver;
    // Before an answer arrives, the size is that of a frame without payload and the status is
    // undefined. Receiving the frame sets it to 34 + 6 = 40.
    QCOMPARE(receiver.answerSize(), 6);
    QCOMPARE(receiver.status(), Status_Undefined);
    QCOMPARE(receiver.setAnswer(frame), Status_Ok);
    QCOMPARE(receiver.answerSize(), 40);
    QCOMPARE(receiver.blob, sender.blob);
}

void TstR35Frame::receivedFrameChecks_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("status");
    // An info answer: identifier 3, Read, Answer (type 0x0d), error 6, a 23-byte identity.
    const QByteArray identity("OQT-R35 FW1.05HWA123456");
    // 23 + 6 = 29 = 0x1d. The rows below start from this frame and spoil one thing at a time.
    const QByteArray answer = withCrc(QByteArray::fromHex("1d000d06") + identity);
    QTest::newRow("accepted") << answer << 1 << int(Status_Ok);
    QTest::newRow("empty") << QByteArray() << 1 << int(Status_SizeInvalid);
    // Too short even for the four header bytes, so the size must be checked before the header is
    // read.
    QTest::newRow("three bytes") << answer.left(3) << 1 << int(Status_SizeInvalid);
    // The header is whole and still announces 29 bytes, but 20 are there.
    QTest::newRow("cut short") << answer.left(20) << 1 << int(Status_SizeInvalid);
    QTest::newRow("one byte more") << answer + 'x' << 1 << int(Status_SizeInvalid);
    QByteArray badCrc = answer;
    // Flips the lowest bit of the last byte. Length and header stay right, so the CRC is the one
    // thing left to refuse.
    badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 1);
    QTest::newRow("crc") << badCrc << 1 << int(Status_CrcInvalid);
    // The size field agrees with the four bytes received, yet a frame needs at least six.
    // Comparing the two lengths is not enough.
    QTest::newRow("size field of four")
        << withCrc(QByteArray::fromHex("04000d06")).left(4) << 1 << int(Status_SizeInvalid);
    // 0x11 is identifier 4 as a read answer. Size and CRC are correct, but the telegram is waiting
    // for identifier 3.
    QTest::newRow("another identifier")
        << withCrc(QByteArray::fromHex("1d001106") + identity) << 1 << int(Status_NoMatch);
    // The good answer handed to setRequest: the answer bit does not fit the direction.
    QTest::newRow("as request") << answer << 0 << int(Status_NoMatch);
    QTest::newRow("unknown code") << withCrc(QByteArray::fromHex("1d000d07") + identity) << 1
                                  << int(Status_ArgumentInvalid);
    // 22 + 6 = 28 = 0x1c, so the frame itself is sound and the identity is one byte short. The
    // payload's status is passed on to the caller.
    QTest::newRow("payload refused by its codec")
        << withCrc(QByteArray::fromHex("1c000d06") + identity.left(22)) << 1
        << int(Status_SizeInvalid);
    // 0x22 is 34, a known error code, but a request has to carry 6.
    QTest::newRow("request with error code")
        << withCrc(QByteArray::fromHex("06000c22")) << 0 << int(Status_NoMatch);
}

void TstR35Frame::receivedFrameChecks()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, message);
    QFETCH(int, status);
    Vtl15CtsR35AnalyzerInfo telegram;
    // The message column picks the direction: 0 is read as a request, 1 as an answer.
    const Status result = message == 0 ? telegram.setRequest(frame) : telegram.setAnswer(frame);
    QCOMPARE(int(result), status);
    // The returned status and the stored one must agree, because callers may use either.
    QCOMPARE(int(telegram.status()), status);
    if (status == Status_Ok)
        QCOMPARE(telegram.record().serialNumber(), QStringLiteral("123456"));
}

void TstR35Frame::answerWithErrorCodeKeepsPayloadUndecoded()
{
    Vtl15CtsR35ConnectionBegin login;
    // Login answer (identifier 1, Write, Answer: type 0x07) with error code 34, device locked.
    QCOMPARE(login.setAnswer(withCrc(QByteArray::fromHex("06000722"))), Status_Ok);
    QCOMPARE(login.errorCode(), Consts::TelegramErrorCode_DeviceLocked);

    // A payload is not looked at when the analyzer refused: the info stays empty.
    Vtl15CtsR35AnalyzerInfo info;
    // Error code 0x19 is 25. One byte is no valid identity and would be a size error with code 6,
    // so Ok here shows that the payload codec was not called.
    QCOMPARE(info.setAnswer(withCrc(QByteArray::fromHex("07000d19") + "x")), Status_Ok);
    QCOMPARE(info.errorCode(), Consts::TelegramErrorCode_OperationError);
    QVERIFY(info.record().meterName().isEmpty());
}

void TstR35Frame::errorAnswerWritesBackAsReceived_data()
{
    QTest::addColumn<QByteArray>("received");
    // The frame expected back. Left empty, it means that the received frame itself is expected.
    QTest::addColumn<QByteArray>("empty");
    // File read (identifier 45, Read, Answer: type 0xb5) refused with error code 32, invalid
    // argument: six bytes, no count field.
    QTest::newRow("file read, invalid argument")
        << QByteArray::fromHex("0600b520e477") << QByteArray();
    QTest::newRow("login, device locked")
        << withCrc(QByteArray::fromHex("06000722")) << QByteArray();
    // An undecoded payload is not the telegram's to write again: the verdict alone comes back.
    QTest::newRow("file read, invalid argument, with bytes")
        << withCrc(QByteArray::fromHex("0900b520") + "abc")
        << withCrc(QByteArray::fromHex("0600b520"));
}

void TstR35Frame::errorAnswerWritesBackAsReceived()
{
    QFETCH(QByteArray, received);
    QFETCH(QByteArray, empty);
    const QByteArray expected = empty.isEmpty() ? received : empty;
    std::unique_ptr<Vtl15ItgR35> telegram;
    // Byte 2 is the type byte, and 0xb5 is 45 * 4 + 1. The cast to quint8 is needed where char is
    // signed, since the value would otherwise be negative.
    if (quint8(received.at(2)) == 0xb5)
        telegram.reset(new Vtl15CtfR35FileRead);
    else
        telegram.reset(new Vtl15CtsR35ConnectionBegin);
    QCOMPARE(telegram->setAnswer(received), Status_Ok);
    QVERIFY(telegram->errorCode() != Consts::TelegramErrorCode_Ok);
    // The answer is built from the error code kept by setAnswer. Compared as hex so that a failure
    // prints readable bytes.
    QCOMPARE(telegram->answer().toHex(), expected.toHex());
    QCOMPARE(telegram->status(), Status_Ok);
}

void TstR35Frame::fileReadAnswerTooShortForItsCount()
{
    // Error code 6 (Ok) and no payload: the two bytes of the data count are missing.
    Vtl15CtfR35FileRead read;
    QCOMPARE(read.setAnswer(withCrc(QByteArray::fromHex("0600b506"))), Status_SizeInvalid);
    // One byte of the count is there, which is still too few; the size field is right in both
    // frames, so the payload check refuses them.
    QCOMPARE(read.setAnswer(withCrc(QByteArray::fromHex("0700b50601"))), Status_SizeInvalid);
    QVERIFY(read.record().data().isEmpty());
}

VTL_TEST_MAIN_CORE(TstR35Frame)
#include "tst_r35frame.moc"
