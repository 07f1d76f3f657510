// ctest-variants: dst
// The byte layouts of the R26 file telegrams: 8.3 names, FAT size and date-time, directory
// entries and lists, file windows, removal and the 4115-byte write block. Every decoder takes
// outside bytes: a wrong length or content gives a status and leaves the record as it was.

#include "VtlTest.h"

#include "Vtl15CssR26maDirectoryList_Answer.h"
#include "Vtl15CssR26maFileRemove_Answer.h"
#include "Vtl15CssR26maFileRemove_Request.h"
#include "Vtl15CssR26maFileWrite_Request.h"
#include "Vtl15CssR26msFileNameSizeDateTime_Entire.h"
#include "Vtl15CssR26msFileName_Entire.h"
#include "Vtl15CssR26msFileSeekInfo_Entire.h"
#include "Vtl15CssR26msFileSizeDateTime_Entire.h"

#include "Vtl15CmsR26FileSeekInfoRead.h"

#include <QtCore/QtEndian>

using namespace Vtl15;

namespace {

// POINT1.PQC, 300 bytes, 2021-06-15 10:20:30: time word 0x528F, date word 0x52CF.
const QByteArray kEntryImage =
    QByteArray("POINT1  PQC") + QByteArray::fromHex("2c010000") + QByteArray::fromHex("8f52cf52");

// The record that kEntryImage spells out byte by byte, so the two must be changed together. Its 30
// seconds are even on purpose of the format: FAT time counts in steps of two seconds, and an odd
// value would not read back equal.
Vtl15CmsR26FileNameSizeDateTime sampleEntry()
{
    return Vtl15CmsR26FileNameSizeDateTime(
        Vtl15CmsR26FileName(QStringLiteral("POINT1"), QStringLiteral("PQC")),
        Vtl15CmsR26FileSizeDateTime(300, Vtl15CmsDateTime(2021, 6, 15, 10, 20, 30)));
}

// Builds the entry count that opens a directory list, low byte first: 2 gives 02 00, and 0xFFFF
// gives FF FF.
QByteArray countBytes(quint16 count)
{
    // The left operand has to be a QByteArray; adding two plain chars would be integer addition
    // and not a two-byte string.
    return QByteArray(1, char(count & 0xFF)) + char(count >> 8);
}

} // namespace

