// The oscillogram import's record parts: the periods a record carries become a part before it
// (bits by the nominal frequency) or join the previous record when it is the window that ends
// where the record starts, each channel keeping its own run; a record that cannot be split is
// reported and skipped while the rest is stored; the store's begin and its second-pass adds are
// checked. Records of every size the analyzer types record (205/204 and 171/170 samples a
// period, 256 for the R26 family) are imported and read back sample by sample.

#include "ArchiveEntryNames.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimOscillograms.h"
#include "Vtl15CeimRUVRecordHeader.h"
#include "Vtl15CestOscillogramsReaderW2.h"
#include "Vtl15CmtDateTimeSpan.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cstring>

using namespace Vtl15;

namespace {

constexpr quint32 kBias = 0x80000000u;
constexpr quint32 kTicksPerMs = 10;
const Vtl15CmtDateTime kDay = Vtl15CmtDateTime::fromDate(2026, 3, 2);

// A body of two channels (1 V scales); period p of channel c holds the byte 16 c + p.
QByteArray body(quint16 word, quint32 startMs, quint32 lengthMs, quint8 mask = 0x03)
{
    QByteArray bytes(12, '\0');
    auto* at = reinterpret_cast<uchar*>(bytes.data());
    at[1] = mask;
    qToLittleEndian<quint16>(word, at + 2);
    qToLittleEndian<quint32>(kBias + startMs * kTicksPerMs, at + 4);
    qToLittleEndian<quint32>(kBias + (startMs + lengthMs) * kTicksPerMs, at + 8);
    const int channels = qPopulationCount(mask);
    for (int c = 0; c < channels; ++c)
        bytes += QByteArray::fromHex("0000803f");
    const int periods = qPopulationCount(quint16(word & 0xFFFC));
    for (int c = 0; c < channels; ++c) {
        for (int p = 0; p < periods; ++p)
            bytes += QByteArray(256, char(16 * c + p));
    }
    return bytes;
}

// The sample counts of the R26 family (256 a period), which body() writes.
WaveformLayout r26Sizes()
{
    WaveformLayout sizes;
    oscillogramRecordLayout(2, 0, sizes);
    return sizes;
}

// Sample j of period p of channel c in window w: differs between channels, periods, windows
// and neighbouring samples.
char sampleByte(int w, int c, int p, int j)
{
    return char((w * 53 + c * 31 + p * 7 + j) % 120 - 60);
}

constexpr quint8 kThreeChannels = 0x15; // voltage L1N, L3N and current L1: slots 0, 2, 4
const float kScales[] = {0.5f, 1.0f, 2.0f};

// The body of window w (200 ms from 10:00 + w x 200 ms) in the sample counts of the analyzer's
// layout: per channel the periods the word carries (bit 15 the last but one period of window
// w - 1, bit 14 its last), then the window's own periods in period order.
QByteArray sizedBody(const WaveformLayout& sizes, int w, quint16 word)
{
    QByteArray bytes(12, '\0');
    auto* at = reinterpret_cast<uchar*>(bytes.data());
    at[1] = kThreeChannels;
    qToLittleEndian<quint16>(word, at + 2);
    const quint32 startMs = 36000000 + 200 * quint32(w);
    qToLittleEndian<quint32>(kBias + startMs * kTicksPerMs, at + 4);
    qToLittleEndian<quint32>(kBias + (startMs + 200) * kTicksPerMs, at + 8);
    for (float scale : kScales) {
        uchar f[4];
        quint32 bits = 0;
        std::memcpy(&bits, &scale, 4);
        qToLittleEndian<quint32>(bits, f);
        bytes.append(reinterpret_cast<const char*>(f), 4);
    }
    const int periods = sizes.periodsPerWindow;
    QVector<int> carried;
    if (word & 0x8000)
        carried.append(periods - 2);
    if (word & 0x4000)
        carried.append(periods - 1);
    for (int c = 0; c < 3; ++c) {
        for (int p : carried) {
            for (quint64 j = 0; j < samplesOf(sizes, p); ++j)
                bytes += sampleByte(w - 1, c, p, int(j));
        }
        for (int p = 0; p < periods; ++p) {
            if (!((word >> (13 - p)) & 1))
                continue;
            for (quint64 j = 0; j < samplesOf(sizes, p); ++j)
                bytes += sampleByte(w, c, p, int(j));
        }
    }
    return bytes;
}

quint16 wordOf(const QByteArray& part)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(part.constData()) + 2);
}

