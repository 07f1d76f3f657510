// The byte layouts of the R35 file telegrams: directory list (1 + 19 n), 8.3 names, the 6-byte
// file window, the file-read request and answer and the file-write request. Every decoder takes
// outside bytes: a wrong length or content gives a status and leaves the record as it was.

#include "Vtl15CmfR35CurrentDirectoryList.h"
#include "Vtl15CmfR35FileRead.h"
#include "Vtl15CmfR35FileWrite.h"
#include "Vtl15CssR35mfCurrentDirectoryList_Entire.h"
#include "Vtl15CssR35mfFileName_Entire.h"
#include "Vtl15CssR35mfFileRead_Answer.h"
#include "Vtl15CssR35mfFileRead_Request.h"
#include "Vtl15CssR35mfFileSeekInfo_Entire.h"
#include "Vtl15CssR35mfFileWrite_Request.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>

using namespace Vtl15;

namespace {

// Round-trips the R35 file records through their codecs and compares the bytes with hand-written
// telegrams. The sample helpers supply one directory entry, its expected bytes and one read
// request, and the slots build on these, so changing a helper changes the expected result of
// several tests. Most slots encode a record, compare the bytes, then decode into a second record
// that already holds other content, which shows whether the old content is really replaced. The
// refusal slots compare the target with its earlier state after the failed call.
Vtl15CmsR26FileNameSizeDateTime sampleEntry()
{
    return Vtl15CmsR26FileNameSizeDateTime(
        Vtl15CmsR26FileName(QStringLiteral("NORM"), QStringLiteral("CFG")),
        Vtl15CmsR26FileSizeDateTime(300, Vtl15CmsDateTime(2021, 6, 15, 10, 20, 30)));
}

// The 19 bytes of sampleEntry(): name, extension, size 300, FAT time 0x528F, date 0x52CF.
QByteArray sampleEntryBytes()
{
    // The name is padded with blanks to 8 characters and followed by the 3 of the extension; the
    // numbers are little-endian. FAT time counts seconds in steps of two, so 10:20:30 becomes 10 *
    // 2048 + 20 * 32 + 15 = 0x528F. An odd second in sampleEntry() would not survive the round
    // trip.
    return QByteArray("NORM    CFG") + QByteArray::fromHex("2c0100008f52cf52");
}

// A request for 512 bytes from offset 4096, with no data set. The request test checks its bytes,
// and the answer test uses it to see that name and window are left alone.
Vtl15CmfR35FileRead sampleRead()
{
    Vtl15CmfR35FileRead read;
    read.setFileName(Vtl15CmsR26FileName(QStringLiteral("P1"), QStringLiteral("DAT")));
    read.seekInfo().setOffsetAndSize(4096, 512);
    return read;
}

} // namespace

class TstR35FileCodecs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row of the slot with the same name plus _data, so the two
    // names have to be changed together.
    void directoryList_data();
    void directoryList();
    void directoryListRefused_data();
    void directoryListRefused();
    void directoryListOfMoreThan255Entries();
    void directoryEntryAtItsWidths();
    void fileName();
    void seekInfo_data();
    void seekInfo();
    void seekInfoRefused();
    void fileReadRequest();
    void fileReadAnswer_data();
    void fileReadAnswer();
    void fileWriteRequest();
    void fileWriteRequestRefused();
};

void TstR35FileCodecs::directoryList_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("empty") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void TstR35FileCodecs::directoryList()
{
    QFETCH(int, entries);
    Vtl15CmfR35CurrentDirectoryList list;
    // One count byte comes first, then the entries without separators; no entries leave the single
    // byte 00.
    QByteArray expected(1, char(entries));
    for (int i = 0; i < entries; ++i) {
        list.append(sampleEntry());
        expected.append(sampleEntryBytes());
    }
    QByteArray written;
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryList_Entire(&list).serialize(written), Status_Ok);
    QCOMPARE(written, expected);
    QCOMPARE(written.size(), 1 + 19 * entries);
    // The target starts with two entries, so a decoder that appended instead of replacing would
    // fail here, also for the empty list.
    Vtl15CmfR35CurrentDirectoryList read;
    read.append(sampleEntry());
    read.append(sampleEntry());
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryList_Entire(&read).deserialize(written), Status_Ok);
    QCOMPARE(read, list);
}

