// The R35 file telegrams (directory list, create, remove, file read, write and close) in whole
// frames: identifiers 42 to 47, the record in the direction that carries it, equality and deep
// clones, and a file-read answer that only replaces the data.

#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CtfR35Create.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtfR35FileClose.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtfR35FileWrite.h"
#include "Vtl15CtfR35Remove.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

namespace {

// The CRC runs over all bytes passed in, header included, so it has to be appended last. It adds
// two bytes, which the size field of the header must already count.
QByteArray withCrc(QByteArray bytes)
{
    return bytes + Vtl15CmgR35CrcCalculator().calculate(bytes);
}

// The frame of telegram identifier with the given payload: a request (error code 6 for Ok) or
// an answer of a Read or Write telegram.
QByteArray frame(int identifier, bool write, bool answer, const QByteArray& payload)
{
    QByteArray header(4, '\0');
    // The size field counts the whole frame, 4 header bytes plus payload plus 2 CRC bytes, low
    // byte first. For the 11 bytes of "NORM    CFG" that is 17, written as 11 00.
    header[0] = char((payload.size() + 6) & 0xFF);
    header[1] = char((payload.size() + 6) >> 8);
    // The identifier sits in the upper six bits, above the write and answer bits. Create (43) as a
    // write request gives 43 * 4 + 2 = 0xAE.
    header[2] = char((identifier << 2) | (write ? 2 : 0) | (answer ? 1 : 0));
    header[3] = char(6);
    return withCrc(header + payload);
}

const Vtl15CmsR26FileName kNormFile(QStringLiteral("NORM"), QStringLiteral("CFG"));

} // namespace

// Q_OBJECT in a .cpp file needs the moc output included at the end of the same file, after the
// class, or the meta-object code is not built.
class TstR35FileTelegrams : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with fileNameTelegrams by the _data suffix and runs the test once
    // per row.
    void fileNameTelegrams_data();
    void fileNameTelegrams();
    void directoryList();
    void fileRead();
    void fileWrite();
    void equalityAndClone();
};

void TstR35FileTelegrams::fileNameTelegrams_data()
{
    QTest::addColumn<int>("identifier");
    QTest::newRow("create") << 43;
    QTest::newRow("remove") << 44;
    QTest::newRow("close") << 47;
}

void TstR35FileTelegrams::fileNameTelegrams()
{
    QFETCH(int, identifier);
    std::unique_ptr<Vtl15ItgR35> telegram;
    // The last branch takes whatever is not 43 or 44. A new row therefore needs its own branch
    // here, otherwise it gets a FileClose telegram and fails at the identifier check below.
    if (identifier == 43)
        telegram.reset(new Vtl15CtfR35Create);
    else if (identifier == 44)
        telegram.reset(new Vtl15CtfR35Remove);
    else
        telegram.reset(new Vtl15CtfR35FileClose);
    QCOMPARE(int(telegram->identifier()), identifier);
    // Decoding and then building the request again must give the same bytes: 8 characters of name
    // padded with blanks, then 3 of extension.
    QCOMPARE(telegram->setRequest(frame(identifier, true, false, "NORM    CFG")), Status_Ok);
    QCOMPARE(telegram->request(), frame(identifier, true, false, "NORM    CFG"));
    // Ten characters instead of eleven. The frame's own size field and CRC are right for them, so
    // the refusal comes from the payload check.
    QCOMPARE(telegram->setRequest(frame(identifier, true, false, "NORM    CF")),
             Status_SizeInvalid);
    // These answers carry no payload; one extra byte is already a size error.
    QCOMPARE(telegram->setAnswer(frame(identifier, true, true, QByteArray())), Status_Ok);
    QCOMPARE(telegram->setAnswer(frame(identifier, true, true, "x")), Status_SizeInvalid);
}