quint32 tickAt(const QByteArray& part, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(part.constData()) + at);
}

// Hands out a fixed list of records; the second pass may hand out more.
class ListedRecords final : public Vtl15CeimOscillograms
{
public:
    ListedRecords(Vtl15CeaArchiverTRVAR20* archive, quint8 frequency, QVector<QByteArray> records,
                  QStringList* reports, quint8 analyzer = 2)
        : Vtl15CeimOscillograms(archive, analyzer, frequency,
                                [reports](const QString& text, quint64 bytes) {
                                    if (reports)
                                        reports->append(text + ' ' + QString::number(bytes));
                                })
        , m_records(std::move(records))
    {
    }

    Status readRecord(QByteArray& data, Vtl15CmtDateTime& day) override
    {
        if (m_next >= m_records.size())
            return Status_EndOfFile;
        data = m_records.at(m_next++);
        day = kDay;
        return Status_Ok;
    }
    void rewind() override
    {
        m_next = 0;
        m_records += m_secondPassExtra;
    }

    QVector<QByteArray> m_secondPassExtra;

protected:
    QString reportText() const override { return QStringLiteral("RUV"); }

private:
    QVector<QByteArray> m_records;
    int m_next = 0;
};

} // namespace

class TestOscillograms : public QObject
{
    Q_OBJECT

private slots:
    void recordTimes_data();
    void recordTimes();
    void carriedPeriodBits_data();
    void carriedPeriodBits();
    void partsKeepEachChannelsPeriods();
    void carriedPeriodsJoinThePreviousWindow();
    void import_data();
    void import();
    void everyRecordSizeReadsBack_data();
    void everyRecordSizeReadsBack();
};

// Time fields count 100 us from the file's day, offset by 2^31: fields below the offset lie
// before the day, and a time before 1970 is no time.
void TestOscillograms::recordTimes_data()
{
    QTest::addColumn<quint64>("dayNs");
    QTest::addColumn<quint32>("tick");
    QTest::addColumn<quint64>("expectedNs");
    const quint64 day = kDay.nanoseconds();
    QTest::newRow("the offset is the day's start") << day << kBias << day;
    QTest::newRow("ten ticks are one millisecond") << day << kBias + 10 << day + 1000000;
    QTest::newRow("one tick below the offset") << day << kBias - 1 << day - 100000;
    QTest::newRow("field 0") << day << quint32(0) << day - 214748364800000ull;
    QTest::newRow("largest present field")
        << day << quint32(0xFFFFFFFE) << day + 214748364600000ull;
    QTest::newRow("before 1970") << quint64(0) << kBias - 1 << quint64(0);
    QTest::newRow("at 1970") << quint64(0) << kBias << quint64(0);
    QTest::newRow("one tick after 1970") << quint64(0) << kBias + 1 << quint64(100000);
}

void TestOscillograms::recordTimes()
{
    QFETCH(quint64, dayNs);
    QFETCH(quint32, tick);
    QFETCH(quint64, expectedNs);
    QCOMPARE(Vtl15CeimOscillograms::tickTime(Vtl15CmtDateTime(dayNs), tick).nanoseconds(),
             expectedNs);
}

void TestOscillograms::carriedPeriodBits_data()
{
    QTest::addColumn<quint16>("word");
    QTest::addColumn<quint8>("frequency");
    QTest::addColumn<int>("parts");
    QTest::addColumn<quint16>("firstWord");

    QTest::newRow("no carried period") << quint16(0x3FFD) << quint8(0) << 1 << quint16(0x3FFD);
    QTest::newRow("60 Hz, one carried") << quint16(0x4FFD) << quint8(1) << 2 << quint16(0x05);
    QTest::newRow("60 Hz, two carried") << quint16(0xCFFC) << quint8(1) << 2 << quint16(0x0C);
    QTest::newRow("50 Hz, one carried") << quint16(0x7FC1) << quint8(0) << 2 << quint16(0x11);
    QTest::newRow("50 Hz, two carried") << quint16(0xFFC0) << quint8(0) << 2 << quint16(0x30);
    QTest::newRow("DC as 50 Hz") << quint16(0xFFC0) << quint8(2) << 2 << quint16(0x30);
    QTest::newRow("unknown frequency") << quint16(0x4FFC) << quint8(3) << 0 << quint16(0);
    QTest::newRow("second without first") << quint16(0x8FFC) << quint8(0) << 0 << quint16(0);
}

