// The RAM-sorting reader over several row readers: union of their time stamps with the shared
// times of unflagged sources kept once (by the first source) and those of flagged sources kept
// per source, the current source of each row, positioning at the ends, and the shared cache that
// builds each list once.

#include "RamSortingDateTimeReader.h"
#include "Vtl15CmtDateTimeRange.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

// A row reader over a list of times (nanoseconds), counting how often it is opened.
class ListRowReader final : public Vtl15IestRowReader
{
public:
    ListRowReader(QVector<quint64> times, quint64 spanNs, quint8 flag)
        : Vtl15IestRowReader(Vtl15CmtDateTimeSpan(spanNs), flag)
        , m_times(std::move(times))
    {
    }

    int opened = 0;

    qint64 storedSize() const override { return m_open ? m_times.size() * 10 : 0; }
    Status open() override
    {
        ++opened;
        m_open = true;
        return Status_Ok;
    }
    Status close() override
    {
        m_open = false;
        return Status_Ok;
    }
    Vtl15CmtDateTime seekAtOrAfter(Vtl15CmtDateTime) override { return Vtl15CmtDateTime(); }
    Vtl15CmtDateTime seekAfter(Vtl15CmtDateTime) override { return Vtl15CmtDateTime(); }
    Vtl15CmtDateTime seekExact(Vtl15CmtDateTime) override { return Vtl15CmtDateTime(); }
    Vtl15CmtDateTime seekIndex(quint32 index) override
    {
        m_index = int(index);
        return current();
    }
    Vtl15CmtDateTime previous() override { return Vtl15CmtDateTime(); }
    Vtl15CmtDateTime next() override { return advance(); }
    Vtl15CmtDateTime advance() override
    {
        ++m_index;
        return current();
    }
    qint64 currentIndex() const override { return m_index; }
    Vtl15CmtDateTime current() const override
    {
        return m_open && m_index < m_times.size() ? Vtl15CmtDateTime(m_times.at(m_index))
                                                  : Vtl15CmtDateTime();
    }
    Vtl15CmtDateTimeSpan currentSpan() const override { return span(); }
    qint64 countInRange(const Vtl15CmtDateTimeRange&) const override
    {
        return m_open ? m_times.size() : 0;
    }

private:
    QVector<quint64> m_times;
    bool m_open = false;
    int m_index = 0;
};

QVector<quint64> timesOf(const RamSortingDateTimeReader& reader)
{
    QVector<quint64> times;
    auto& walker = const_cast<RamSortingDateTimeReader&>(reader);
    for (Vtl15CmtDateTime t = walker.seekIndex(0); t.isValid(); t = walker.next())
        times.append(t.nanoseconds());
    return times;
}

} // namespace

class TstRamSortingDateTimeReader : public QObject
{
    Q_OBJECT

private slots:
    void unflaggedSourcesShareEqualTimes();
    void flaggedSourceKeepsEveryTime();
    void positioning();
    void cacheBuildsEachListOnce();
    void emptySources();
};

void TstRamSortingDateTimeReader::unflaggedSourcesShareEqualTimes()
{
    ListRowReader a({10, 20, 30}, 1000, 0);
    ListRowReader b({10, 20, 30, 40}, 2000, 0);
    ListRowReader c({15, 30}, 3000, 0);
    RamSortingDateTimeReader reader({&a, &b, &c}, QSharedPointer<RamSortingCache>::create());
    QCOMPARE(timesOf(reader), QVector<quint64>({10, 15, 20, 30, 40}));
    // Equal times belong to the source with the lowest identifier (the first registered).
    QCOMPARE(reader.seekExact(Vtl15CmtDateTime(30)).nanoseconds(), quint64(30));
    QCOMPARE(reader.currentSource(), &a);
    QCOMPARE(reader.storedSize(), qint64(0)); // the sources are closed again after loading
    reader.seekExact(Vtl15CmtDateTime(15));
    QCOMPARE(reader.currentSource(), &c);
    QCOMPARE(reader.currentSpan().nanoseconds(), quint64(3000));
    reader.seekExact(Vtl15CmtDateTime(40));
    QCOMPARE(reader.currentSource(), &b);
    QCOMPARE(reader.countInRange(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(15), Vtl15CmtDateTime(30))),
             qint64(3));
    QCOMPARE(reader.className(), QString("RamSortingDateTimeReader"));
}

void TstRamSortingDateTimeReader::flaggedSourceKeepsEveryTime()
{
    ListRowReader a({10, 20, 30}, 1000, 0);
    ListRowReader flagged({10, 20, 30}, 2000, 1);
    RamSortingDateTimeReader reader({&a, &flagged}, QSharedPointer<RamSortingCache>::create());
    QCOMPARE(timesOf(reader), QVector<quint64>({10, 10, 20, 20, 30, 30}));
    reader.seekIndex(0);
    QCOMPARE(reader.currentSource(), &a);
    reader.seekIndex(1);
    QCOMPARE(reader.currentSource(), &flagged);
    QCOMPARE(reader.rowFlag(), quint8(1));
}