void TstR35FileCodecs::directoryListRefused_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("nothing") << QByteArray();
    // The length has to be exactly 1 + 19 * count. A count of 1 asks for 20 bytes; this row has 19
    // and the next one 21.
    QTest::newRow("01 and 18 bytes") << QByteArray(1, '\1') + sampleEntryBytes().left(18);
    QTest::newRow("01 and 20 bytes") << QByteArray(1, '\1') + sampleEntryBytes() + 'x';
    QTest::newRow("00 and an entry") << QByteArray(1, '\0') + sampleEntryBytes();
    // The count is 255 when read as unsigned, which asks for 4846 bytes. Read as a signed char it
    // would be -1.
    QTest::newRow("count FF, one entry") << QByteArray(1, '\xff') + sampleEntryBytes();
}

void TstR35FileCodecs::directoryListRefused()
{
    QFETCH(QByteArray, input);
    Vtl15CmfR35CurrentDirectoryList list;
    list.append(sampleEntry());
    const Vtl15CmfR35CurrentDirectoryList before = list;
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryList_Entire(&list).deserialize(input),
             Status_SizeInvalid);
    QCOMPARE(list, before);
}

void TstR35FileCodecs::directoryListOfMoreThan255Entries()
{
    // The count byte would keep only the low 8 bits and the analyzer side would misread the rest.
    Vtl15CmfR35CurrentDirectoryList list;
    // 256 is the first count that does not fit: its low 8 bits are 0, so the telegram would
    // announce an empty list and then carry 4864 bytes.
    for (int i = 0; i < 256; ++i)
        list.append(sampleEntry());
    QByteArray written("untouched");
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryList_Entire(&list).serialize(written),
             Status_ArgumentInvalid);
    QCOMPARE(written, QByteArray("untouched"));
}

// A name ended by NUL before its width, and the largest size the 32-bit field holds.
void TstR35FileCodecs::directoryEntryAtItsWidths()
{
    // FAT time 12:00:00 is 0x6000, date 2024-05-01 is 0x58A1.
    const QByteArray answer = QByteArray::fromHex("01") + QByteArray("AB\0\0\0\0\0\0PQ\0", 11)
        + QByteArray::fromHex("ffffffff0060a158");
    // The name literal above is given its length, 11, because it holds NULs and would otherwise
    // end after AB.
    Vtl15CmfR35CurrentDirectoryList list;
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryList_Entire(&list).deserialize(answer), Status_Ok);
    QCOMPARE(list.count(), 1);
    const Vtl15CmsR26FileNameSizeDateTime entry = list.entry(0);
    QCOMPARE(entry.fileName().name(), QStringLiteral("AB"));
    QCOMPARE(entry.fileName().extension(), QStringLiteral("PQ"));
    // 0xFFFFFFFF has to come back as an unsigned size; in a signed 32-bit field it would be -1.
    QCOMPARE(entry.sizeDateTime().size(), 4294967295u);
    // 1714564800 is 2024-05-01 12:00:00 in UTC, so the FAT clock time is taken as it stands,
    // without a shift by the local time zone.
    QCOMPARE(entry.sizeDateTime().modified().nanoseconds(), quint64(1714564800) * 1000000000ULL);
}

