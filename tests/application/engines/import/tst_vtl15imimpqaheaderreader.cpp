// The three block-header layouts of the aggregate files: validity by magic and version, the
// averaging codes of each layout (the own table of layouts 4/5 before the common one), the times
// over the base with the not-set and far-before-base starts, an end before the start, the
// quarter-hour bit of the first layout, the magic of the next block, the fixed fields of each
// layout (version, flags, length), an end before 1970, and short headers that never read past
// their bytes.

#include "Vtl15CmimPQAv0HeaderReader.h"
#include "Vtl15CmimPQAv2HeaderReader.h"
#include "Vtl15CmimPQAv4_5HeaderReader.h"
#include "Vtl15CmtDateTimeSpan.h"

#include "VtlTest.h"

#include <QtCore/QtEndian>

#include <memory>

using namespace Vtl15;

namespace {

// The tests compare times as differences from this day start, so expected values such as one
// minute stay readable and do not depend on the date.
const Vtl15CmtDateTime kBase = Vtl15CmtDateTime::fromDate(2024, 1, 5);
// The readers of layouts 2 to 5 take a stored time as an unsigned number in which this value means
// the base itself: kBias + 600000 is one minute after the base, kBias - 600000 one minute before
// it. The first layout takes plain signed numbers, so its rows in times_data leave the bias out.
constexpr quint32 kBias = 0x80000000u;
// 60 s / 100 µs gives 600000. With 31 bits on either side of the bias, a stored time reaches about
// 214,748 s, or 59.65 hours, before or after the base.
constexpr quint32 kUnitsPerMinute = 600000; // 100 µs units

// Builds a zeroed header and fills in only the fields that the tests vary, all numbers
// little-endian. There is no bounds check: size must be at least timeOffset + 8, which 23 bytes
// with times at 15 and 24 bytes with times at 16 meet exactly. The first layout's 20 bytes with
// times at 10 leave bytes 18 and 19 over, and the first of them holds its flags.
QByteArray header(int size, quint8 version, quint8 code, int timeOffset, quint32 start, quint32 end)
{
    QByteArray bytes(size, '\0');
    bytes[0] = 'A';
    bytes[1] = 'G';
    qToLittleEndian(quint16(size), bytes.data() + 2);
    bytes[4] = char(version);
    // The averaging code moved by one byte between the layouts, so the version written into the
    // header also decides where the code goes. A header built with version 4 for the layout 2/3
    // reader therefore carries its code at byte 7, not at byte 6.
    if (version >= 4)
        bytes[7] = char(code);
    else
        bytes[6] = char(code);
    qToLittleEndian(start, bytes.data() + timeOffset);
    qToLittleEndian(end, bytes.data() + timeOffset + 4);
    return bytes;
}

// Maps a version to the reader under test: 0 and anything above 5 give the first layout, 1 to 3
// the second, 4 and 5 the third. The choice follows the argument, not the header bytes, so a test
// can deliberately hand a reader a header of a foreign version.
std::unique_ptr<Vtl15ImimPQAHeaderReader> readerFor(quint8 version)
{
    if (version == 0 || version > 5)
        return std::make_unique<Vtl15CmimPQAv0HeaderReader>();
    if (version <= 3)
        return std::make_unique<Vtl15CmimPQAv2HeaderReader>();
    return std::make_unique<Vtl15CmimPQAv4_5HeaderReader>();
}

} // namespace

// Qt Test runs each slot once per row of the _data slot with the same name, and a column fetched
// under a name or type that differs from addColumn fails the run. Data-driven slots make their
// reader anew for each row, so no state passes from one row to the next.
class TestPQAHeaderReader : public QObject
{
    Q_OBJECT

private slots:
    void averaging_data();
    void averaging();
    void validity_data();
    void validity();
    void times_data();
    void times();
    void endBeforeStart();
    void endNotSetGivesNoTime_data();
    void endNotSetGivesNoTime();
    void quarterHourBit_data();
    void quarterHourBit();
    void nextMagicAndShortHeaders();
    void blockReadAsSingleCalls_data();
    void blockReadAsSingleCalls();
    void layoutFields_data();
    void layoutFields();
    void endBefore1970();
};

