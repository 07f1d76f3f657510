// ctest-variants: dst
// The byte layouts of the R26 directory change ("FC": the 8-byte command and the path answer),
// the file read ("FR") and the radio file write ("Fw"): the 19-byte
// read request, the read answer that announces its own length, and the 1980-byte radio block.
// Every decoder takes outside bytes: a wrong length or content gives a status and leaves the
// record as it was.

#include "VtlTest.h"

#include "Vtl15CssR26maDirectoryChange_Answer.h"
#include "Vtl15CssR26maDirectoryChange_Command.h"
#include "Vtl15CssR26maDirectoryChange_Path.h"
#include "Vtl15CssR26maFileRead_Answer.h"
#include "Vtl15CssR26maFileRead_Request.h"
#include "Vtl15CssR26maFileWriteXr9_Request.h"

#include <QtCore/QtEndian>

using namespace Vtl15;

namespace {

// The name used throughout these tests; its 8.3 image is POINT1, two spaces, PQC.
Vtl15CmsR26FileName sampleName()
{
    return Vtl15CmsR26FileName(QStringLiteral("POINT1"), QStringLiteral("PQC"));
}

// A read of count bytes at 600, which the read rule allows up to 3608 bytes.
Vtl15CmaR26FileRead sampleRead(quint32 count)
{
    // Builds a record with name and window but no data. The setter's result is not looked at, so a
    // caller has to pass a count that the read window accepts at offset 600.
    Vtl15CmaR26FileRead read;
    read.setFileName(sampleName());
    read.seekInfo().setOffsetAndSize(600, count);
    return read;
}

// The four-byte length, low byte first, as it stands in a window's size and in front of a read
// answer: 10 gives 0a 00 00 00. The buffer gets its size before the number is written into it.
QByteArray lengthBytes(quint32 length)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(length, bytes.data());
    return bytes;
}

using Change = Vtl15CmaR26DirectoryChange;

// Fills a whole record in one expression for the rows below. The directory goes into the 8-byte
// command, the path into the answer to the current-directory command; a value not given stays
// empty.
Change change(Change::Command command, const QString& directory = QString(),
              const QString& path = QString())
{
    Change record;
    record.setCommand(command);
    record.setDirectory(directory);
    record.setPath(path);
    return record;
}

// The first byte is the length of what follows: 11 + 1 + 11 = 23, or 0x17, for two padded
// components and one backslash. The literal is split after it because the D and A of DATA are hex
// digits and would be read as part of the escape.
const QByteArray kDataPath = QByteArray("\x17"
                                        "DATA       \\2024       ");

} // namespace

// Commands, requests and answers are tested as a pair of codecs on the same kind of record: the
// program writes a request and reads an answer, the analyzer's side does the reverse. Answers of
// varying length also have a static remainingBytes, which needs no record and works on the bytes
// received so far.
class TstR26FileTransferCodecs : public QObject
{
    Q_OBJECT

private slots:
    // The 8 bytes say by their content which command is meant: a backslash is the root, two dots
    // the parent, eight spaces the current directory, and other text the name of a directory to
    // enter. A name of eight letters fills the field and has no end mark.
    void directoryCommand_data()
    {
        QTest::addColumn<Change>("record");
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("root") << change(Change::Command_RootDirectory) << QByteArray("\\       ");
        QTest::newRow("parent") << change(Change::Command_ParentDirectory)
                                << QByteArray("..      ");
        QTest::newRow("current") << change(Change::Command_CurrentDirectory)
                                 << QByteArray("        ");
        QTest::newRow("2024") << change(Change::Command_Directory, "2024")
                              << QByteArray("2024    ");
        QTest::newRow("eight letters")
            << change(Change::Command_Directory, "ABCDEFGH") << QByteArray("ABCDEFGH");
    }

    // Each command writes its 8 bytes and reads back as itself.
    void directoryCommand()
    {
        QFETCH(Change, record);
        QFETCH(QByteArray, image);
        QByteArray output;
        QCOMPARE(Vtl15CssR26maDirectoryChange_Command(&record).serialize(output), Status_Ok);
        QCOMPARE(output, image);
        Change back;
        // Reading has to find the command from the bytes alone, so the record starts empty.
        QCOMPARE(Vtl15CssR26maDirectoryChange_Command(&back).deserialize(image), Status_Ok);
        QCOMPARE(back.command(), record.command());
        // For root, parent and current the directory is empty, so the backslash, dots or spaces
        // must not end up as a directory name.
        QCOMPARE(back.directory(), record.directory());
    }

