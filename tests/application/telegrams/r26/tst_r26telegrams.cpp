// The R26 connection, state, version and file telegrams: their sizes agree with the command
// table and with the payloads they build, every one reads back what it writes, and the
// directory list learns its length from the answer as the bytes come in.

#include "VtlTest.h"

#include "R26CommandSizes.h"
#include "Vtl15CegR26AnalyzerStateMapper.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26ConnectionEnd.h"
#include "Vtl15CtcR26FirmwareUpdateStart.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15CttR26CurrentDirectoryChange.h"
#include "Vtl15CttR26DataCarrierFormat.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26FileClose.h"
#include "Vtl15CttR26FileCreate.h"
#include "Vtl15CttR26FileLogUpdate.h"
#include "Vtl15CttR26FileRead.h"
#include "Vtl15CttR26FileRemove.h"
#include "Vtl15CttR26FileWrite.h"
#include "Vtl15CttR26FileWriteXr9.h"
#include "Vtl15CttR26TriggerFormat.h"

#include "Vtl15CmgR26CrcCalculator.h"

#include <memory>

using namespace Vtl15;

// The macro must stand outside any namespace and before the type is first used as a test column.
// It spells the type out because the Telegram alias is declared only further down.
Q_DECLARE_METATYPE(std::shared_ptr<Vtl15::Vtl15ItgR26>)