void TstRamSortingDateTimeReader::positioning()
{
    ListRowReader a({10, 20, 30}, 1000, 0);
    RamSortingDateTimeReader reader({&a}, QSharedPointer<RamSortingCache>::create());
    QCOMPARE(reader.count(), qint64(3));
    // Before the first positioning: no source.
    QCOMPARE(reader.storedSize(), qint64(0));
    QCOMPARE(reader.rowFlag(), quint8(0));
    QCOMPARE(reader.currentSpan().nanoseconds(), quint64(0));

    QCOMPARE(reader.seekAtOrAfter(Vtl15CmtDateTime(15)).nanoseconds(), quint64(20));
    QCOMPARE(reader.currentIndex(), qint64(1));
    // Past the last time: the last time, and the position stays.
    QCOMPARE(reader.seekAtOrAfter(Vtl15CmtDateTime(31)).nanoseconds(), quint64(30));
    QCOMPARE(reader.currentIndex(), qint64(1));
    QCOMPARE(reader.seekAfter(Vtl15CmtDateTime(20)).nanoseconds(), quint64(30));
    QCOMPARE(reader.currentIndex(), qint64(2));
    QVERIFY(!reader.seekExact(Vtl15CmtDateTime(25)).isValid());
    QCOMPARE(reader.currentIndex(), qint64(2));
    QVERIFY(!reader.seekIndex(3).isValid());
    QVERIFY(!reader.next().isValid());
    QCOMPARE(reader.previous().nanoseconds(), quint64(20));
    QCOMPARE(reader.previous().nanoseconds(), quint64(10));
    QVERIFY(!reader.previous().isValid());
    QCOMPARE(reader.current().nanoseconds(), quint64(10));

    // Both ends of a range count; a range of one instant holds the row at it.
    const auto inRange = [&reader](quint64 begin, quint64 end) {
        return reader.countInRange(
            Vtl15CmtDateTimeRange(Vtl15CmtDateTime(begin), Vtl15CmtDateTime(end)));
    };
    QCOMPARE(inRange(10, 30), qint64(3));
    QCOMPARE(inRange(20, 20), qint64(1));
    QCOMPARE(inRange(0, 9), qint64(0));
    QCOMPARE(inRange(31, 40), qint64(0));
}

void TstRamSortingDateTimeReader::cacheBuildsEachListOnce()
{
    ListRowReader a({10, 20}, 1000, 0);
    ListRowReader b({15, 20}, 2000, 0);
    const auto cache = QSharedPointer<RamSortingCache>::create();
    int builds = 0;
    const auto counting = [&builds] { ++builds; };
    {
        RamSortingDateTimeReader first({&a, &b}, cache, counting);
        QCOMPARE(timesOf(first), QVector<quint64>({10, 15, 20}));
    }
    RamSortingDateTimeReader second({&a, &b}, cache, counting);
    QCOMPARE(builds, 1);
    QCOMPARE(a.opened, 1);
    QCOMPARE(timesOf(second), QVector<quint64>({10, 15, 20}));

    // Another order is another combination; the time stamps are not read again, and a shared
    // time still goes to the source with the lower identifier.
    RamSortingDateTimeReader reversed({&b, &a}, cache, counting);
    QCOMPARE(builds, 2);
    QCOMPARE(a.opened, 1);
    QCOMPARE(b.opened, 1);
    reversed.seekExact(Vtl15CmtDateTime(20));
    QCOMPARE(reversed.currentSource(), &a);

    // A source with the key of a registered one shares its identifier and stands for it.
    ListRowReader twin({10, 20}, 1000, 0);
    RamSortingDateTimeReader shared({&twin}, cache, counting);
    QCOMPARE(twin.opened, 0);
    shared.seekIndex(0);
    QCOMPARE(shared.currentSource(), &twin);
}

void TstRamSortingDateTimeReader::emptySources()
{
    ListRowReader a({10, 20}, 1000, 0);
    ListRowReader empty({}, 2000, 0);
    RamSortingDateTimeReader reader({&a, &empty}, QSharedPointer<RamSortingCache>::create());
    QCOMPARE(timesOf(reader), QVector<quint64>({10, 20}));

    RamSortingDateTimeReader none({}, QSharedPointer<RamSortingCache>::create());
    QCOMPARE(none.count(), qint64(0));
    QVERIFY(!none.seekIndex(0).isValid());
    QVERIFY(!none.seekExact(Vtl15CmtDateTime(10)).isValid());
    QVERIFY(!none.seekAtOrAfter(Vtl15CmtDateTime(10)).isValid());
    QVERIFY(!none.next().isValid());
    QVERIFY(!none.previous().isValid());
    QVERIFY(!none.current().isValid());
}

VTL_TEST_MAIN_CORE(TstRamSortingDateTimeReader)
#include "tst_ramsortingdatetimereader.moc"