    // A directory name over 8 letters is refused and not cut, since a shortened name could lead
    // into another directory.
    void directoryCommandRefusals_data()
    {
        QTest::addColumn<Change>("record");
        QTest::newRow("nine letters") << change(Change::Command_Directory, "ABCDEFGHI");
    }

    void directoryCommandRefusals()
    {
        QFETCH(Change, record);
        QByteArray output("old");
        QCOMPARE(Vtl15CssR26maDirectoryChange_Command(&record).serialize(output),
                 Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("old"));
    }

    void directoryCommandOfAWrongLength_data()
    {
        // Empty input and one byte either side of the fixed 8.
        QTest::addColumn<int>("size");
        for (int size : {0, 7, 9})
            QTest::addRow("%d bytes", size) << size;
    }

    void directoryCommandOfAWrongLength()
    {
        QFETCH(int, size);
        // Command and directory both differ from what a run of the letter A would give, a
        // directory command with a name of that letter, so a partly stored input would be seen.
        Change record = change(Change::Command_ParentDirectory, "KEEP");
        QCOMPARE(Vtl15CssR26maDirectoryChange_Command(&record).deserialize(QByteArray(size, 'A')),
                 Status_SizeInvalid);
        QCOMPARE(record, change(Change::Command_ParentDirectory, "KEEP"));
    }

    void directoryNameReadStopsAtZeroByte()
    {
        Change record;
        QCOMPARE(
            Vtl15CssR26maDirectoryChange_Command(&record).deserialize(QByteArray("LOG\0XYZ ", 8)),
            Status_Ok);
        QCOMPARE(record.command(), Change::Command_Directory);
        QCOMPARE(record.directory(), QStringLiteral("LOG"));
    }