namespace {

using Telegram = std::shared_ptr<Vtl15ItgR26>;

// Adds two CRC bytes calculated over the whole body, command letters included.
QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

// Name and extension are kept apart because the telegrams send them as fields of fixed width,
// eight and three characters padded with spaces.
Vtl15CmsR26FileName sampleName()
{
    return Vtl15CmsR26FileName(QStringLiteral("POINT1"), QStringLiteral("PQC"));
}

// Each entry takes 19 bytes in a directory answer, whatever its size value is.
Vtl15CmsR26FileNameSizeDateTime sampleEntry(quint32 size)
{
    return Vtl15CmsR26FileNameSizeDateTime(
        sampleName(), Vtl15CmsR26FileSizeDateTime(size, Vtl15CmsDateTime(2024, 2, 29, 13, 5, 8)));
}

// A read of four bytes at 600; data as given.
Vtl15CmaR26FileRead sampleRead(const QByteArray& data)
{
    // seekInfo() gives access to the record's own window, so the offset and size set here stay in
    // the record. The data is not tied to the window at this point, which lets a test pass none at
    // all or three bytes.
    Vtl15CmaR26FileRead read;
    read.setFileName(sampleName());
    read.seekInfo().setOffsetAndSize(600, 4);
    read.setData(data);
    return read;
}

Vtl15CmaR26DirectoryChange currentDirectory(const QString& path)
{
    // The command decides how the telegram reads its answer: asking for the current directory
    // brings back a path, entering a directory brings back only a status.
    Vtl15CmaR26DirectoryChange record;
    record.setCommand(Vtl15CmaR26DirectoryChange::Command_CurrentDirectory);
    record.setPath(path);
    return record;
}

// Every telegram of the family built here, each with a record that is not its default.
QList<QPair<const char*, Telegram>> filledTelegrams()
{
    auto login = std::make_shared<Vtl15CtcR26ConnectionBegin>();
    Vtl15CmsR26Pin pin;
    pin.setCode(7);
    login->setPin(pin);

    auto state = std::make_shared<Vtl15CtcR26StateGet>();
    Vtl15CmsR26AnalyzerState analyzerState;
    analyzerState.setState(Vtl15CmsR26AnalyzerState::AnalyzerState_InProgress);
    analyzerState.setActivePoint(Vtl15CmgMeasurementPointNumber::fromNumber(4));
    // 12.5 and 4.125 are exact binary fractions, so no rounding of the literals can disturb the
    // comparison of the frames.
    analyzerState.setFreeMemoryPercent(12.5);
    analyzerState.setBatteryVoltage(4.125f);
    state->setAnalyzerState(analyzerState);

    auto version = std::make_shared<Vtl15CtcR26VersionGet>();
    version->setVersion(Vtl15CmsR26Version(QStringLiteral("OQT-R26"), QStringLiteral("1.05.2"),
                                           QStringLiteral("B02"), 123456));

    auto list = std::make_shared<Vtl15CttR26DirectoryList>();
    Vtl15CmaR26DirectoryList entries;
    entries.append(sampleEntry(1));
    // 70000 does not fit in 16 bits, so a size cut to two bytes on either side would show up in
    // the round trip.
    entries.append(sampleEntry(70000));
    list->setDirectoryList(entries);

    auto create = std::make_shared<Vtl15CttR26FileCreate>();
    create->setFileName(sampleName());
    auto close = std::make_shared<Vtl15CttR26FileClose>();
    close->setFileName(sampleName());

    auto remove = std::make_shared<Vtl15CttR26FileRemove>();
    Vtl15CmaR26FileRemove removal(sampleName());
    removal.setAnswerValue(3);
    remove->setFileRemove(removal);

    auto write = std::make_shared<Vtl15CttR26FileWrite>();
    Vtl15CmaR26FileWrite block;
    block.setFileName(sampleName());
    // The window must give the same length as the data, or no payload is built. With 4096 bytes of
    // data the request is 2 + 19 + 4096 + 2 = 4119 bytes, the size in the command table.
    block.setData(QByteArray(4096, 'd'));
    block.seekInfo().setOffsetAndSize(4096, 4096);
    write->setFileWrite(block);

    auto read = std::make_shared<Vtl15CttR26FileRead>();
    read->setFileRead(sampleRead("data"));

    auto radioWrite = std::make_shared<Vtl15CttR26FileWriteXr9>();
    Vtl15CmaR26FileWrite radioBlock;
    radioBlock.setFileName(sampleName());
    // The radio write carries smaller blocks: 2 + 19 + 1961 + 2 = 1984 bytes, again the size in
    // the command table.
    radioBlock.setData(QByteArray(1961, 'r'));
    radioBlock.seekInfo().setOffsetAndSize(8192, 1961);
    radioWrite->setFileWrite(radioBlock);

    auto where = std::make_shared<Vtl15CttR26CurrentDirectoryChange>();
    where->setDirectoryChange(currentDirectory(QStringLiteral("/DATA/2024")));

    // The letters are both the row name and the key for freshLike(), so a telegram added here
    // needs a branch there as well.
    return {{"ZA", login},
            {"ZL", std::make_shared<Vtl15CtcR26ConnectionEnd>()},
            {"ZF", std::make_shared<Vtl15CtcR26FirmwareUpdateStart>()},
            {"OS", state},
            {"OV", version},
            {"FD", list},
            {"FA", create},
            {"FQ", close},
            {"FE", remove},
            {"FW", write},
            {"FR", read},
            {"FC", where},
            {"Fw", radioWrite},
            {"FF", std::make_shared<Vtl15CttR26DataCarrierFormat>()},
            {"Ff", std::make_shared<Vtl15CttR26TriggerFormat>()}};
}

// A fresh telegram of the same class.
Telegram freshLike(const QByteArray& code)
{
    // The comparison is case-sensitive, which keeps "FW" apart from "Fw" and "FF" apart from "Ff".
    if (code == "ZA")
        return std::make_shared<Vtl15CtcR26ConnectionBegin>();
    if (code == "ZL")
        return std::make_shared<Vtl15CtcR26ConnectionEnd>();
    if (code == "ZF")
        return std::make_shared<Vtl15CtcR26FirmwareUpdateStart>();
    if (code == "OS")
        return std::make_shared<Vtl15CtcR26StateGet>();
    if (code == "OV")
        return std::make_shared<Vtl15CtcR26VersionGet>();
    if (code == "FD")
        return std::make_shared<Vtl15CttR26DirectoryList>();
    if (code == "FA")
        return std::make_shared<Vtl15CttR26FileCreate>();
    if (code == "FQ")
        return std::make_shared<Vtl15CttR26FileClose>();
    if (code == "FE")
        return std::make_shared<Vtl15CttR26FileRemove>();
    if (code == "FR") {
        // The telegram that asked: it knows the window, not the data.
        auto read = std::make_shared<Vtl15CttR26FileRead>();
        // An answer with more data than the window asks for is refused, so a telegram without this
        // window could not read the four bytes back.
        read->setFileRead(sampleRead(""));
        return read;
    }
    if (code == "Fw")
        return std::make_shared<Vtl15CttR26FileWriteXr9>();
    if (code == "FC") {
        // The command has to be set before the answer is read, because it tells the telegram to
        // expect a path; the empty path must then be filled from the answer.
        auto where = std::make_shared<Vtl15CttR26CurrentDirectoryChange>();
        where->setDirectoryChange(currentDirectory(QString()));
        return where;
    }
    if (code == "FF")
        return std::make_shared<Vtl15CttR26DataCarrierFormat>();
    if (code == "Ff")
        return std::make_shared<Vtl15CttR26TriggerFormat>();
    // "FW" has no branch of its own and ends here, and so would any code missing above: its frame
    // would then be given to a file write.
    return std::make_shared<Vtl15CttR26FileWrite>();
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows of each from the slot with the same
// name plus "_data". addTelegramRows() is a plain static function, so it is not run as a test
// itself.
class TstR26Telegrams : public QObject
{
    Q_OBJECT

    static void addTelegramRows()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<Telegram>("telegram");
        // filledTelegrams() is called anew for each table, so the request and answer tests do not
        // share telegram objects. The shared pointer in the row keeps its telegram alive while the
        // test runs.
        for (const auto& row : filledTelegrams())
            QTest::newRow(row.first) << QByteArray(row.first) << row.second;
    }

private slots:
    void commandTable_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("requestBytes");
        QTest::addColumn<int>("answerBytes");
        QTest::addColumn<int>("form");
        QTest::newRow("ZA") << QByteArray("ZA") << 7 << 3 << int(R26AnswerForm::Status);
        // 22 payload bytes and two CRC bytes.
        QTest::newRow("OS") << QByteArray("OS") << 4 << 24 << int(R26AnswerForm::Payload);
        // An answer size of 0 with the Announced form means that the length is not fixed: it comes
        // from the first bytes of the answer.
        QTest::newRow("FD") << QByteArray("FD") << 4 << 0 << int(R26AnswerForm::Announced);
        QTest::newRow("FW") << QByteArray("FW") << 4119 << 3 << int(R26AnswerForm::Status);
        QTest::newRow("Fw") << QByteArray("Fw") << 1984 << 3 << int(R26AnswerForm::Status);
        // Two letters, one flag for each of the four points and two CRC bytes make 8.
        QTest::newRow("FP") << QByteArray("FP") << 8 << 0 << int(R26AnswerForm::StatusOnly);
        QTest::newRow("Op") << QByteArray("Op") << 4 << 42 << int(R26AnswerForm::Payload);
        QTest::newRow("OP") << QByteArray("OP") << 4 << 10 << int(R26AnswerForm::Payload);
        QTest::newRow("OK") << QByteArray("OK") << 5 << 990 << int(R26AnswerForm::Payload);
        QTest::newRow("ZK") << QByteArray("ZK") << 992 << 3 << int(R26AnswerForm::Status);
        QTest::newRow("Od") << QByteArray("Od") << 7 << 0 << int(R26AnswerForm::Record);
        QTest::newRow("OR") << QByteArray("OR") << 5 << 4 << int(R26AnswerForm::Payload);
        // The empty code stands for the status answer itself: no request, and three bytes made of
        // the status and its CRC.
        QTest::newRow("status answer") << QByteArray() << 0 << 3 << int(R26AnswerForm::Status);
        // The lookup is case-sensitive, so "os" is not "OS". An unknown code gives zero sizes
        // rather than an error, which a caller can tell from a known command by its 0 request
        // bytes.
        QTest::newRow("unknown code")
            << QByteArray("os") << 0 << 0 << int(R26AnswerForm::StatusOnly);
    }