void TestPQAHeaderReader::averaging_data()
{
    // The period column holds the code that averagingPeriod() reports after translation, and 255
    // stands for no known period. In layouts 4/5 the raw codes 18 to 21 and 24 to 28 go through
    // their own table, for example 25 to 4 and 28 to 9, and these rows are the ones reported as
    // short averaging.
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("isShort");
    QTest::addColumn<bool>("isClock");

    QTest::newRow("v2 10 min") << 2 << 13 << 13 << false << true;
    QTest::newRow("v2 unknown") << 3 << 19 << 255 << false << true;
    QTest::newRow("v4 25 -> 1 s") << 4 << 25 << 4 << true << false;
    QTest::newRow("v4 22 unknown") << 4 << 22 << 255 << false << false;
    QTest::newRow("v5 18 clock 10 min") << 5 << 18 << 13 << true << true;
    QTest::newRow("v5 19 -> 3 s") << 5 << 19 << 5 << true << false;
    QTest::newRow("v5 21 -> 15 min") << 5 << 21 << 14 << true << true;
    QTest::newRow("v5 28 -> 30 s") << 5 << 28 << 9 << true << false;
    // Code 3 is not in the own table of layouts 4/5, so it falls through to the common table,
    // comes back as 3 and does not count as short averaging.
    QTest::newRow("v5 common 200 ms") << 5 << 3 << 3 << false << false;
    // The header carries 13 at byte 6, yet the first layout reports 255, because it has no
    // averaging code to read.
    QTest::newRow("v0 none") << 0 << 13 << 255 << false << true;
    QTest::newRow("v4 20 clock 10 min") << 4 << 20 << 13 << true << true;
    QTest::newRow("v4 24 clock 10 min") << 4 << 24 << 13 << true << true;
    QTest::newRow("v4 26 -> 5 s") << 4 << 26 << 6 << true << false;
    QTest::newRow("v4 27 -> 10 s") << 4 << 27 << 7 << true << false;
    QTest::newRow("v4 23 unknown") << 4 << 23 << 255 << false << false;
    QTest::newRow("v4 29 unknown") << 4 << 29 << 255 << false << false;
    QTest::newRow("v4 0 unknown") << 4 << 0 << 255 << false << false;
    QTest::newRow("v5 255 none") << 5 << 255 << 255 << false << false;
    // The own table must not leak into layouts 2/3: 18 stays 18 here, while the same raw code in
    // layout 5 becomes 13.
    QTest::newRow("v2 18 kept") << 2 << 18 << 18 << false << true;
    QTest::newRow("v2 20 kept") << 2 << 20 << 20 << false << true;
}

void TestPQAHeaderReader::averaging()
{
    QFETCH(int, version);
    QFETCH(int, code);
    QFETCH(int, period);
    QFETCH(bool, isShort);
    QFETCH(bool, isClock);

    // The times sit at 16 for every version here, even where the layout keeps them elsewhere. That
    // does no harm, as the code byte at 6 or 7 lies before them and both times are zero.
    const QByteArray bytes = header(24, quint8(version), quint8(code), 16, 0, 0);
    auto reader = readerFor(quint8(version));
    reader->setHeader(reinterpret_cast<const uchar*>(bytes.constData()), quint32(bytes.size()));
    QCOMPARE(int(reader->averagingPeriod()), period);
    QCOMPARE(reader->isShortAveraging(), isShort);
    QCOMPARE(reader->isClockAveraging(), isClock);
    // Code 19 is singled out only in layouts 4/5; the same number in a layout 3 header is just an
    // unknown code.
    QCOMPARE(reader->isCode19(), version >= 4 && code == 19);
}

void TestPQAHeaderReader::validity_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("readerVersion");
    QTest::addColumn<bool>("valid");

    QTest::newRow("v2 ok") << header(23, 2, 13, 15, 0, 0) << 2 << true;
    QTest::newRow("v3 ok") << header(23, 3, 13, 15, 0, 0) << 3 << true;
    // The magic is right in this row and only the version is foreign to the reader, so the version
    // check alone has to refuse it. The layout 5 row with version 3 does the same from the other
    // side.
    QTest::newRow("v2 reader, version 4") << header(23, 4, 13, 15, 0, 0) << 2 << false;
    QTest::newRow("v4 ok") << header(24, 4, 13, 16, 0, 0) << 4 << true;
    QTest::newRow("v5 reader, version 3") << header(24, 3, 13, 16, 0, 0) << 5 << false;
    QByteArray broken = header(24, 5, 13, 16, 0, 0);
    broken[1] = 'X';
    QTest::newRow("v5 bad magic") << broken << 5 << false;
    QTest::newRow("v0 ok") << header(20, 0, 0, 10, 0, 0) << 0 << true;
}

