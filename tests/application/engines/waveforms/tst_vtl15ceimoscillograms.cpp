// The oscillogram import's record parts: the periods a record carries become a part before it
// (bits by the nominal frequency) or join the previous record when it is the window that ends
// where the record starts; a record that cannot be split is reported and skipped while the rest
// is stored; the store's begin and its second-pass adds are checked.

#include "ArchiveEntryNames.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimOscillograms.h"
#include "Vtl15CeimRUVRecordHeader.h"
#include "Vtl15CmtDateTimeSpan.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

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
                  QStringList* reports)
        : Vtl15CeimOscillograms(archive, frequency,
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
    void carriedPeriodBits_data();
    void carriedPeriodBits();
    void partsKeepEachChannelsPeriods();
    void carriedPeriodsJoinThePreviousWindow();
    void import_data();
    void import();
};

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
        Vtl15CeimOscillograms::split(body(word, 36000000, 200), kDay, frequency);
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
        Vtl15CeimOscillograms::split(record, kDay, 0);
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
    // Its own eight periods per channel, then the two carried ones of each channel.
    QCOMPARE(data.size(), 12 + 8 + 2 * 8 * 256 + 2 * 2 * 256);
    QCOMPARE(data.right(256), QByteArray(256, 17));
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

    const QByteArray a = body(0x03FC, 36000000, 200);
    const QByteArray b = body(0x03FC, 36001000, 200);
    const QByteArray damaged = body(0x83FC, 36000500, 200);
    QTest::newRow("all stored") << QVector<QByteArray>{a, b} << false << false << Status_Ok << 2
                                << QStringList();
    QTest::newRow("damaged split skipped")
        << QVector<QByteArray>{a, damaged, b} << false << false << Status_Ok << 2
        << QStringList{"RUV " + QString::number(damaged.size()),
                       "RUV " + QString::number(damaged.size())};
    QTest::newRow("nothing to import")
        << QVector<QByteArray>{} << false << false << Status_Ok << -1 << QStringList();
    QTest::newRow("store not begun")
        << QVector<QByteArray>{a} << true << false << Status_AlreadyExists << -1 << QStringList();
    QTest::newRow("second-pass add refused")
        << QVector<QByteArray>{a} << false << true << Status_OperationError << -1 << QStringList();
}

void TestOscillograms::import()
{
    QFETCH(QVector<QByteArray>, records);
    QFETCH(bool, dataEntryTaken);
    QFETCH(bool, secondPassExtra);
    QFETCH(Status, status);
    QFETCH(int, stored);
    QFETCH(QStringList, reports);

    QTemporaryDir dir;
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1), Status_Ok);
    if (dataEntryTaken)
        QCOMPARE(archive.addEntry(oscillogramDataEntryName(), 4, false), Status_Ok);
    QStringList reported;
    ListedRecords reader(&archive, 0, records, &reported);
    if (secondPassExtra)
        reader.m_secondPassExtra = {body(0x03FC, 36002000, 200)};
    qint64 size = 0;
    for (const QByteArray& record : records)
        size += record.size();

    QCOMPARE(statusToString(reader.import(quint64(size))), statusToString(status));
    QCOMPARE(reported, reports);
    if (stored < 0) {
        QVERIFY(status != Status_Ok || !archive.entryNames().contains(oscillogramIndexEntryName()));
        return;
    }
    QCOMPARE(archive.readEntry(oscillogramIndexEntryName()).size(), 16 * stored);
    QVERIFY(archive.entryNames().contains(oscillogramB1EntryName()));
}

QTEST_GUILESS_MAIN(TestOscillograms)
#include "tst_vtl15ceimoscillograms.moc"