    void commandTable()
    {
        QFETCH(QByteArray, code);
        QFETCH(int, requestBytes);
        QFETCH(int, answerBytes);
        QFETCH(int, form);
        const R26CommandSize size = r26CommandSize(code);
        QCOMPARE(size.requestBytes, requestBytes);
        QCOMPARE(size.answerBytes, answerBytes);
        QCOMPARE(int(size.form), form);
    }

    void everyCommandHasTwoLettersAndRoomForItsCode()
    {
        // The count is fixed on purpose of the check: adding or removing a command in the table
        // makes this line fail until the number is changed with it.
        QCOMPARE(r26CommandSizes().size(), 35);
        for (auto it = r26CommandSizes().constBegin(); it != r26CommandSizes().constEnd(); ++it) {
            // The status answer has no letters and no request, so it would fail both checks below.
            if (it.key().isEmpty())
                continue;
            QCOMPARE(it.key().size(), 2);
            // The smallest request is two letters and two CRC bytes.
            QVERIFY2(it.value().requestBytes >= 4, it.key().constData());
            if (it.value().form == R26AnswerForm::Status)
                QCOMPARE(it.value().answerBytes, 3);
        }
    }

    void requestRoundTrip_data() { addTelegramRows(); }

    // The request a telegram builds is as long as it says, carries its code, and is read back
    // into an equal record by a fresh telegram of its class.
    void requestRoundTrip()
    {
        QFETCH(QByteArray, code);
        QFETCH(Telegram, telegram);
        // The request is built first because status() reports how that build went.
        const QByteArray frame = telegram->request();
        QCOMPARE(telegram->status(), Status_Ok);
        QCOMPARE(telegram->commandCode(), code);
        QCOMPARE(frame.left(2), code);
        QCOMPARE(frame.size(), telegram->requestSize());
        // The size is known in two places, the telegram class and the command table, and both must
        // match the frame.
        QCOMPARE(telegram->requestSize(), r26CommandSize(code).requestBytes);
        const Telegram fresh = freshLike(code);
        // The fresh telegram starts without the record, so it can repeat the frame only if
        // setRequest() recovered every field that is sent.
        QCOMPARE(fresh->setRequest(frame), Status_Ok);
        QCOMPARE(fresh->request(), frame);
    }