void TestPQAHeaderReader::validity()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, readerVersion);
    QFETCH(bool, valid);
    auto reader = readerFor(quint8(readerVersion));
    reader->setHeader(reinterpret_cast<const uchar*>(bytes.constData()), quint32(bytes.size()));
    QCOMPARE(reader->isValid(), valid);
}

void TestPQAHeaderReader::times_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("end");
    QTest::addColumn<qint64>("beginNs"); // relative to the base
    QTest::addColumn<qint64>("endNs");

    const qint64 minute = 60ll * 1000 * 1000 * 1000;
    // 600 * 600000 / 10 is 36,000,000 units, so this block starts 60 minutes after the base and
    // ends at 61 minutes. The expected nanoseconds are built with the same factors.
    QTest::newRow("v2 10:00-10:10")
        << 2 << kBias + 600 * kUnitsPerMinute / 10 << kBias + 610 * kUnitsPerMinute / 10
        << 600 * minute / 10 << 610 * minute / 10;
    // A start that is not set is replaced by the end less 5000 ns, so the block still gets a short
    // range that is not empty: with the end at one minute, the begin is one minute less 5 µs.
    QTest::newRow("v2 start not set")
        << 2 << 0xFFFFFFFFu << kBias + kUnitsPerMinute << minute - 5000 << minute;
    // 7 << 28 is 0x70000000, which is 268,435,456 units below the bias, or some 7.5 hours before
    // the base. A start that far back is handled like one that is not set, whereas the next row's
    // start of one minute before the base is kept as stored.
    QTest::newRow("v5 start far before base")
        << 5 << (7u << 28) << kBias + kUnitsPerMinute << minute - 5000 << minute;
    QTest::newRow("v5 start before base")
        << 5 << kBias - kUnitsPerMinute << kBias + kUnitsPerMinute << -minute << minute;
    QTest::newRow("v0 signed times")
        << 0 << 10 * kUnitsPerMinute << 20 * kUnitsPerMinute << 10 * minute << 20 * minute;
    QTest::newRow("v0 start not set")
        << 0 << 0xFFFFFFFFu << 20 * kUnitsPerMinute << 20 * minute - 5000 << 20 * minute;
}

void TestPQAHeaderReader::times()
{
    QFETCH(int, version);
    QFETCH(quint32, start);
    QFETCH(quint32, end);
    QFETCH(qint64, beginNs);
    QFETCH(qint64, endNs);

    // The offset must match the layout of the reader, or it would take its times from the zero
    // bytes around them. The buffer is 24 bytes for all three layouts, which is more than the
    // first two need.
    const int offset = version == 0 ? 10 : version <= 3 ? 15 : 16;
    const QByteArray bytes = header(24, quint8(version), 13, offset, start, end);
    auto reader = readerFor(quint8(version));
    reader->setHeader(reinterpret_cast<const uchar*>(bytes.constData()), quint32(bytes.size()));
    const Vtl15CmtDateTimeRange range = reader->timeRange(kBase);
    // nanoseconds() is unsigned, so a begin before the base makes the subtraction wrap round. The
    // cast to qint64 turns the result back into the negative distance, such as -60,000,000,000 for
    // one minute.
    QCOMPARE(qint64(range.begin().nanoseconds() - kBase.nanoseconds()), beginNs);
    QCOMPARE(qint64(range.end().nanoseconds() - kBase.nanoseconds()), endNs);
}

// An end field holding the not-set value is no time: the block has no range (and so is refused
// as damaged by the import), rather than ending some 59.65 hours after its day's midnight.
void TestPQAHeaderReader::endNotSetGivesNoTime_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("end");
    QTest::newRow("v2, start set") << 2 << kBias + kUnitsPerMinute << 0xFFFFFFFFu;
    QTest::newRow("v5, start set") << 5 << kBias + kUnitsPerMinute << 0xFFFFFFFFu;
    QTest::newRow("v5, neither set") << 5 << 0xFFFFFFFFu << 0xFFFFFFFFu;
    // The first layout stores signed times: -1 is its not-set value.
    QTest::newRow("v0, start set") << 0 << 10 * kUnitsPerMinute << 0xFFFFFFFFu;
}