void TestOscillograms::carriedPeriodBits()
{
    QFETCH(quint16, word);
    QFETCH(quint8, frequency);
    QFETCH(int, parts);
    QFETCH(quint16, firstWord);

    const QVector<Vtl15CeimOscillograms::Part> split =
        Vtl15CeimOscillograms::split(body(word, 36000000, 200), kDay, frequency, r26Sizes());
    QCOMPARE(split.size(), parts);
    if (parts == 0)
        return;
    QCOMPARE(wordOf(split.first().first), firstWord);
    if (parts == 2)
        QCOMPARE(wordOf(split.last().first), quint16(word & 0x3FFF));
    for (const Vtl15CeimOscillograms::Part& part : split) {
        const Vtl15CeimRUVRecordHeader header(
            reinterpret_cast<const uchar*>(part.first.constData()));
        QCOMPARE(part.first.size(),
                 int(12 + 4 * header.channelCount()
                     + header.channelCount() * 256
                         * (header.regularPeriodCount() + header.precedingPeriodCount())));
    }
}

void TestOscillograms::partsKeepEachChannelsPeriods()
{
    // 00:00:00.100 for 200 ms: the carried part starts 200 ms earlier, on the day before.
    const QByteArray record = body(0xC03C, 100, 200);
    const QVector<Vtl15CeimOscillograms::Part> split =
        Vtl15CeimOscillograms::split(record, kDay, 0, r26Sizes());
    QCOMPARE(split.size(), 2);
    const QByteArray& carried = split.at(0).first;
    const QByteArray& own = split.at(1).first;
    QCOMPARE(split.at(0).second, kDay - Vtl15CmtDateTimeSpan::fromDays(1));
    QCOMPARE(split.at(1).second, kDay);
    QCOMPARE(tickAt(carried, 4), kBias + (86400000u - 100) * kTicksPerMs);
    QCOMPARE(tickAt(carried, 8), tickAt(record, 4));
    QCOMPARE(tickAt(own, 4), tickAt(record, 4));
    QCOMPARE(tickAt(own, 8), tickAt(record, 8));
    // Channel 0 carries periods 0 and 1, then owns 2 to 5; channel 1 likewise.
    const int head = 12 + 8;
    QCOMPARE(carried.size(), head + 2 * 2 * 256);
    QCOMPARE(carried.mid(head, 512), QByteArray(256, 0) + QByteArray(256, 1));
    QCOMPARE(carried.mid(head + 512, 512), QByteArray(256, 16) + QByteArray(256, 17));
    QCOMPARE(own.size(), head + 2 * 4 * 256);
    QCOMPARE(own.mid(head, 256), QByteArray(256, 2));
    QCOMPARE(own.mid(head + 4 * 256, 256), QByteArray(256, 18));
}

void TestOscillograms::carriedPeriodsJoinThePreviousWindow()
{
    // The second record starts where the first ends and carries periods 8 and 9 of that window
    // (bits 5 and 4); the first holds periods 0 to 7 (bits 13 to 6).
    const QByteArray first = body(0xFFC0, 36000000, 200);
    const QByteArray second = body(0xFFC0, 36000200, 200);
    ListedRecords reader(nullptr, 0, {first, second}, nullptr);
    QByteArray data;
    Vtl15CmtDateTime day;
    QCOMPARE(reader.nextRecord(data, day), Status_Ok);
    QCOMPARE(wordOf(data), quint16(0x30));
    QCOMPARE(tickAt(data, 8), tickAt(first, 4));
    QCOMPARE(reader.nextRecord(data, day), Status_Ok);
    QCOMPARE(wordOf(data), quint16(0x3FF0));
    QCOMPARE(tickAt(data, 8), tickAt(first, 8));
    // Each channel's run: its own eight periods, then that channel's two carried ones, so that
    // the second channel's run starts where the reader looks for it.
    QCOMPARE(data.size(), 12 + 8 + 2 * 10 * 256);
    for (int c = 0; c < 2; ++c) {
        QByteArray run;
        for (int p = 2; p < 10; ++p)
            run += QByteArray(256, char(16 * c + p));
        run += QByteArray(256, char(16 * c)) + QByteArray(256, char(16 * c + 1));
        QCOMPARE(data.mid(12 + 8 + c * 10 * 256, 10 * 256), run);
    }
    QCOMPARE(reader.nextRecord(data, day), Status_Ok);
    QCOMPARE(tickAt(data, 4), tickAt(second, 4));
    QCOMPARE(wordOf(data), quint16(0x3FC0));
    QCOMPARE(reader.nextRecord(data, day), Status_EndOfFile);
}