    void answerRoundTrip_data() { addTelegramRows(); }

    void answerRoundTrip()
    {
        QFETCH(QByteArray, code);
        QFETCH(Telegram, telegram);
        const QByteArray frame = telegram->answer();
        QCOMPARE(telegram->status(), Status_Ok);
        // A fixed answer has its length in answerSize(). For one that announces its length,
        // variableAnswerSize() already gives the whole frame, CRC included, as with the 42 bytes
        // of the two-entry list, so the fixed part has to be 0.
        const int expected = telegram->answerSize() + telegram->variableAnswerSize(frame);
        QCOMPARE(frame.size(), expected);
        const Telegram fresh = freshLike(code);
        // This also shows that an answer can be read by a telegram that has not built a request
        // before.
        QCOMPARE(fresh->setAnswer(frame), Status_Ok);
        QCOMPARE(fresh->answer(), frame);
        // A status answer fits every one of them.
        const QByteArray locked = withCrc(QByteArray(1, char(34)));
        // The status answer is accepted even where a payload is expected, and it returns Status_Ok
        // although the device is locked. After it, answer() gives the status frame and no longer
        // the payload decoded just before.
        QCOMPARE(fresh->setAnswer(locked), Status_Ok);
        QCOMPARE(fresh->operationStatusValue(), Vtl15ItgR26::OperationStatus_DeviceLocked);
        QCOMPARE(fresh->answer(), locked);
    }

    void emptyDirectoryAnswer()
    {
        Vtl15CttR26DirectoryList telegram;
        Vtl15CmaR26DirectoryList old;
        // The old entry shows that an answer replaces the list: with a count of zero nothing may
        // be left of it.
        old.append(sampleEntry(5));
        telegram.setDirectoryList(old);
        // Two zero bytes are the count and two are the CRC, since the CRC of two zero bytes is
        // itself zero.
        QCOMPARE(telegram.setAnswer(QByteArray(4, '\0')), Status_Ok);
        QCOMPARE(telegram.directoryList().count(), 0);
        QCOMPARE(telegram.answer(), QByteArray(4, '\0'));
    }