void TestPQAHeaderReader::endNotSetGivesNoTime()
{
    QFETCH(int, version);
    QFETCH(quint32, start);
    QFETCH(quint32, end);
    const int offset = version == 0 ? 10 : version <= 3 ? 15 : 16;
    const QByteArray bytes = header(24, quint8(version), 13, offset, start, end);
    auto reader = readerFor(quint8(version));
    reader->setHeader(reinterpret_cast<const uchar*>(bytes.constData()), quint32(bytes.size()));
    const Vtl15CmtDateTimeRange range = reader->timeRange(kBase);
    // The start is dropped along with the end, even where it was set to a usable time. This
    // differs from a missing start, which is filled in from the end.
    QCOMPARE(range.end().nanoseconds(), quint64(0));
    QCOMPARE(range.begin().nanoseconds(), quint64(0));
}

void TestPQAHeaderReader::endBeforeStart()
{
    const QByteArray bytes =
        header(24, 4, 13, 16, kBias + 2 * kUnitsPerMinute, kBias + kUnitsPerMinute);
    Vtl15CmimPQAv4_5HeaderReader reader;
    reader.setHeader(reinterpret_cast<const uchar*>(bytes.constData()), quint32(bytes.size()));
    // The expected warning has to be announced before timeRange() is called. Qt Test also fails
    // the slot if no such message arrives, so this line checks that the reversed times are
    // reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ rFrom: .* >  rTo: ")));
    const Vtl15CmtDateTimeRange range = reader.timeRange(kBase);
    // The range collapses onto the end and the two times are not swapped: with a start at 2
    // minutes and an end at 1 minute, both ends of the range are at 1 minute.
    QCOMPARE(range.begin(), range.end());
    QCOMPARE(range.end(), kBase + Vtl15CmtDateTimeSpan::fromMinutes(1));
}

void TestPQAHeaderReader::quarterHourBit_data()
{
    QTest::addColumn<int>("fromMinute");
    QTest::addColumn<int>("toMinute");
    QTest::addColumn<quint8>("stored");
    QTest::addColumn<quint8>("flags");

    // In these rows, bit 5 (0x20) is set when minute 15 or 45 of an hour lies strictly between
    // start and end: 10:10 to 10:20 contains 10:15 and turns 0x01 into 0x21. The stored bit 5 has
    // no say, and the other bits pass through unchanged.
    QTest::newRow("10:10-10:20 sets") << 610 << 620 << quint8(0x01) << quint8(0x21);
    // Passing minute 30 does not count, so the stored bit 5 is cleared here. The full hour at the
    // end of 10:50 to 11:00 does not count either.
    QTest::newRow("10:20-10:40 clears") << 620 << 640 << quint8(0x21) << quint8(0x01);
    QTest::newRow("10:40-10:50 sets") << 640 << 650 << quint8(0x00) << quint8(0x20);
    QTest::newRow("10:50-11:00 clears") << 650 << 660 << quint8(0x20) << quint8(0x00);
    QTest::newRow("10:00-10:10 clears") << 600 << 610 << quint8(0x20) << quint8(0x00);
    QTest::newRow("10:14-10:16 sets") << 614 << 616 << quint8(0x00) << quint8(0x20);
    // A block that starts exactly on the mark does not contain it, so 10:15 to 10:16 clears the
    // bit while 10:14 to 10:16 sets it.
    QTest::newRow("10:15-10:16 clears") << 615 << 616 << quint8(0x20) << quint8(0x00);
    QTest::newRow("10:44-10:46 sets") << 644 << 646 << quint8(0x00) << quint8(0x20);
    QTest::newRow("10:45-10:50 clears") << 645 << 650 << quint8(0x20) << quint8(0x00);
}

void TestPQAHeaderReader::quarterHourBit()
{
    QFETCH(int, fromMinute);
    QFETCH(int, toMinute);
    QFETCH(quint8, stored);
    QFETCH(quint8, flags);
    QByteArray bytes = header(20, 0, 0, 10, quint32(fromMinute) * kUnitsPerMinute,
                              quint32(toMinute) * kUnitsPerMinute);
    // The flag byte comes right after the two times at bytes 10 to 17. flags() receives no base,
    // so it judges the quarter hour from the stored times alone.
    bytes[18] = char(stored);
    Vtl15CmimPQAv0HeaderReader reader;
    reader.setHeader(reinterpret_cast<const uchar*>(bytes.constData()), quint32(bytes.size()));
    QCOMPARE(reader.flags(), flags);
}