    // The path is split at its slashes, empty parts are left out, and the rest is joined by
    // backslashes with none at the front or end. So "//DATA//2024/" gives the same bytes as
    // "/DATA/2024".
    void currentPathWritten_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("/DATA/2024") << "/DATA/2024" << kDataPath;
        QTest::newRow("extra slashes") << "//DATA//2024/" << kDataPath;
        // The root has no components, so the answer is the length byte 0 alone, the same as for an
        // empty path.
        QTest::newRow("root") << "/" << QByteArray(1, '\0');
        QTest::newRow("empty") << "" << QByteArray(1, '\0');
        // Eleven letters are the widest component: it needs no padding and the length byte is 11.
        QTest::newRow("eleven letters") << "/ABCDEFGHIJK"
                                        << QByteArray("\x0b"
                                                      "ABCDEFGHIJK");
    }

    void currentPathWritten()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, image);
        Change record = change(Change::Command_CurrentDirectory, QString(), path);
        QByteArray output;
        QCOMPARE(Vtl15CssR26maDirectoryChange_Path(&record).serialize(output), Status_Ok);
        QCOMPARE(output, image);
        // For the current-directory command the answer is the path itself, so both codecs must
        // write the same bytes.
        QCOMPARE(Vtl15CssR26maDirectoryChange_Answer(&record).serialize(output), Status_Ok);
        QCOMPARE(output, image);
    }

    // A path the length byte cannot announce is refused with a warning; a record of another
    // command has no path to write.
    void currentPathRefusals_data()
    {
        // With full components and backslashes between them, 21 components take 21 * 11 + 20 = 251
        // bytes and still fit the length byte; the row with 22 is the first that does not.
        QTest::addColumn<Change>("record");
        QTest::addColumn<QString>("warning");
        QTest::newRow("twelve letters")
            << change(Change::Command_CurrentDirectory, QString(), "/DATA/ABCDEFGHIJKL")
            << "current directory component too long: 12 bytes, at most: 11";
        // 22 components of 11 bytes and 21 backslashes: 263 bytes, too long for the length byte.
        QTest::newRow("263 bytes") << change(Change::Command_CurrentDirectory, QString(),
                                             QString("/ABCDEFGHIJK").repeated(22))
                                   << "current directory path too long: 263 bytes, at most: 255";
        QTest::newRow("another command")
            << change(Change::Command_ParentDirectory, QString(), "/DATA") << QString();
    }

    void currentPathRefusals()
    {
        QFETCH(Change, record);
        QFETCH(QString, warning);
        // An expected message that does not come fails the test, so it is announced just for the
        // rows that name one. The row with another command is refused without a warning.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QByteArray output("old");
        QCOMPARE(Vtl15CssR26maDirectoryChange_Path(&record).serialize(output),
                 Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("old"));
    }

    // The rows with "/OLD" are refusals, where the path that the record had before must remain.
    void currentPathRead_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("path");
        QTest::newRow("/DATA/2024") << kDataPath << int(Status_Ok) << "/DATA/2024";
        // The root is read as an empty path and not as a slash; the encoder writes both as the
        // same single zero byte.
        QTest::newRow("root") << QByteArray(1, '\0') << int(Status_Ok) << "";
        // The 7 bytes are A, backslash, three spaces, backslash, B. The part of spaces is skipped,
        // so no empty component gets into the path.
        QTest::newRow("blank part") << QByteArray("\x07"
                                                  "A\\   \\B")
                                    << int(Status_Ok) << "/A/B";
        // A component need not be padded to 11 bytes when it is read.
        QTest::newRow("unpadded") << QByteArray("\x04LOGS") << int(Status_Ok) << "/LOGS";
        // The length byte 12 agrees with the 12 letters, so the refusal is due to the component
        // being longer than 11.
        QTest::newRow("twelve letters") << QByteArray("\x0c"
                                                      "ABCDEFGHIJKL")
                                        << int(Status_ArgumentInvalid) << "/OLD";
        QTest::newRow("nothing") << QByteArray() << int(Status_ArgumentInvalid) << "/OLD";
        // A slash inside a component would turn into a separator, or the root, when the path is
        // written back.
        QTest::newRow("slash alone") << QByteArray("V/") << int(Status_ArgumentInvalid) << "/OLD";
        // The length byte 7 is right for DATA, a backslash, a slash and V, so the slash is what
        // gets this answer refused.
        QTest::newRow("slash in a name") << QByteArray("\x07"
                                                       "DATA\\/V")
                                         << int(Status_ArgumentInvalid) << "/OLD";
    }

    void currentPathRead()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QString, path);
        // The analyzer's components that no path can hold are refused with a warning.
        if (status != Status_Ok && !input.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^current directory answer refused: "));
        Change record = change(Change::Command_CurrentDirectory, QString(), "/OLD");
        QCOMPARE(int(Vtl15CssR26maDirectoryChange_Answer(&record).deserialize(input)), status);
        QCOMPARE(record.path(), path);
    }

    // Only the current-directory command has a path answer; the others answer with a status.
    void otherCommandsAnswerWithAStatus()
    {
        // The record has a path but another command, which shows that the command decides the form
        // of the answer and not the path.
        Change record = change(Change::Command_RootDirectory, QString(), "/OLD");
        QByteArray output;
        QCOMPARE(Vtl15CssR26maDirectoryChange_Answer(&record).serialize(output), Status_Ok);
        QCOMPARE(output, QByteArray(1, char(6)));
        // Both decoders go by the record's command and refuse a path that it did not ask for, even
        // when the bytes are well formed; the old path stays.
        QCOMPARE(Vtl15CssR26maDirectoryChange_Answer(&record).deserialize(kDataPath),
                 Status_ArgumentInvalid);
        QCOMPARE(Vtl15CssR26maDirectoryChange_Path(&record).deserialize(kDataPath),
                 Status_ArgumentInvalid);
        QCOMPARE(record.path(), QStringLiteral("/OLD"));
    }

    // The answer to the current-directory command can be measured once its length byte is there;
    // for the parent command no bytes are to come and the status is Ok even before one is
    // received.
    void pathRemainingBytes_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("status");
        const int current = Change::Command_CurrentDirectory;
        QTest::newRow("nothing yet") << current << QByteArray() << 0 << int(Status_ArgumentInvalid);
        QTest::newRow("L = 23") << current << kDataPath.left(1) << 23 << int(Status_Ok);
        // Where char is signed this byte holds -56, so the length must be taken as unsigned to
        // give 200.
        QTest::newRow("L = 200") << current << QByteArray(1, char(200)) << 200 << int(Status_Ok);
        QTest::newRow("parent") << int(Change::Command_ParentDirectory) << QByteArray() << 0
                                << int(Status_Ok);
    }

    void pathRemainingBytes()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, received);
        QFETCH(int, bytes);
        QFETCH(int, status);
        Status result = Status_Undefined;
        QCOMPARE(Vtl15CssR26maDirectoryChange_Answer::remainingBytes(Change::Command(command),
                                                                     received, &result),
                 bytes);
        QCOMPARE(int(result), status);
        // The status pointer may be null, and the number of bytes must be the same without it.
        QCOMPARE(Vtl15CssR26maDirectoryChange_Answer::remainingBytes(Change::Command(command),
                                                                     received, nullptr),
                 bytes);
    }

    void fileReadRequest()
    {
        Vtl15CmaR26FileRead read = sampleRead(100);
        // The request consists of name and window, 19 bytes; data left in the record must not get
        // into it. The offset 600 is 0x258, written 58 02 00 00.
        read.setData("stale");
        QByteArray output;
        QCOMPARE(Vtl15CssR26maFileRead_Request(&read).serialize(output), Status_Ok);
        QCOMPARE(output, QByteArray("POINT1  PQC") + QByteArray::fromHex("5802000064000000"));
        // The analyzer's side takes name and window and starts with no data.
        Vtl15CmaR26FileRead back;
        // sampleRead has no data, so the comparison below holds if the decoder has emptied this
        // record's data as well as set name and window.
        back.setData("old");
        QCOMPARE(Vtl15CssR26maFileRead_Request(&back).deserialize(output), Status_Ok);
        QCOMPARE(back, sampleRead(100));
    }

    // The right length is 19. 11 is a name without a window, 18 and 20 are one byte off.
    void fileReadRequestOfAWrongLength_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {0, 11, 18, 20})
            QTest::addRow("%d bytes", size) << size;
    }

    void fileReadRequestOfAWrongLength()
    {
        QFETCH(int, size);
        Vtl15CmaR26FileRead read = sampleRead(7);
        QCOMPARE(Vtl15CssR26maFileRead_Request(&read).deserialize(QByteArray(size, 'A')),
                 Status_SizeInvalid);
        // The whole record is compared, so neither the name nor the window 600, 7 may have been
        // touched.
        QCOMPARE(read, sampleRead(7));
    }

    // A window that crosses the end of its 4096-byte block is refused by the record and read as
    // 0, 0.
    void fileReadRequestWithARefusedWindow()
    {
        const QByteArray payload =
            QByteArray("A       B  ") + QByteArray::fromHex("0002000001100000");
        Vtl15CmaR26FileRead read;
        QTest::ignoreMessage(QtWarningMsg, "Given values not valid. Offset: 512 Size: 4097");
        // A refused window is no error of the request: the decoder reports Ok and the new record
        // keeps its window 0, 0, so a caller has to look at the size.
        QCOMPARE(Vtl15CssR26maFileRead_Request(&read).deserialize(payload), Status_Ok);
        QCOMPARE(read.seekInfo().offset(), 0u);
        QCOMPARE(read.seekInfo().size(), 0u);
    }

    // The record in the test asks for 10 bytes. The announced length must match the bytes that
    // follow, or the size is invalid; it must also not exceed the 10 asked for, or the argument is
    // invalid. Fewer bytes, down to none, are a normal answer.
    void fileReadAnswer_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::newRow("ten bytes") << lengthBytes(10) + QByteArray(10, 'd') << int(Status_Ok);
        QTest::newRow("fewer than asked") << lengthBytes(3) + QByteArray("abc") << int(Status_Ok);
        QTest::newRow("nothing left") << lengthBytes(0) << int(Status_Ok);
        QTest::newRow("one byte over its length")
            << lengthBytes(10) + QByteArray(11, 'd') << int(Status_SizeInvalid);
        QTest::newRow("short of its length")
            << lengthBytes(10) + QByteArray(9, 'd') << int(Status_SizeInvalid);
        QTest::newRow("no length") << QByteArray::fromHex("0a0000") << int(Status_SizeInvalid);
        // The length 11 agrees with its 11 bytes, so this row reaches the comparison with the
        // window.
        QTest::newRow("more than asked")
            << lengthBytes(11) + QByteArray(11, 'd') << int(Status_ArgumentInvalid);
        // Adding the 4 length bytes to 0xFFFFFFFF in 32 bits would wrap to 3, and as a signed
        // number the length would be -1; the check has to hold without either. The status shows
        // that the length is compared with the bytes before it is compared with the window.
        QTest::newRow("largest length")
            << lengthBytes(0xFFFFFFFFu) + QByteArray(4, 'd') << int(Status_SizeInvalid);
    }

    void fileReadAnswer()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        Vtl15CmaR26FileRead read = sampleRead(10);
        read.setData("old");
        QCOMPARE(int(Vtl15CssR26maFileRead_Answer(&read).deserialize(input)), status);
        // The window keeps what was asked for, 10, even when the answer brings 3 bytes.
        QCOMPARE(read.seekInfo(), sampleRead(10).seekInfo());
        // The data start after the four length bytes; after a refusal the old data remain.
        QCOMPARE(read.data(), status == Status_Ok ? input.mid(4) : QByteArray("old"));
    }

    // The telegram learns the answer's length from its first four bytes.
    void fileReadAnswerRemainingBytes_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("status");
        // With fewer than four bytes the length is unknown: the result is 0 with an error status,
        // which keeps it apart from a real length of 0.
        QTest::newRow("nothing") << QByteArray() << 0 << int(Status_SizeInvalid);
        QTest::newRow("three bytes")
            << QByteArray::fromHex("000100") << 0 << int(Status_SizeInvalid);
        QTest::newRow("four bytes") << lengthBytes(4096) << 4096 << int(Status_Ok);
        // The result is the announced length, 2, and is not reduced by the data bytes that have
        // already come in.
        QTest::newRow("with data") << lengthBytes(2) + "ab" << 2 << int(Status_Ok);
    }

    void fileReadAnswerRemainingBytes()
    {
        QFETCH(QByteArray, received);
        QFETCH(int, bytes);
        QFETCH(int, status);
        QCOMPARE(Vtl15CssR26maFileRead_Answer::remainingBytes(received, nullptr), bytes);
        Status result = Status_Undefined;
        QCOMPARE(Vtl15CssR26maFileRead_Answer::remainingBytes(received, &result), bytes);
        QCOMPARE(int(result), status);
    }

    void fileReadAnswerWritesWhatTheWindowAsked()
    {
        // The encoder is stricter than the decoder: the data must be exactly as long as the
        // window, while a read answer may bring fewer bytes.
        Vtl15CmaR26FileRead read = sampleRead(3);
        read.setData("xyz");
        QByteArray output;
        QCOMPARE(Vtl15CssR26maFileRead_Answer(&read).serialize(output), Status_Ok);
        QCOMPARE(output, lengthBytes(3) + "xyz");
        // Two bytes against a window of three: the answer is refused with a warning and the output
        // is left as it was.
        read.setData("xy");
        output = "old";
        QTest::ignoreMessage(QtWarningMsg,
                             "file read answer does not match its window: 2 bytes, window: 3");
        QCOMPARE(Vtl15CssR26maFileRead_Answer(&read).serialize(output), Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("old"));
    }

    // The radio block is 1961 bytes: the data, then '0' characters.
    void radioWriteBlock()
    {
        Vtl15CmaR26FileWrite write;
        write.setFileName(sampleName());
        write.setData(QByteArray(100, '\xAB'));
        QVERIFY(write.seekInfo().setOffsetAndSize(8192, 100));
        QByteArray output;
        QCOMPARE(Vtl15CssR26maFileWriteXr9_Request(&write).serialize(output), Status_Ok);
        // 11 bytes of name, 8 of window and 1961 of data block make 1980.
        QCOMPARE(output.size(), 1980);
        QCOMPARE(output.left(19),
                 QByteArray("POINT1  PQC") + QByteArray::fromHex("0020000064000000"));
        QCOMPARE(output.mid(19, 100), QByteArray(100, '\xAB'));
        // The filler starts at 19 + 100 = 119 and is 1961 - 100 = 1861 bytes long.
        QCOMPARE(output.mid(119), QByteArray(1861, '0'));
        Vtl15CmaR26FileWrite read;
        QCOMPARE(Vtl15CssR26maFileWriteXr9_Request(&read).deserialize(output), Status_Ok);
        // The filler does not count as data: the decoder takes the 100 bytes that the window
        // names.
        QCOMPARE(read, write);
    }

    // In the first two rows data and window agree, so the size of the radio block is the reason
    // for the refusal: 1962 is one byte more than its 1961. In the last row the data fit, but the
    // window names 99 of the 100 bytes.
    void radioWriteRefusesWhatTheBlockCannotHold_data()
    {
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<quint32>("windowBytes");
        QTest::newRow("2000 bytes") << 2000 << 2000u;
        QTest::newRow("one over the block") << 1962 << 1962u;
        QTest::newRow("window shorter") << 100 << 99u;
    }

    void radioWriteRefusesWhatTheBlockCannotHold()
    {
        QFETCH(int, dataBytes);
        QFETCH(quint32, windowBytes);
        Vtl15CmaR26FileWrite write;
        write.setFileName(sampleName());
        write.setData(QByteArray(dataBytes, 'x'));
        // The window itself accepts 2000 bytes, as it would for the 4096-byte block, so the radio
        // limit must be kept by this codec.
        QVERIFY(write.seekInfo().setOffsetAndSize(0, windowBytes));
        QByteArray output("old");
        QCOMPARE(Vtl15CssR26maFileWriteXr9_Request(&write).serialize(output),
                 Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("old"));
    }

    // The analyzer's side: a request is read when it holds the data its window names, filler or
    // not; one too short for its data, or longer than the radio's 1980 bytes, is refused and
    // the record stays.
    void radioWriteRead_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("data");
        // Name and offset 0 make 15 bytes; the rows add the four bytes of the window's size, then
        // data or filler.
        const QByteArray head = QByteArray("A       B  ") + QByteArray::fromHex("00000000");
        // 19 + 1960 = 1979 bytes, one short of the full request, and still accepted because a
        // window of 0 bytes needs no data.
        QTest::newRow("empty, 1979 bytes")
            << head + lengthBytes(0) + QByteArray(1960, '0') << int(Status_Ok) << QByteArray();
        QTest::newRow("100 bytes without filler") << head + lengthBytes(100) + QByteArray(100, 'd')
                                                  << int(Status_Ok) << QByteArray(100, 'd');
        // One byte over 1980 is refused whatever the window says; the decoder of the 4115-byte
        // request, in contrast, accepts extra bytes at the end.
        QTest::newRow("1981 bytes") << head + lengthBytes(0) + QByteArray(1962, '0')
                                    << int(Status_ArgumentInvalid) << QByteArray();
        // 19 + 99 = 118 bytes, where the window of 100 needs 119.
        QTest::newRow("short of its data") << head + lengthBytes(100) + QByteArray(99, 'd')
                                           << int(Status_SizeInvalid) << QByteArray();
        // 19 + 1962 bytes would be needed.
        QTest::newRow("window over the block") << head + lengthBytes(1962) + QByteArray(1961, '0')
                                               << int(Status_SizeInvalid) << QByteArray();
        // The input ends after the offset, so the size of the window is not there to be read.
        QTest::newRow("no window") << head << int(Status_SizeInvalid) << QByteArray();
    }

    void radioWriteRead()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QByteArray, data);
        Vtl15CmaR26FileWrite write;
        // The inputs carry the name A.B, so this other name shows whether a refused request has
        // changed the record.
        write.setFileName(sampleName());
        QCOMPARE(int(Vtl15CssR26maFileWriteXr9_Request(&write).deserialize(input)), status);
        if (status != Status_Ok) {
            QCOMPARE(write.fileName(), sampleName());
            return;
        }
        QCOMPARE(write.fileName(), Vtl15CmsR26FileName(QStringLiteral("A"), QStringLiteral("B")));
        // The window's size has to match the data taken from the request, with the filler left out
        // of both.
        QCOMPARE(write.seekInfo().size(), quint32(data.size()));
        QCOMPARE(write.data(), data);
    }
};

// The moc output included below belongs to the class in this source file and has to come after its
// definition.
VTL_TEST_MAIN_CORE(TstR26FileTransferCodecs)
#include "tst_r26filetransfercodecs.moc"