    // A transport reads until the answer is complete: every prefix of a two-entry answer is
    // incomplete (never damaged), and the whole answer decodes.
    void directoryAnswerArrivesInPieces()
    {
        Vtl15CttR26DirectoryList source;
        Vtl15CmaR26DirectoryList entries;
        entries.append(sampleEntry(1));
        entries.append(sampleEntry(2));
        source.setDirectoryList(entries);
        const QByteArray frame = source.answer();
        // Two bytes of count, two entries of 19 bytes and two bytes of CRC: 42.
        QCOMPARE(frame.size(), 2 + 2 * 19 + 2);
        Vtl15CttR26DirectoryList telegram;
        // The loop starts with no bytes at all and stops one short of the whole frame. Both
        // statuses allowed here tell a transport to go on reading; any other would make it give up
        // on an answer still on its way.
        for (int size = 0; size < frame.size(); ++size) {
            const Status status = telegram.setAnswer(frame.left(size));
            QVERIFY2(
                status == Status_SizeInvalid || status == Status_Analyzer_InvalidCrc_Fake,
                qPrintable(QStringLiteral("%1 bytes: %2").arg(size).arg(statusToString(status))));
        }
        // The count takes two bytes, so after one byte the length is unknown and 0 is returned;
        // the second byte makes it 42.
        QCOMPARE(telegram.variableAnswerSize(frame.left(1)), 0);
        QCOMPARE(telegram.variableAnswerSize(frame.left(2)), 42);
        QCOMPARE(telegram.setAnswer(frame), Status_Ok);
        QCOMPARE(telegram.directoryList(), entries);
    }

    // A count of two with one entry and its CRC stays incomplete.
    void directoryAnswerShortOfItsCount()
    {
        Vtl15CttR26DirectoryList one;
        Vtl15CmaR26DirectoryList entries;
        entries.append(sampleEntry(1));
        one.setDirectoryList(entries);
        QByteArray frame = one.answer();
        // This raises the low byte of the count from 1 to 2. The old CRC is then cut off and a new
        // one calculated, so the missing entry is the only thing wrong: 23 bytes are there and 42
        // are announced.
        frame[0] = 2;
        Vtl15CttR26DirectoryList telegram;
        QCOMPARE(telegram.setAnswer(withCrc(frame.left(frame.size() - 2))), Status_SizeInvalid);
    }

    // The three names are exactly the bytes the analyzer gave, space padding aside.
    void fileNameRequests()
    {
        Vtl15CttR26FileCreate create;
        create.setFileName(Vtl15CmsR26FileName(QStringLiteral("A"), QStringLiteral("B")));
        // "A" is padded to eight characters and "B" to three, with no dot between them.
        QCOMPARE(create.request(), withCrc("FAA       B  "));
        Vtl15CttR26FileClose close;
        close.setFileName(create.fileName());
        QCOMPARE(close.request(), withCrc("FQA       B  "));
    }

    void connectionEndRequest()
    {
        Vtl15CtcR26ConnectionEnd end;
        // The length is passed because the payload is a single zero byte, which would otherwise be
        // lost as the end of the string.
        QCOMPARE(end.request(), withCrc(QByteArray("ZL\0", 3)));
        // The CRC is right for this frame, so it is the byte 1 that is refused: the payload must
        // be zero.
        QCOMPARE(end.setRequest(withCrc(QByteArray("ZL\1", 3))), Status_ArgumentInvalid);
    }

    // Until four bytes are there the length of a read answer is unknown; the fourth tells it.
    void fileReadAnswerArrivesInPieces()
    {
        Vtl15CttR26FileRead source;
        source.setFileRead(sampleRead("data"));
        const QByteArray frame = source.answer();
        // The length comes first as four little-endian bytes, then the CRC of those bytes alone,
        // and the data last. The data stands behind the CRC and is not covered by it.
        QCOMPARE(frame, withCrc(QByteArray::fromHex("04000000") + "data"));
        Vtl15CttR26FileRead telegram;
        // The window of four bytes has to be known before the answer comes, as it limits the
        // length that is accepted.
        telegram.setFileRead(sampleRead(""));
        QCOMPARE(telegram.variableAnswerSize(frame.left(3)), 0);
        // Four length bytes, two CRC bytes and four data bytes.
        QCOMPARE(telegram.variableAnswerSize(frame.left(4)), 10);
        // Prefixes of six to nine bytes already hold a complete header with a valid CRC, and must
        // still count as incomplete until all the data is there.
        for (int size = 0; size < frame.size(); ++size) {
            const Status status = telegram.setAnswer(frame.left(size));
            QVERIFY2(
                status == Status_SizeInvalid || status == Status_Analyzer_InvalidCrc_Fake,
                qPrintable(QStringLiteral("%1 bytes: %2").arg(size).arg(statusToString(status))));
        }
        QCOMPARE(telegram.setAnswer(frame), Status_Ok);
        QCOMPARE(telegram.fileRead().data(), QByteArray("data"));
    }