void TstR35FileTelegrams::directoryList()
{
    Vtl15CtfR35CurrentDirectoryList list;
    QCOMPARE(list.request(), frame(42, false, false, QByteArray()));
    // An entry is 19 bytes: 11 of file name and 8 of size, date and time. The size is the first
    // four of those, low byte first: 2c 01 00 00 is 300.
    const QByteArray entry = QByteArray("NORM    CFG") + QByteArray::fromHex("2c0100008f52cf52");
    // The payload starts with a one-byte entry count, so one entry makes 20 bytes.
    QCOMPARE(list.setAnswer(frame(42, false, true, QByteArray(1, '\1') + entry)), Status_Ok);
    QCOMPARE(list.record().count(), 1);
    QCOMPARE(list.record().entry(0).fileName(), kNormFile);
    QCOMPARE(list.record().entry(0).sizeDateTime().size(), 300u);
    // A count of zero is a valid answer and replaces the entry decoded before; lists do not add
    // up.
    QCOMPARE(list.setAnswer(frame(42, false, true, QByteArray(1, '\0'))), Status_Ok);
    QCOMPARE(list.record().count(), 0);
    // The count announces one entry but 18 of its 19 bytes follow.
    QCOMPARE(list.setAnswer(frame(42, false, true, QByteArray(1, '\1') + entry.left(18))),
             Status_SizeInvalid);
}

void TstR35FileTelegrams::fileRead()
{
    Vtl15CtfR35FileRead read;
    read.record().setFileName(kNormFile);
    read.record().seekInfo().setOffsetAndSize(0, 3);
    // After the name come the offset in four bytes and the size in two, both low byte first: 0 and
    // 3.
    QCOMPARE(
        read.request(),
        frame(45, false, false, QByteArray("NORM    CFG") + QByteArray::fromHex("000000000300")));
    // The answer holds a two-byte count and the data, without name or offset. Those must survive
    // from the request, as the checks below show.
    QCOMPARE(read.setAnswer(frame(45, false, true, QByteArray::fromHex("0300") + "abc")),
             Status_Ok);
    QCOMPARE(read.record().data(), QByteArray("abc"));
    QCOMPARE(read.record().fileName(), kNormFile);
    QCOMPARE(read.record().seekInfo().size(), 3u);
    // 01 10 is 0x1001 = 4097 and matches the bytes that follow, so it is the value of the count
    // that is refused, not the length. The data read before must stay in place.
    QCOMPARE(
        read.setAnswer(frame(45, false, true, QByteArray::fromHex("0110") + QByteArray(4097, 'x'))),
        Status_ArgumentInvalid);
    QCOMPARE(read.record().data(), QByteArray("abc"));
}

void TstR35FileTelegrams::fileWrite()
{
    Vtl15CtfR35FileWrite write;
    write.record().setFileName(kNormFile);
    // Offset 4096 is 0x1000 and goes out as 00 10 00 00, the size 2 as 02 00.
    write.record().seekInfo().setOffsetAndSize(4096, 2);
    write.record().setData("ab");
    const QByteArray payload =
        QByteArray("NORM    CFG") + QByteArray::fromHex("001000000200") + "ab";
    QCOMPARE(write.request(), frame(46, true, false, payload));
    Vtl15CtfR35FileWrite received;
    QCOMPARE(received.setRequest(write.request()), Status_Ok);
    QVERIFY(received.isEqual(write));
    QCOMPARE(write.setAnswer(frame(46, true, true, QByteArray())), Status_Ok);
    // Data that do not match the announced count are not sent.
    write.record().setData("abc");
    // A request that cannot be built comes back as an empty array, with the reason in status().
    QCOMPARE(write.request(), QByteArray());
    QCOMPARE(write.status(), Status_ArgumentInvalid);
}

void TstR35FileTelegrams::equalityAndClone()
{
    Vtl15CtfR35Create create;
    create.setRecord(kNormFile);
    Vtl15CtfR35Remove remove;
    remove.setRecord(kNormFile);
    // Both telegrams hold the same file name, so the telegram kind alone has to make them unequal.
    QVERIFY(!create.isEqual(remove));
    std::unique_ptr<Vtl15ItgR35> copy(create.clone());
    QVERIFY(copy->isEqual(create));
    // The change is made through the reference that record() returns; a clone sharing the record
    // would change with it and still compare equal.
    create.record().setName(QStringLiteral("OTHER"));
    QVERIFY(!copy->isEqual(create));

    Vtl15CtfR35FileRead read;
    read.record().setData("abc");
    std::unique_ptr<Vtl15ItgR35> readCopy(read.clone());
    QVERIFY(readCopy->isEqual(read));
    // Same length as "abc", so the comparison has to look at the bytes and not just at the count.
    read.record().setData("abd");
    QVERIFY(!readCopy->isEqual(read));
}

VTL_TEST_MAIN_CORE(TstR35FileTelegrams)
#include "tst_r35filetelegrams.moc"