void TstR35FileCodecs::fileName()
{
    Vtl15CmsR26FileName name(QStringLiteral("NORM"), QStringLiteral("CFG"));
    QByteArray written;
    QCOMPARE(Vtl15CssR35mfFileName_Entire(&name).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray("NORM    CFG"));
    Vtl15CmsR26FileName read;
    QCOMPARE(Vtl15CssR35mfFileName_Entire(&read).deserialize(written), Status_Ok);
    QCOMPARE(read, name);
    // The field is exactly 11 bytes: 10 and 12 are both refused, and the name read before stays.
    QCOMPARE(Vtl15CssR35mfFileName_Entire(&read).deserialize("NORM    CF"), Status_SizeInvalid);
    QCOMPARE(Vtl15CssR35mfFileName_Entire(&read).deserialize("NORM    CFGX"), Status_SizeInvalid);
    QCOMPARE(read, name);

    // The analyzer reads UTF-8: a character outside ASCII has no 11-byte form.
    Vtl15CmsR26FileName accented(QStringLiteral("M\u00c9SURE"), QStringLiteral("CFG"));
    // The text gives the output a known content, so a partial write before the refusal would show.
    // The status here is the size one, whereas the directory-change codec answers a non-ASCII name
    // with Status_ArgumentInvalid.
    written = "untouched";
    QCOMPARE(Vtl15CssR35mfFileName_Entire(&accented).serialize(written), Status_SizeInvalid);
    QCOMPARE(written, QByteArray("untouched"));
}

void TstR35FileCodecs::seekInfo_data()
{
    QTest::addColumn<quint32>("offset");
    QTest::addColumn<quint32>("size");
    QTest::addColumn<bool>("readAccepts");
    QTest::addColumn<bool>("writeAccepts");
    // Both records take a full window of 4096 bytes at offset 4096.
    QTest::newRow("4096, 4096") << 4096u << 4096u << true << true;
    // Offset 100 lies 100 bytes into its 512-byte sector, and 100 + 4096 = 4196 goes past 4096, so
    // the read record refuses a size it accepted in the row above.
    QTest::newRow("100, 4096") << 100u << 4096u << false << false;
    // The write record is stricter about the start: it refuses 512, while the offsets it takes in
    // these tests, 0, 4096 and 8192, are multiples of 4096.
    QTest::newRow("512, 512") << 512u << 512u << true << false;
    // One byte more than 4096 is refused even from offset 0.
    QTest::newRow("0, 4097") << 0u << 4097u << false << false;
    // The largest offset: 511 into its sector, one byte fits the read window.
    QTest::newRow("FFFFFFFF, 1") << 0xFFFFFFFFu << 1u << true << false;
}

void TstR35FileCodecs::seekInfo()
{
    QFETCH(quint32, offset);
    QFETCH(quint32, size);
    QFETCH(bool, readAccepts);
    QFETCH(bool, writeAccepts);
    // The wire form carries any 16-bit count; the record decides which windows it keeps.
    QByteArray bytes(6, '\0');
    qToLittleEndian(offset, bytes.data());
    // The cast selects the 2-byte form. Without it four bytes would be written at position 4 of a
    // 6-byte buffer.
    qToLittleEndian(quint16(size), bytes.data() + 4);
    Vtl15CmsR26FileSeekInfoRead read;
    // The starting window differs from those in the table, so a refused window can be told from an
    // accepted one.
    read.setOffsetAndSize(0, 1);
    // The status is Status_Ok even when the record refuses the window and keeps its old one. A
    // caller that needs to know has to look at the offset and size afterwards.
    QCOMPARE(Vtl15CssR35mfFileSeekInfo_Entire(&read).deserialize(bytes), Status_Ok);
    QCOMPARE(read.offset(), readAccepts ? offset : 0u);
    QCOMPARE(read.size(), readAccepts ? size : 1u);
    Vtl15CmsR26FileSeekInfoWrite write;
    write.setOffsetAndSize(8192, 1);
    QCOMPARE(Vtl15CssR35mfFileSeekInfo_Entire(&write).deserialize(bytes), Status_Ok);
    QCOMPARE(write.offset(), writeAccepts ? offset : 8192u);
    QCOMPARE(write.size(), writeAccepts ? size : 1u);
    // After a refusal the record still holds 0 and 1, so only an accepted window can give the same
    // bytes again.
    if (readAccepts) {
        QByteArray written;
        QCOMPARE(Vtl15CssR35mfFileSeekInfo_Entire(&read).serialize(written), Status_Ok);
        QCOMPARE(written, bytes);
    }
}