    // The path answer is measured by its length byte; a directory the request cannot carry
    // gives an empty payload and tells the sender why.
    void currentDirectoryChange()
    {
        Vtl15CttR26CurrentDirectoryChange telegram;
        telegram.setDirectoryChange(currentDirectory(QString()));
        // Eight spaces in place of a directory name ask for the current directory.
        QCOMPARE(telegram.request(), withCrc("FC        "));
        // 0x17 is 23: two names of 11 characters each and the backslash between them. The literal
        // is split because the "DA" of "DATA" would be taken as part of the hex escape.
        const QByteArray frame = withCrc(QByteArray("\x17"
                                                    "DATA       \\2024       "));
        QCOMPARE(telegram.variableAnswerSize(QByteArray()), 0);
        // One length byte, 23 path bytes and two CRC bytes.
        QCOMPARE(telegram.variableAnswerSize(frame.left(1)), 26);
        QCOMPARE(telegram.setAnswer(frame), Status_Ok);
        // The padding is dropped, the backslash becomes a slash and a leading slash is added.
        QCOMPARE(telegram.directoryChange().path(), QStringLiteral("/DATA/2024"));

        Vtl15CmaR26DirectoryChange enter;
        enter.setCommand(Vtl15CmaR26DirectoryChange::Command_Directory);
        enter.setDirectory(QStringLiteral("2024"));
        telegram.setDirectoryChange(enter);
        QCOMPARE(telegram.request(), withCrc("FC2024    "));
        // After a request to enter a directory the first byte is a status, not a length, so the
        // answer is three bytes; read as a path length, 6 would give 9.
        QCOMPARE(telegram.variableAnswerSize(QByteArray(1, char(6))), 3);
        // Nine characters do not fit the field of eight. The name is not cut short; the request is
        // left with only its letters and CRC, so a sender has to look at status() before sending
        // it.
        enter.setDirectory(QStringLiteral("TOOLONGXY"));
        telegram.setDirectoryChange(enter);
        QCOMPARE(telegram.request(), withCrc("FC"));
        QCOMPARE(telegram.status(), Status_ArgumentInvalid);
    }

    // At the root the path answer (L = 0) is as long as a status answer: it is read as the
    // path (the root has no components, so the path is empty), while a real status answer
    // still refuses.
    void currentDirectoryAtTheRoot_data()
    {
        QTest::addColumn<int>("firstByte");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("operationStatus");
        QTest::newRow("root path") << 0 << int(Status_Ok) << int(Vtl15ItgR26::OperationStatus_Ok);
        // Read as a path length, 25 would announce 28 bytes. Only three arrive with a valid CRC,
        // so the byte is taken as a status.
        QTest::newRow("status answer 25")
            << 25 << int(Status_Ok) << int(Vtl15ItgR26::OperationStatus_OperationError);
    }

    void currentDirectoryAtTheRoot()
    {
        QFETCH(int, firstByte);
        QFETCH(int, status);
        QFETCH(int, operationStatus);
        Vtl15CttR26CurrentDirectoryChange telegram;
        Vtl15CmaR26DirectoryChange before = currentDirectory(QString());
        // A path that is already set tells the two rows apart: the root answer must clear it and
        // the status answer must leave it alone.
        before.setPath(QStringLiteral("/OLD"));
        telegram.setDirectoryChange(before);
        QCOMPARE(int(telegram.setAnswer(withCrc(QByteArray(1, char(firstByte))))), status);
        QCOMPARE(int(telegram.operationStatusValue()), operationStatus);
        QCOMPARE(telegram.directoryChange().path(),
                 firstByte == 0 ? QString() : QStringLiteral("/OLD"));
    }