void TestPQAHeaderReader::nextMagicAndShortHeaders()
{
    // The two extra bytes stand where the next block would begin, directly after the 24 bytes of
    // this header.
    QByteArray bytes = header(24, 5, 13, 16, 0, 0) + QByteArray("AG");
    Vtl15CmimPQAv4_5HeaderReader reader;
    reader.setHeader(reinterpret_cast<const uchar*>(bytes.constData()), quint32(bytes.size()));
    QVERIFY(reader.isFollowedByMagic());
    QVERIFY(reader.hasListedLength({23, 24}));
    QVERIFY(!reader.hasListedLength({23}));

    bytes.chop(2);
    // The header is handed over again after the chop because the earlier length of 26 would now
    // reach past the array. With nothing left behind the header there is no magic to find, until
    // setFollowedByMagic() supplies the answer from outside.
    reader.setHeader(reinterpret_cast<const uchar*>(bytes.constData()), quint32(bytes.size()));
    QVERIFY(!reader.isFollowedByMagic());
    reader.setFollowedByMagic(1);
    QVERIFY(reader.isFollowedByMagic());

    // Three bytes only: no field beyond them is read.
    Vtl15CmimPQAv2HeaderReader shortReader;
    // The array still holds 24 bytes, so only the length argument limits the reader. Three bytes
    // cover the magic and half of the length field, which is why headerLength() must return the
    // default of -1 instead of the stored 24.
    shortReader.setHeader(reinterpret_cast<const uchar*>(bytes.constData()), 3);
    QVERIFY(!shortReader.isValid());
    QCOMPARE(shortReader.headerLength(-1), -1);
    QVERIFY(!shortReader.isFollowedByMagic());
}

void TestPQAHeaderReader::blockReadAsSingleCalls_data()
{
    QTest::addColumn<int>("readerVersion");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("timeOffset");

    QTest::newRow("v0") << 0 << 20 << 10;
    QTest::newRow("v2") << 2 << 23 << 15;
    QTest::newRow("v5") << 5 << 24 << 16;
}

// The fields the block loop reads at once are those of the single calls, for every averaging
// code, every version byte a reader may meet, and heads cut short.
void TestPQAHeaderReader::blockReadAsSingleCalls()
{
    QFETCH(int, readerVersion);
    QFETCH(int, size);
    QFETCH(int, timeOffset);
    auto reader = readerFor(quint8(readerVersion));
    // The second entry, 99, matches no header built here. It makes the list longer than one, so
    // the search has to cope with an entry that does not fit.
    const QList<quint32> lengths{quint32(size), 99};
    // Most of these versions are foreign to the reader of the row, and header() also moves the
    // code byte with the version. The two ways of reading must agree on such heads as well, not
    // just on valid ones.
    for (int version : {0, 2, 3, 4, 5, 6}) {
        for (int code = 0; code < 40; ++code) {
            const QByteArray bytes = header(size, quint8(version), quint8(code), timeOffset,
                                            kBias + quint32(code) * kUnitsPerMinute,
                                            kBias + quint32(code + 10) * kUnitsPerMinute);
            // Five bytes end right after the version byte, so flags, code and times are missing.
            // Three bytes also cut the length field in half.
            for (int cut : {size, 5, 3}) {
                reader->setHeader(reinterpret_cast<const uchar*>(bytes.constData()), quint32(cut));
                const QString where =
                    QStringLiteral("version %1 code %2 bytes %3").arg(version).arg(code).arg(cut);
                for (int defaultLength : {-1, size}) {
                    // listedLength() must equal the three single steps taken together: -1 for a
                    // header that is not valid or not listed, otherwise its length, with the
                    // default passed on for a layout that stores none.
                    const int listed = reader->isValid() && reader->hasListedLength(lengths)
                        ? reader->headerLength(defaultLength)
                        : -1;
                    QVERIFY2(reader->listedLength(lengths, defaultLength) == listed,
                             qPrintable(where));
                }
                const Vtl15ImimPQAHeaderReader::BlockFields fields = reader->blockFields(kBase);
                QVERIFY2(fields.range == reader->timeRange(kBase), qPrintable(where));
                QVERIFY2(fields.averaging == reader->averagingPeriod(), qPrintable(where));
                QVERIFY2(fields.flags == reader->flags(), qPrintable(where));
                QVERIFY2(fields.hasAveragingCode == reader->hasAveragingCode(), qPrintable(where));
                // The block field is narrower than isClockAveraging(): codes for which isCode19()
                // or isCode20() holds are left out. Code 20 of layout 4 shows that the difference
                // matters, as averaging_data expects it to be clock averaging.
                QVERIFY2(fields.clockAveraging
                             == (reader->isClockAveraging() && !reader->isCode19()
                                 && !reader->isCode20()),
                         qPrintable(where));
            }
        }
    }
}