void TstR35FileCodecs::seekInfoRefused()
{
    Vtl15CmsR26FileSeekInfoRead read;
    // One byte short and two bytes over are both refused: the window is exactly 6 bytes.
    QCOMPARE(Vtl15CssR35mfFileSeekInfo_Entire(&read).deserialize(QByteArray(5, '\0')),
             Status_SizeInvalid);
    QCOMPARE(Vtl15CssR35mfFileSeekInfo_Entire(&read).deserialize(QByteArray(8, '\0')),
             Status_SizeInvalid);
}

void TstR35FileCodecs::fileReadRequest()
{
    Vtl15CmfR35FileRead read = sampleRead();
    QByteArray written;
    QCOMPARE(Vtl15CssR35mfFileRead_Request(&read).serialize(written), Status_Ok);
    // After the 11 name bytes come the offset 4096 as 00 10 00 00 and the size 512 as 00 02, 17
    // bytes in all.
    QCOMPARE(written, QByteArray("P1      DAT") + QByteArray::fromHex("001000000002"));
    Vtl15CmfR35FileRead received;
    // A request carries no data, so these leftover bytes must not make the decoded record differ
    // from the one sent.
    received.setData("old data");
    QCOMPARE(Vtl15CssR35mfFileRead_Request(&received).deserialize(written), Status_Ok);
    QCOMPARE(received, read);
    const Vtl15CmfR35FileRead before = received;
    // One byte less and one byte more than 17 are both refused, and the record keeps the request
    // decoded above.
    QCOMPARE(Vtl15CssR35mfFileRead_Request(&received).deserialize(written.left(16)),
             Status_SizeInvalid);
    QCOMPARE(Vtl15CssR35mfFileRead_Request(&received).deserialize(written + 'x'),
             Status_SizeInvalid);
    QCOMPARE(received, before);
}

void TstR35FileCodecs::fileReadAnswer_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    // The first two bytes are the data count, low byte first: 00 10 is 0x1000, or 4096. That
    // exceeds the 512 bytes asked for in sampleRead() and is still accepted, so the codec does not
    // hold the answer to the requested window.
    QTest::newRow("00 10 and 4096 bytes")
        << QByteArray::fromHex("0010") + QByteArray(4096, 'd') << int(Status_Ok);
    QTest::newRow("00 00") << QByteArray::fromHex("0000") << int(Status_Ok);
    QTest::newRow("03 00 abc") << QByteArray::fromHex("0300") + "abc" << int(Status_Ok);
    // The count matches the data here; it is refused because 4097 is over the limit of 4096.
    QTest::newRow("01 10 and 4097 bytes")
        << QByteArray::fromHex("0110") + QByteArray(4097, 'd') << int(Status_ArgumentInvalid);
    // A count that disagrees with the data, by too few bytes or too many, gives
    // Status_ArgumentInvalid. Status_SizeInvalid is kept for inputs too short to hold the count.
    QTest::newRow("03 00 ab") << QByteArray::fromHex("0300") + "ab" << int(Status_ArgumentInvalid);
    QTest::newRow("03 00 abcd") << QByteArray::fromHex("0300") + "abcd"
                                << int(Status_ArgumentInvalid);
    QTest::newRow("one byte") << QByteArray(1, '\0') << int(Status_SizeInvalid);
    QTest::newRow("nothing") << QByteArray() << int(Status_SizeInvalid);
}