    // The log update sends one flag per point and completes only with the status answer; an
    // answer payload changes nothing.
    void logUpdate()
    {
        Vtl15CttR26FileLogUpdate telegram;
        Vtl15CmaR26LogUpdate flags;
        // Points are counted from zero here, so 0 and 2 set the first and third of the four flag
        // bytes: 01 00 01 00.
        flags.setPointStatus(0, 1);
        flags.setPointStatus(2, 1);
        telegram.setLogUpdate(flags);
        QCOMPARE(telegram.request(),
                 withCrc(QByteArray::fromHex("4650") + QByteArray::fromHex("01000100")));
        QCOMPARE(telegram.request().size(), telegram.requestSize());
        // No first byte announces a length for this telegram, so even ten bytes give 0 and only
        // the status answer can end the exchange.
        QCOMPARE(telegram.variableAnswerSize(QByteArray(10, '\1')), 0);
        QCOMPARE(telegram.setAnswer(withCrc(QByteArray::fromHex("0100"))), Status_SizeInvalid);
        // Given directly, without a frame, a payload is accepted with Status_Ok but not stored:
        // the flags stay those of the request.
        QCOMPARE(telegram.setAnswerPayload(QByteArray::fromHex("02020202")), Status_Ok);
        QCOMPARE(telegram.logUpdate(), flags);
        QCOMPARE(telegram.setAnswer(withCrc(QByteArray(1, char(6)))), Status_Ok);
        QCOMPARE(telegram.answer(), withCrc(QByteArray(1, char(6))));
        Vtl15CttR26FileLogUpdate analyzer;
        QCOMPARE(analyzer.setRequest(telegram.request()), Status_Ok);
        QCOMPARE(analyzer.logUpdate(), flags);
    }

    // More data than the window asked for is refused and the record keeps its data.
    void fileReadAnswerLongerThanAsked()
    {
        Vtl15CttR26FileRead telegram;
        // "old" has three bytes while the window asks for four, so the limit is shown to come from
        // the window and not from the data already held.
        telegram.setFileRead(sampleRead("old"));
        // The header announces five bytes and carries a valid CRC, and all five follow. The frame
        // is complete, so it is refused only for being one byte longer than asked.
        const QByteArray frame = withCrc(QByteArray::fromHex("05000000") + "data5");
        QCOMPARE(telegram.setAnswer(frame), Status_ArgumentInvalid);
        QCOMPARE(telegram.fileRead().data(), QByteArray("old"));
    }

    void statusOnlyTelegramsRefuseAPayload_data()
    {
        QTest::addColumn<Telegram>("telegram");
        // The conversion to Telegram is needed because a test row takes values of exactly the
        // column's type, and a pointer to the derived class is a different type.
        QTest::newRow("FF") << Telegram(std::make_shared<Vtl15CttR26DataCarrierFormat>());
        QTest::newRow("Ff") << Telegram(std::make_shared<Vtl15CttR26TriggerFormat>());
        QTest::newRow("Fw") << Telegram(std::make_shared<Vtl15CttR26FileWriteXr9>());
    }

    // The formats and the radio write complete only with the three-byte status answer.
    void statusOnlyTelegramsRefuseAPayload()
    {
        QFETCH(Telegram, telegram);
        // Two payload bytes with a correct CRC, the first of them the OK status: the length alone
        // must cause the refusal.
        QCOMPARE(telegram->setAnswer(withCrc(QByteArray::fromHex("0600"))), Status_SizeInvalid);
        QCOMPARE(telegram->setAnswer(withCrc(QByteArray(1, char(6)))), Status_Ok);
        QCOMPARE(telegram->operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);
    }

    // The codes are case-sensitive: "FF" and "Ff" are different telegrams.
    void formatRequests()
    {
        QCOMPARE(Vtl15CttR26DataCarrierFormat().request(), withCrc("FF"));
        QCOMPARE(Vtl15CttR26TriggerFormat().request(), withCrc("Ff"));
        // The frame is valid in itself, so the refusal comes from comparing the letters, and it
        // has its own status, apart from those for a bad size or argument.
        QCOMPARE(Vtl15CttR26TriggerFormat().setRequest(withCrc("FF")), Status_OperationInvalid);
    }