void TestOscillograms::import_data()
{
    QTest::addColumn<QVector<QByteArray>>("records");
    QTest::addColumn<bool>("dataEntryTaken");
    QTest::addColumn<bool>("secondPassExtra");
    QTest::addColumn<Status>("status");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<quint8>("analyzer");

    const QByteArray a = body(0x03FC, 36000000, 200);
    const QByteArray b = body(0x03FC, 36001000, 200);
    const QByteArray damaged = body(0x83FC, 36000500, 200);
    const quint8 r26 = 2;
    QTest::newRow("all stored") << QVector<QByteArray>{a, b} << false << false << Status_Ok << 2
                                << QStringList() << r26;
    QTest::newRow("damaged split skipped")
        << QVector<QByteArray>{a, damaged, b} << false << false << Status_Ok << 2
        << QStringList{"RUV " + QString::number(damaged.size()),
                       "RUV " + QString::number(damaged.size())}
        << r26;
    QTest::newRow("nothing to import")
        << QVector<QByteArray>{} << false << false << Status_Ok << -1 << QStringList() << r26;
    QTest::newRow("store not begun") << QVector<QByteArray>{a} << true << false
                                     << Status_AlreadyExists << -1 << QStringList() << r26;
    QTest::newRow("second-pass add refused") << QVector<QByteArray>{a} << false << true
                                             << Status_OperationError << -1 << QStringList() << r26;
    // An R35 records 205 or 204 samples a period: a record of 256 a period cannot be cut into
    // its channels, and is skipped in both passes.
    WaveformLayout r35;
    oscillogramRecordLayout(5, 0, r35);
    const QByteArray sized = sizedBody(r35, 5, 0x3FF1);
    QTest::newRow("record of another analyzer's size")
        << QVector<QByteArray>{a, sized} << false << false << Status_Ok << 1
        << QStringList{"RUV " + QString::number(a.size()), "RUV " + QString::number(a.size())}
        << quint8(5);
    QTest::newRow("analyzer type without a layout: nothing stored")
        << QVector<QByteArray>{a} << false << false << Status_Ok << -1 << QStringList()
        << quint8(7);
}

void TestOscillograms::import()
{
    QFETCH(QVector<QByteArray>, records);
    QFETCH(bool, dataEntryTaken);
    QFETCH(bool, secondPassExtra);
    QFETCH(Status, status);
    QFETCH(int, stored);
    QFETCH(QStringList, reports);
    QFETCH(quint8, analyzer);

    QTemporaryDir dir;
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1), Status_Ok);
    if (dataEntryTaken)
        QCOMPARE(archive.addEntry(oscillogramDataEntryName(), 4, false), Status_Ok);
    QStringList reported;
    if (analyzer == 7) {
        QTest::ignoreMessage(QtWarningMsg, "Unknown analyzer type!");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^No oscillogram layout for the recording's"));
    }
    ListedRecords reader(&archive, 0, records, &reported, analyzer);
    if (secondPassExtra)
        reader.m_secondPassExtra = {body(0x03FC, 36002000, 200)};
    qint64 size = 0;
    for (const QByteArray& record : records)
        size += record.size();

    QCOMPARE(statusToString(reader.import(quint64(size))), statusToString(status));
    QCOMPARE(reported, reports);
    if (stored < 0) {
        QVERIFY(status != Status_Ok || !archive.entryNames().contains(oscillogramIndexEntryName()));
        QVERIFY(status != Status_Ok || !archive.entryNames().contains(oscillogramDataEntryName()));
        return;
    }
    QCOMPARE(archive.readEntry(oscillogramIndexEntryName()).size(), 16 * stored);
    QVERIFY(archive.entryNames().contains(oscillogramB1EntryName()));
}