// Each codec is built on the address of a record and works on that record, so the tests look at
// the record itself after a call. Where a refusal is expected, the record or the output is given a
// known old value first, and the test then checks that this value is still there. QtTest runs a
// slot ending in _data before its namesake to supply the rows.
class TstR26FileRecordCodecs : public QObject
{
    Q_OBJECT

private slots:
    // A name takes 8 bytes and an extension 3, filled with spaces on the right and with no dot
    // between them: A and B become A, 7 spaces, B, 2 spaces, which is 11 bytes. An empty extension
    // is still written, as 3 spaces.
    void fileNameIsPaddedWithSpaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("one letter each") << "A"
                                         << "B" << QByteArray("A       B  ");
        QTest::newRow("full width") << "POINT1AB"
                                    << "PQC" << QByteArray("POINT1ABPQC");
        QTest::newRow("no extension") << "DATA"
                                      << "" << QByteArray("DATA       ");
    }

    // Writes the name, then reads the expected image into an empty record; the padding must be
    // gone again for the two records to compare equal.
    void fileNameIsPaddedWithSpaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QByteArray, image);
        Vtl15CmsR26FileName fileName(name, extension);
        // The old content shows that serialize replaces the output: if it appended, the result
        // would begin with these three letters.
        QByteArray output("old");
        QCOMPARE(Vtl15CssR26msFileName_Entire(&fileName).serialize(output), Status_Ok);
        QCOMPARE(output, image);
        Vtl15CmsR26FileName read;
        QCOMPARE(Vtl15CssR26msFileName_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read, fileName);
        QVERIFY(read.isValid());
    }

    void longNamePartsAreCutWithOneWarningEach()
    {
        // Both messages are announced before the record is built, since QtTest has to know an
        // expected message before it is logged and fails the test if it does not come. The numbers
        // are the lengths before cutting: 12 is cut to the 8 letters ABCDEFGH, 4 to the 3 letters
        // WXY.
        QTest::ignoreMessage(QtWarningMsg, "File Name too long: 12 characters. Truncating...");
        QTest::ignoreMessage(QtWarningMsg, "File Extension too long: 4 characters. Truncating...");
        Vtl15CmsR26FileName fileName(QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("WXYZ"));
        QByteArray output;
        QCOMPARE(Vtl15CssR26msFileName_Entire(&fileName).serialize(output), Status_Ok);
        QCOMPARE(output, QByteArray("ABCDEFGHWXY"));
    }

    // Each part ends at its first zero byte; the bytes after it are not part of the name.
    void fileNameReadStopsAtZeroByteAndDropsPadding()
    {
        Vtl15CmsR26FileName read;
        // The length 11 has to be given, because a QByteArray made from a plain literal would end
        // at the zero byte. The first 8 bytes are DATA, zero, xyz, so the name is DATA; the last 3
        // are the extension TXT, which the zero in the name field does not affect.
        QCOMPARE(Vtl15CssR26msFileName_Entire(&read).deserialize(QByteArray("DATA\0xyzTXT", 11)),
                 Status_Ok);
        QCOMPARE(read.name(), QStringLiteral("DATA"));
        QCOMPARE(read.extension(), QStringLiteral("TXT"));
        // A space in front of the name is dropped like those behind it. The extension field begins
        // with a zero byte, so it is empty, and the name still counts as valid.
        QCOMPARE(Vtl15CssR26msFileName_Entire(&read).deserialize(QByteArray(" LOG    \0  ", 11)),
                 Status_Ok);
        QCOMPARE(read.name(), QStringLiteral("LOG"));
        QCOMPARE(read.extension(), QStringLiteral(""));
        QVERIFY(read.isValid());
    }

    // Every fixed-size decoder refuses any other length and leaves its record alone.
    void wrongLengthsAreRefused_data()
    {
        // The column codec picks the case of the switch in the test below; a new row group needs
        // its own case there, or it falls to the default, the write request.
        QTest::addColumn<int>("codec");
        QTest::addColumn<int>("size");
        // The sizes sit one byte either side of the right length, plus empty input. The right
        // lengths are 11 for a name, 8 for size and time, 19 for an entry (11 + 8), 8 for a window
        // and 2 for a removal value.
        for (int size : {0, 10, 12})
            QTest::addRow("file name, %d bytes", size) << 0 << size;
        for (int size : {0, 7, 9})
            QTest::addRow("size and time, %d bytes", size) << 1 << size;
        for (int size : {0, 18, 20})
            QTest::addRow("entry, %d bytes", size) << 2 << size;
        for (int size : {0, 7, 9})
            QTest::addRow("window, %d bytes", size) << 3 << size;
        // One byte is refused here although the encoder writes a single status byte for the answer
        // value 0, so that answer does not pass back through this decoder.
        for (int size : {0, 1, 3})
            QTest::addRow("removal value, %d bytes", size) << 4 << size;
        // A write request shorter than its name and window.
        for (int size : {0, 10, 18})
            QTest::addRow("write request, %d bytes", size) << 5 << size;
    }

    // Sets up one record per codec, runs the chosen decoder, then compares the whole set, so one
    // group of checks serves every row.
    void wrongLengthsAreRefused()
    {
        QFETCH(int, codec);
        QFETCH(int, size);
        // The letter A differs from what the records hold, so a decoder that stored part of the
        // input before refusing it would show up in the comparisons.
        const QByteArray input(size, 'A');
        Vtl15CmsR26FileName name(QStringLiteral("KEEP"), QStringLiteral("ME"));
        Vtl15CmsR26FileSizeDateTime sizeDateTime = sampleEntry().sizeDateTime();
        Vtl15CmsR26FileNameSizeDateTime entry = sampleEntry();
        Vtl15CmsR26FileSeekInfoWrite window;
        // The setter reports whether the record took the window; without this check a refused
        // set-up could pass for a decoder that changed the record.
        QVERIFY(window.setOffsetAndSize(4096, 10));
        Vtl15CmaR26FileRemove removal(name);
        removal.setAnswerValue(7);
        Vtl15CmaR26FileWrite write;
        write.setFileName(name);
        // A start value that no row expects, so the result must come from the decoder that was
        // run.
        Status status = Status_Undefined;
        switch (codec) {
        case 0: status = Vtl15CssR26msFileName_Entire(&name).deserialize(input); break;
        case 1:
            status = Vtl15CssR26msFileSizeDateTime_Entire(&sizeDateTime).deserialize(input);
            break;
        case 2: status = Vtl15CssR26msFileNameSizeDateTime_Entire(&entry).deserialize(input); break;
        case 3: status = Vtl15CssR26msFileSeekInfo_Entire(&window).deserialize(input); break;
        case 4: status = Vtl15CssR26maFileRemove_Answer(&removal).deserialize(input); break;
        default: status = Vtl15CssR26maFileWrite_Request(&write).deserialize(input); break;
        }
        QCOMPARE(status, Status_SizeInvalid);
        // Compared with a newly built name, since the variable itself is the record under test for
        // codec 0. It comes before the check of the write request, which relies on this variable
        // being unchanged.
        QCOMPARE(name, Vtl15CmsR26FileName(QStringLiteral("KEEP"), QStringLiteral("ME")));
        QCOMPARE(sizeDateTime, sampleEntry().sizeDateTime());
        QCOMPARE(entry, sampleEntry());
        QCOMPARE(window.offset(), 4096u);
        QCOMPARE(removal.answerValue(), quint16(7));
        QCOMPARE(write.fileName(), name);
    }

    // FAT words of the modification time; odd seconds fall to the two-second step below.
    void sizeAndDateTimeUseFatWords()
    {
        // 31 seconds are stored as 31 / 2 = 15 and read back as 15 * 2 = 30, which is why the
        // result equals the sample entry with its 30 seconds. The size 300 is 0x12C, written 2c 01
        // 00 00.
        Vtl15CmsR26FileSizeDateTime record(300, Vtl15CmsDateTime(2021, 6, 15, 10, 20, 31));
        QByteArray output;
        QCOMPARE(Vtl15CssR26msFileSizeDateTime_Entire(&record).serialize(output), Status_Ok);
        QCOMPARE(output.toHex(), QByteArray("2c0100008f52cf52"));
        Vtl15CmsR26FileSizeDateTime read;
        QCOMPARE(Vtl15CssR26msFileSizeDateTime_Entire(&read).deserialize(output), Status_Ok);
        QCOMPARE(read, sampleEntry().sizeDateTime());
    }

    // Each row holds the time word and then the date word, low byte first. From the top, the time
    // has 5 bits of hours, 6 of minutes and 5 of half seconds; the date has 7 bits of years since
    // 1980, 4 of month and 5 of day.
    void fatWordsOutsideTheCalendar_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::newRow("zero words") << QByteArray::fromHex("00000000");
        // The date word is 0x53AA: year 41 (2021), month 13, day 10. The time word is midnight, so
        // the month alone makes the row invalid.
        QTest::newRow("month 13") << QByteArray::fromHex("0000aa53");
        // The time word 0x07E0 has all six minute bits set, which is 63. The date word 0x0101 is a
        // real day, 1 August 1980, so the refusal has to come from the time.
        QTest::newRow("minute 63") << QByteArray::fromHex("e0070101");
        QTest::newRow("hour 31, second 62") << QByteArray::fromHex("1ff80101");
        // The date word 0x525E is year 41, month 2, day 30. Month and day each lie in their own
        // range, so a check of the single fields would not be enough.
        QTest::newRow("30 February") << QByteArray::fromHex("00005e52");
    }

    // Words that form no date and time give no time, and still the size.
    void fatWordsOutsideTheCalendar()
    {
        QFETCH(QByteArray, words);
        // Starts with another size and a real time, so the test sees both being replaced: the size
        // by 5, the time by none.
        Vtl15CmsR26FileSizeDateTime read(1, Vtl15CmsDateTime(2020, 1, 1, 0, 0, 0));
        QCOMPARE(Vtl15CssR26msFileSizeDateTime_Entire(&read).deserialize(
                     QByteArray::fromHex("05000000") + words),
                 Status_Ok);
        QCOMPARE(read.size(), 5u);
        QVERIFY(read.modified().isNull());
    }

    void unsetAndUnwritableTimes()
    {
        // A time that is not set is written as two zero words, the same words that the row "zero
        // words" above reads back as no time.
        Vtl15CmsR26FileSizeDateTime unset(9, Vtl15CmsDateTime());
        QByteArray output;
        QCOMPARE(Vtl15CssR26msFileSizeDateTime_Entire(&unset).serialize(output), Status_Ok);
        QCOMPARE(output.toHex(), QByteArray("0900000000000000"));

        // FAT years count from 1980, so this moment, two seconds before that year, has no date
        // word. It is refused with a warning, unlike a time that is not set, which is a normal
        // value.
        Vtl15CmsR26FileSizeDateTime early(9, Vtl15CmsDateTime(1979, 12, 31, 23, 59, 58));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid date time:"));
        output = "old";
        QCOMPARE(Vtl15CssR26msFileSizeDateTime_Entire(&early).serialize(output),
                 Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("old"));
    }

    // An entry is the 11 name bytes followed by the 8 bytes of size and time, 19 in all, and is
    // tested against the fixed image in both directions.
    void directoryEntry()
    {
        Vtl15CmsR26FileNameSizeDateTime entry = sampleEntry();
        QByteArray output;
        QCOMPARE(Vtl15CssR26msFileNameSizeDateTime_Entire(&entry).serialize(output), Status_Ok);
        QCOMPARE(output, kEntryImage);
        Vtl15CmsR26FileNameSizeDateTime read;
        QCOMPARE(Vtl15CssR26msFileNameSizeDateTime_Entire(&read).deserialize(kEntryImage),
                 Status_Ok);
        QCOMPARE(read, entry);
        // The text has fixed columns: the name is set to the right in 12 places (8 + dot + 3) and
        // the size in 8, so that lines of a list stand under each other.
        QCOMPARE(read.toString(),
                 QStringLiteral("  POINT1.PQC |      300 | 2021.06.15 10:20:30.000"));
    }

    // A payload is a two-byte count and 19 bytes for each entry, and the length must match the
    // count exactly: two entries make 2 + 38 = 40 bytes. The count -1 marks a row that must be
    // refused.
    void directoryList_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<Status>("status");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QByteArray(2, '\0') << Status_Ok << 0;
        QTest::newRow("two entries") << countBytes(2) + kEntryImage + kEntryImage << Status_Ok << 2;
        QTest::newRow("count 2, one entry")
            << countBytes(2) + kEntryImage << Status_SizeInvalid << -1;
        QTest::newRow("count 1, no entry") << countBytes(1) << Status_SizeInvalid << -1;
        QTest::newRow("one byte too many")
            << countBytes(1) + kEntryImage + 'x' << Status_SizeInvalid << -1;
        QTest::newRow("one byte") << QByteArray(1, '\0') << Status_SizeInvalid << -1;
        QTest::newRow("nothing") << QByteArray() << Status_SizeInvalid << -1;
        // The largest count would need 1245165 bytes of entries after it; the decoder has to
        // compare this with the two bytes it got before it reads an entry.
        QTest::newRow("count 65535, no entries") << countBytes(0xFFFF) << Status_SizeInvalid << -1;
    }

    // A refused list leaves the old one.
    void directoryList()
    {
        QFETCH(QByteArray, payload);
        QFETCH(Status, status);
        QFETCH(int, count);
        Vtl15CmaR26DirectoryList list;
        // One entry is in the list beforehand. A refused payload must leave it, giving a count of
        // 1, and an accepted one must replace it: "two entries" ends with 2, not 3, and "empty"
        // with 0.
        list.append(sampleEntry());
        QCOMPARE(Vtl15CssR26maDirectoryList_Answer(&list).deserialize(payload), status);
        QCOMPARE(list.count(), count < 0 ? 1 : count);
        if (status == Status_Ok) {
            // An accepted list must be written back as the very bytes it was read from.
            QByteArray output;
            QCOMPARE(Vtl15CssR26maDirectoryList_Answer(&list).serialize(output), Status_Ok);
            QCOMPARE(output, payload);
        }
    }

    void directoryListRemainingBytes()
    {
        // From the bytes received so far, remainingBytes tells how many are still to come after
        // the count. One byte is not yet a count, which gives 0 and an error status, so a caller
        // has to look at the status to tell this from an empty list.
        Status status = Status_Undefined;
        QCOMPARE(Vtl15CssR26maDirectoryList_Answer::remainingBytes(QByteArray(1, '\2'), &status),
                 0);
        QCOMPARE(status, Status_SizeInvalid);
        // 2 entries of 19 bytes are 38; the two count bytes themselves are not included.
        QCOMPARE(Vtl15CssR26maDirectoryList_Answer::remainingBytes(countBytes(2), &status), 38);
        QCOMPARE(status, Status_Ok);
        // The status pointer can be left out. The product 1245165 does not fit in 16 bits, so it
        // must be calculated in a wider type than the count.
        QCOMPARE(Vtl15CssR26maDirectoryList_Answer::remainingBytes(countBytes(0xFFFF)),
                 19 * 0xFFFF);
    }

    // A window the record refuses is logged and leaves the old one; reading still succeeds.
    void windowRuleOfTheRecordHolds()
    {
        // The window in the record is 512 to 612, inside the first 4096 bytes. The bytes read
        // below ask for 4000 at 1000, which would end at 5000 and cross that border.
        Vtl15CmsR26FileSeekInfoRead window;
        QVERIFY(window.setOffsetAndSize(512, 100));
        QTest::ignoreMessage(QtWarningMsg, "Given values not valid. Offset: 1000 Size: 4000");
        QCOMPARE(Vtl15CssR26msFileSeekInfo_Entire(&window).deserialize(
                     QByteArray::fromHex("e8030000a00f0000")),
                 Status_Ok);
        QCOMPARE(window.offset(), 512u);
        QCOMPARE(window.size(), 100u);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msFileSeekInfo_Entire(&window).serialize(output), Status_Ok);
        QCOMPARE(output.toHex(), QByteArray("0002000064000000"));
    }

    // One record serves both directions of a removal: the request carries the 11 name bytes, the
    // answer a 16-bit value with the low byte first, so 34 12 is 0x1234.
    void fileRemoval()
    {
        Vtl15CmaR26FileRemove removal(
            Vtl15CmsR26FileName(QStringLiteral("OQTR26"), QStringLiteral("LOG")));
        QByteArray output;
        QCOMPARE(Vtl15CssR26maFileRemove_Request(&removal).serialize(output), Status_Ok);
        QCOMPARE(output, QByteArray("OQTR26  LOG"));
        Vtl15CmaR26FileRemove read;
        QCOMPARE(Vtl15CssR26maFileRemove_Request(&read).deserialize(output), Status_Ok);
        QCOMPARE(read.fileName(), removal.fileName());
        QCOMPARE(Vtl15CssR26maFileRemove_Answer(&read).deserialize(QByteArray::fromHex("3412")),
                 Status_Ok);
        QCOMPARE(read.answerValue(), quint16(0x1234));
        QCOMPARE(Vtl15CssR26maFileRemove_Answer(&read).serialize(output), Status_Ok);
        QCOMPARE(output.toHex(), QByteArray("3412"));
        // The answer value 0 is written as the status byte Ok.
        read.setAnswerValue(0);
        // The answer therefore has two lengths: two bytes for 0x1234, but one byte for 0.
        QCOMPARE(Vtl15CssR26maFileRemove_Answer(&read).serialize(output), Status_Ok);
        QCOMPARE(output.toHex(), QByteArray("06"));
    }

    // The analyzer's side of a write: the data are the window's count of bytes after the name
    // and window, whatever follows them; a request short of its data is refused and the record
    // stays.
    void fileWriteRead_data()
    {
        // The column after is the number of filler bytes behind the data; a negative value cuts
        // that many bytes off the data instead. In the first row 100 + 3996 fills the 4096-byte
        // block.
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<int>("after");
        QTest::addColumn<Status>("status");
        QTest::newRow("the whole block") << 100 << 3996 << Status_Ok;
        QTest::newRow("no filler") << 100 << 0 << Status_Ok;
        QTest::newRow("more than the block") << 100 << 5000 << Status_Ok;
        QTest::newRow("a full window") << 4096 << 0 << Status_Ok;
        QTest::newRow("one byte short") << 100 << -1 << Status_SizeInvalid;
    }

    void fileWriteRead()
    {
        QFETCH(int, dataBytes);
        QFETCH(int, after);
        QFETCH(Status, status);
        QByteArray window(8, '\0');
        // The window is the offset in four bytes and then the size in four bytes, both low byte
        // first, written by hand here so that the test does not depend on the encoder.
        qToLittleEndian<quint32>(4096, window.data());
        qToLittleEndian<quint32>(quint32(dataBytes), window.data() + 4);
        const QByteArray data(dataBytes, 'd');
        QByteArray payload = QByteArray("POINT1  PQC") + window + data;
        if (after >= 0)
            payload += QByteArray(after, '0');
        else
            payload.chop(-after);
        const Vtl15CmsR26FileName kept(QStringLiteral("KEEP"), QStringLiteral("ME"));
        Vtl15CmaR26FileWrite read;
        read.setFileName(kept);
        QCOMPARE(Vtl15CssR26maFileWrite_Request(&read).deserialize(payload), status);
        if (status != Status_Ok) {
            QCOMPARE(read.fileName(), kept);
            return;
        }
        QCOMPARE(read.fileName(),
                 Vtl15CmsR26FileName(QStringLiteral("POINT1"), QStringLiteral("PQC")));
        QCOMPARE(read.seekInfo().offset(), 4096u);
        // The filler is made of another character than the data, so a decoder that took too much
        // would show it here.
        QCOMPARE(read.data(), data);
    }

    // The data block is always 4096 bytes: the data, then '0' characters.
    void fileWriteBlock()
    {
        Vtl15CmaR26FileWrite write;
        write.setFileName(Vtl15CmsR26FileName(QStringLiteral("POINT1"), QStringLiteral("PQC")));
        // The byte 0xAB is not ASCII and not the filler, so a conversion to text or a wrong start
        // of the filler would be noticed.
        write.setData(QByteArray(100, '\xAB'));
        QVERIFY(write.seekInfo().setOffsetAndSize(8192, 100));
        QByteArray output;
        QCOMPARE(Vtl15CssR26maFileWrite_Request(&write).serialize(output), Status_Ok);
        // 11 bytes of name, 8 of window and 4096 of data block make 4115, although there are just
        // 100 bytes of data.
        QCOMPARE(output.size(), 4115);
        QCOMPARE(output.left(19),
                 QByteArray("POINT1  PQC") + QByteArray::fromHex("0020000064000000"));
        QCOMPARE(output.mid(19, 100), QByteArray(100, '\xAB'));
        // The filler starts at 19 + 100 = 119 and is 4096 - 100 = 3996 bytes long.
        QCOMPARE(output.mid(119), QByteArray(3996, '0'));
        Vtl15CmaR26FileWrite read;
        QCOMPARE(Vtl15CssR26maFileWrite_Request(&read).deserialize(output), Status_Ok);
        // The records are equal because the decoder goes by the window's size and leaves the
        // filler out of the data.
        QCOMPARE(read, write);
    }

    // Data that the block cannot hold, or that the window does not describe, would be written
    // wrongly by the analyzer: refused, nothing written.
    void fileWriteRefusesDataTheWindowDoesNotDescribe_data()
    {
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<quint32>("windowBytes");
        // 4096 is the window and 4097 the data, one byte more than the block can hold.
        QTest::newRow("longer than the block") << 4097 << 4096u;
        QTest::newRow("window shorter") << 100 << 99u;
        QTest::newRow("window longer") << 100 << 101u;
    }

    void fileWriteRefusesDataTheWindowDoesNotDescribe()
    {
        QFETCH(int, dataBytes);
        QFETCH(quint32, windowBytes);
        Vtl15CmaR26FileWrite write;
        write.setFileName(Vtl15CmsR26FileName(QStringLiteral("A"), QStringLiteral("B")));
        write.setData(QByteArray(dataBytes, 'x'));
        // The window must be accepted at this point, so that the refusal below comes from the
        // encoder comparing data and window.
        QVERIFY(write.seekInfo().setOffsetAndSize(0, windowBytes));
        QByteArray output("old");
        QCOMPARE(Vtl15CssR26maFileWrite_Request(&write).serialize(output), Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("old"));
    }

    // The analyzer's side: a window its rule refuses carries no data.
    void fileWriteReadWithARefusedWindow()
    {
        // Offset 100 and size 16 would end well inside the first block, and the write window still
        // refuses them, while the read window above takes an offset of 512.
        const QByteArray payload = QByteArray("A       B  ")
            + QByteArray::fromHex("6400000010000000") + QByteArray(4096, 'z');
        Vtl15CmaR26FileWrite read;
        QTest::ignoreMessage(QtWarningMsg, "Given values not valid. Offset: 100 Size: 16");
        // The record is new, so its window stays 0, 0. The decoder goes on with that size of 0,
        // treats the 4096 bytes as filler and reports success.
        QCOMPARE(Vtl15CssR26maFileWrite_Request(&read).deserialize(payload), Status_Ok);
        QCOMPARE(read.seekInfo().offset(), 0u);
        QCOMPARE(read.seekInfo().size(), 0u);
        QVERIFY(read.data().isEmpty());
    }
};

// The moc include after this line is needed because a class with Q_OBJECT is defined in a source
// file and not in a header.
VTL_TEST_MAIN_CORE(TstR26FileRecordCodecs)
#include "tst_r26filerecordcodecs.moc"