void TstR35FileCodecs::fileReadAnswer()
{
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    Vtl15CmfR35FileRead read = sampleRead();
    read.setData("old");
    QCOMPARE(int(Vtl15CssR35mfFileRead_Answer(&read).deserialize(input)), status);
    // Only the data travel; name and window stay those of the request.
    QCOMPARE(read.fileName(), sampleRead().fileName());
    QCOMPARE(read.seekInfo(), sampleRead().seekInfo());
    // The data are what follows the two count bytes; after a refusal the earlier data remain.
    QCOMPARE(read.data(), status == Status_Ok ? input.mid(2) : QByteArray("old"));
    if (status == Status_Ok) {
        QByteArray written;
        QCOMPARE(Vtl15CssR35mfFileRead_Answer(&read).serialize(written), Status_Ok);
        QCOMPARE(written, input);
    }
}

void TstR35FileCodecs::fileWriteRequest()
{
    Vtl15CmfR35FileWrite write;
    write.setFileName(Vtl15CmsR26FileName(QStringLiteral("NORM"), QStringLiteral("CFG")));
    // The size has to equal the length of the data set below, or serialize refuses the record.
    write.seekInfo().setOffsetAndSize(4096, 3);
    write.setData("abc");
    QByteArray written;
    QCOMPARE(Vtl15CssR35mfFileWrite_Request(&write).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray("NORM    CFG") + QByteArray::fromHex("001000000300") + "abc");
    Vtl15CmfR35FileWrite read;
    QCOMPARE(Vtl15CssR35mfFileWrite_Request(&read).deserialize(written), Status_Ok);
    QCOMPARE(read, write);

    // A request announcing 100 bytes and carrying 120 keeps the first 100.
    QByteArray longer = QByteArray("NORM    CFG") + QByteArray::fromHex("000000006400");
    // Consecutive byte values make a slice taken from the wrong position visible.
    for (int i = 0; i < 120; ++i)
        longer.append(char(i));
    QCOMPARE(Vtl15CssR35mfFileWrite_Request(&read).deserialize(longer), Status_Ok);
    // The data begin after the 17 header bytes. Surplus bytes are dropped here, whereas the read
    // request and the read answer refuse them.
    QCOMPARE(read.data(), longer.mid(17, 100));
    QCOMPARE(read.seekInfo().size(), 100u);
}

void TstR35FileCodecs::fileWriteRequestRefused()
{
    // Data that differ from the announced count would be written short or padded by the analyzer.
    Vtl15CmfR35FileWrite write;
    write.setFileName(Vtl15CmsR26FileName(QStringLiteral("NORM"), QStringLiteral("CFG")));
    write.seekInfo().setOffsetAndSize(0, 100);
    write.setData(QByteArray(120, 'x'));
    QByteArray written("untouched");
    QCOMPARE(Vtl15CssR35mfFileWrite_Request(&write).serialize(written), Status_ArgumentInvalid);
    QCOMPARE(written, QByteArray("untouched"));

    // The header announces 100 bytes (0x64). The inputs below fall short in turn: 99 data bytes, a
    // header of 16 bytes instead of 17, and nothing at all.
    const QByteArray header = QByteArray("NORM    CFG") + QByteArray::fromHex("000000006400");
    Vtl15CmfR35FileWrite read;
    const Vtl15CmfR35FileWrite before = read;
    QCOMPARE(Vtl15CssR35mfFileWrite_Request(&read).deserialize(header + QByteArray(99, 'x')),
             Status_SizeInvalid);
    QCOMPARE(Vtl15CssR35mfFileWrite_Request(&read).deserialize(header.left(16)),
             Status_SizeInvalid);
    QCOMPARE(Vtl15CssR35mfFileWrite_Request(&read).deserialize(QByteArray()), Status_SizeInvalid);
    QCOMPARE(read, before);
}

VTL_TEST_MAIN_CORE(TstR35FileCodecs)
#include "tst_r35filecodecs.moc"