void TestOscillograms::everyRecordSizeReadsBack_data()
{
    QTest::addColumn<quint8>("analyzer");
    QTest::addColumn<quint8>("frequency");

    QTest::newRow("R18, 50 Hz: 205/204 x 10") << quint8(0) << quint8(0);
    QTest::newRow("R18, 60 Hz: 171/170 x 12") << quint8(0) << quint8(1);
    QTest::newRow("R18, DC: as 50 Hz") << quint8(0) << quint8(2);
    QTest::newRow("R26, 50 Hz: 256 x 10") << quint8(2) << quint8(0);
    QTest::newRow("R26, 60 Hz: 256 x 12") << quint8(2) << quint8(1);
    QTest::newRow("R35, 50 Hz") << quint8(5) << quint8(0);
    QTest::newRow("R82, 60 Hz") << quint8(13) << quint8(1);
    QTest::newRow("JMV-R91, DC") << quint8(17) << quint8(2);
}

void TestOscillograms::everyRecordSizeReadsBack()
{
    QFETCH(quint8, analyzer);
    QFETCH(quint8, frequency);

    // The periods of a window as the reader takes them ("DC" as "50Hz").
    WaveformLayout sizes;
    QCOMPARE(oscillogramLayout(analyzer, frequency == 2 ? 0 : frequency, 0, 0, sizes), Status_Ok);
    const int periods = sizes.periodsPerWindow;
    const quint16 window = periods == 12 ? 0x3FFC : 0x3FF0;
    const quint16 lastTwo = periods == 12 ? 0x000C : 0x0030;
    // Window 0 without its last two periods, window 1 carrying them and holding all of its own,
    // window 3 (after a gap) without period 3.
    const QVector<QByteArray> records{sizedBody(sizes, 0, quint16((window & ~lastTwo) | 1)),
                                      sizedBody(sizes, 1, quint16(0xC000 | window | 1)),
                                      sizedBody(sizes, 3, quint16((window & ~0x0400) | 1))};
    QTemporaryDir dir;
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1), Status_Ok);
    QStringList reported;
    ListedRecords importer(&archive, frequency, records, &reported, analyzer);
    quint64 size = 0;
    for (const QByteArray& record : records)
        size += quint64(record.size());
    QCOMPARE(statusToString(importer.import(size)), statusToString(Status_Ok));
    QCOMPARE(reported, QStringList());
    QCOMPARE(archive.readEntry(oscillogramIndexEntryName()).size(), 3 * 16);

    // Every stored period of every channel reads back with its scale, window 0 with the periods
    // window 1 carried.
    const QVector<Vtl15CmgValueType> channels{
        Vtl15CmgValueType(0, 0, 252), Vtl15CmgValueType(0, 2, 252), Vtl15CmgValueType(1, 0, 252)};
    Vtl15CestOscillogramsReaderW2 reader(archive, sizes, channels, {});
    QCOMPARE(reader.open(), Status_Ok);
    const int windows[] = {0, 1, 3};
    for (quint64 r = 0; r < 3; ++r) {
        const int w = windows[r];
        for (int c = 0; c < 3; ++c) {
            for (int p = 0; p < periods; ++p) {
                const Vtl15SmgrDots dots = reader.samples(channels[c], {{r, quint8(p)}}, false);
                if (w == 3 && p == 3) {
                    QVERIFY(dots.isEmpty());
                    continue;
                }
                QCOMPARE(quint64(dots.size()), samplesOf(sizes, p));
                for (int j = 0; j < dots.size(); ++j)
                    QCOMPARE(dots[j].y, double(kScales[c]) * double(sampleByte(w, c, p, j)));
            }
        }
        // The last sample of a window lies on its end.
        const Vtl15SmgrDots last = reader.samples(channels[0], {{r, quint8(periods - 1)}}, false);
        QCOMPARE(last.last().x,
                 qint64((kDay + Vtl15CmtDateTimeSpan::fromMilliseconds(quint64(36000200 + 200 * w)))
                            .nanoseconds()));
    }
}

QTEST_GUILESS_MAIN(TestOscillograms)
#include "tst_vtl15ceimoscillograms.moc"