    // A write whose data the window does not describe builds no payload and says why.
    void fileWriteWithAMismatchedWindow()
    {
        Vtl15CttR26FileWrite telegram;
        Vtl15CmaR26FileWrite block;
        block.setFileName(sampleName());
        // The data is set but the window is left at its default, which does not describe three
        // bytes. The mismatch shows up only when request() builds the payload.
        block.setData("abc");
        telegram.setFileWrite(block);
        const QByteArray frame = telegram.request();
        QCOMPARE(telegram.status(), Status_ArgumentInvalid);
        // A frame with letters and a valid CRC comes back even on failure, so a non-empty result
        // does not mean that the request can be sent.
        QCOMPARE(frame, withCrc("FW"));
    }

    // The rows cover the states 0 to 7. The first three give Status_Ok, even the unknown state;
    // the others each have a status of their own.
    void analyzerStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<Status>("status");
        QTest::newRow("unknown") << 0 << Status_Ok;
        QTest::newRow("stopped") << 1 << Status_Ok;
        QTest::newRow("in progress") << 2 << Status_Ok;
        QTest::newRow("format") << 3 << Status_Analyzer_Card_Format;
        QTest::newRow("no card") << 4 << Status_Analyzer_Card_NotPresent;
        QTest::newRow("card failure") << 5 << Status_Analyzer_Card_Failure;
        QTest::newRow("enter pin") << 6 << Status_Analyzer_Card_Mismatch;
        QTest::newRow("update") << 7 << Status_Analyzer_Update;
    }

    void analyzerStates()
    {
        QFETCH(int, state);
        QFETCH(Status, status);
        const auto r26State = Vtl15CegR26AnalyzerStateMapper::R26State(state);
        // No row expects Status_Undefined, so a mapper that returned true without writing its
        // result would fail here.
        Status mapped = Status_Undefined;
        QVERIFY(Vtl15CegR26AnalyzerStateMapper::toStatus(r26State, mapped));
        QCOMPARE(mapped, status);
        AnalyzerState application = AnalyzerState_Code8;
        QVERIFY(Vtl15CegR26AnalyzerStateMapper::toAnalyzerState(r26State, application));
        // The application's states have the same numbers as the analyzer's, so changing the
        // numbering on one side breaks this comparison.
        QCOMPARE(int(application), state);
    }

    void analyzerStateOutsideTheTable()
    {
        // 8 is the first value past the table.
        const auto unknown = Vtl15CegR26AnalyzerStateMapper::R26State(8);
        Status mapped = Status_Undefined;
        AnalyzerState application = AnalyzerState_Code8;
        QTest::ignoreMessage(QtWarningMsg, "invalid state identifier: 8");
        QVERIFY(!Vtl15CegR26AnalyzerStateMapper::toStatus(unknown, mapped));
        // One announcement covers one warning, and both mappers warn, so the message is announced
        // again before the second call.
        QTest::ignoreMessage(QtWarningMsg, "invalid state identifier: 8");
        QVERIFY(!Vtl15CegR26AnalyzerStateMapper::toAnalyzerState(unknown, application));
        // On failure the mappers return false and leave the output as it was, so a caller must
        // check the result before using the value.
        QCOMPARE(mapped, Status_Undefined);
        QCOMPARE(application, AnalyzerState_Code8);
    }

    void stateAnswerWithUnknownStateByte()
    {
        Vtl15CtcR26StateGet telegram;
        // 22 bytes are the full state payload, so the frame passes the size and CRC checks and the
        // state byte 9, outside 0 to 7, is what gets refused.
        QByteArray payload(22, '\0');
        payload[0] = 9;
        payload[1] = 1;
        QTest::ignoreMessage(QtWarningMsg, "Unknown acquisition state symbol!");
        QCOMPARE(telegram.setAnswer(withCrc(payload)), Status_ArgumentInvalid);
    }
};

// The moc source included after this line holds the code generated for the test class; it has to
// be included here because the class is declared in a .cpp file.
VTL_TEST_MAIN_CORE(TstR26Telegrams)
#include "tst_r26telegrams.moc"