void TestPQAHeaderReader::layoutFields_data()
{
    QTest::addColumn<int>("readerVersion");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("fixed");
    QTest::addColumn<bool>("hasCode");

    // Layouts 2/3: length at 2, version at 4, flags at 5; layouts 4/5 the same places.
    QByteArray v3 = header(23, 3, 13, 15, 0, 0);
    // 0x0123 has two different bytes and does not equal the 23 bytes of the header, so a swapped
    // byte order or a reader that returns its fixed length would show up.
    qToLittleEndian(quint16(0x0123), v3.data() + 2);
    // 0x2C contains bit 5, and it is expected back as stored: only the first layout recomputes
    // that bit from the times.
    v3[5] = char(0x2C);
    QTest::newRow("v3") << 2 << v3 << 3 << 0x2C << 0x0123 << 5 << 23 << true;
    QByteArray v5 = header(24, 5, 18, 16, 0, 0);
    qToLittleEndian(quint16(400), v5.data() + 2);
    v5[5] = char(0x81);
    // Byte 6 is where layouts 2/3 keep their code. The value put here must not show up in any
    // field of layout 5, whose code is at byte 7.
    v5[6] = char(0x55);
    QTest::newRow("v5") << 5 << v5 << 5 << 0x81 << 400 << 5 << 24 << true;
    // The first layout has no length (the default stands), no version and no averaging code;
    // its flags are byte 18 (bit 5 recomputed: clear for a block of no time).
    QByteArray v0 = header(20, 0, 0, 10, 0xFFFFFFFFu, 0xFFFFFFFFu);
    // Bytes 4 and 5 are the version and flags of the later layouts. They are filled so that a
    // first-layout reader looking there would return 7 or 0x44 instead of 0 and 0x09.
    v0[4] = char(7);
    v0[5] = char(0x44);
    v0[18] = char(0x09);
    QTest::newRow("v0") << 0 << v0 << 0 << 0x09 << 77 << 2 << 20 << false;
}

void TestPQAHeaderReader::layoutFields()
{
    QFETCH(int, readerVersion);
    QFETCH(QByteArray, bytes);
    QFETCH(int, version);
    QFETCH(int, flags);
    QFETCH(int, length);
    QFETCH(int, generation);
    QFETCH(int, fixed);
    QFETCH(bool, hasCode);
    auto reader = readerFor(quint8(readerVersion));
    reader->setHeader(reinterpret_cast<const uchar*>(bytes.constData()), quint32(bytes.size()));
    QCOMPARE(int(reader->version()), version);
    QCOMPARE(int(reader->flags()), flags);
    // 77 differs from every length stored in the rows, so it can come back only where the layout
    // has no length field. The first layout's header does hold 20 at byte 2, which must be
    // ignored.
    QCOMPARE(reader->headerLength(77), length);
    QCOMPARE(reader->layoutGeneration(), generation);
    QCOMPARE(reader->fixedLength(), fixed);
    QCOMPARE(reader->hasAveragingCode(), hasCode);
}

// An end that lies before 1970 over the base is no time: the end is 0, and so is the start set
// 5 us before it.
void TestPQAHeaderReader::endBefore1970()
{
    // This base is 0 ns, so an end one minute earlier would be negative. An unsigned count cannot
    // hold that and would wrap to a time far in the future if it were not cut to 0.
    const Vtl15CmtDateTime base = Vtl15CmtDateTime::fromDate(1970, 1, 1);
    const QByteArray bytes = header(24, 4, 13, 16, 0xFFFFFFFFu, kBias - kUnitsPerMinute);
    Vtl15CmimPQAv4_5HeaderReader reader;
    reader.setHeader(reinterpret_cast<const uchar*>(bytes.constData()), quint32(bytes.size()));
    const Vtl15CmtDateTimeRange range = reader.timeRange(base);
    QCOMPARE(range.end().nanoseconds(), quint64(0));
    QCOMPARE(range.begin().nanoseconds(), quint64(0));
}

// The Q_OBJECT class is defined in this .cpp, so the generated moc code has to be included after
// it; without the include below, the test would not link.
VTL_TEST_MAIN_CORE(TestPQAHeaderReader)
#include "tst_vtl15imimpqaheaderreader.moc"
