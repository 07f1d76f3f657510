// The tally row over explicit rows of fixed spans: the cycle pattern, counts by inclusion and
// exclusion, positions walked in time order, the half-hour start of ten- and fifteen-minute
// rows, and the refusals past the end.

#include "StoredRows.h"
#include "Vtl15CestExplicitDateTimeRow.h"
#include "Vtl15CestTallyDateTimeRow.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

// Spans are given in nanoseconds, while stored keys and record spans count ticks. 600000 ticks
// make a minute, so one tick is 100 microseconds, and the two units meet only through the factor
// 100000.
constexpr quint64 kMinuteNs = 60ull * 1000000000ull;
constexpr quint64 kTicksPerMinute = 600000;
// 2026-01-01 00:00 UTC in index ticks.
constexpr quint64 kFirstTick = 1767225600ull * 10000;

Vtl15CmtDateTime minute(quint64 n)
{
    // Goes from ticks to nanoseconds, the reverse of the division in walk(). minute(5) lies
    // 3000000 ticks, or 300 seconds, after the first tick.
    return Vtl15CmtDateTime((kFirstTick + n * kTicksPerMinute) * 100000);
}

// Explicit rows of the given span ending at the minutes given.
std::unique_ptr<Vtl15CestExplicitDateTimeRow> rows(const VtlTest::StoredRows& stored,
                                                   const QString& name, quint64 spanMinutes,
                                                   const QVector<quint64>& minutes)
{
    QVector<quint64> keys;
    QByteArray data;
    // Key and record are appended in the same pass, so both sequences keep the same length and
    // order. The span goes into the record in ticks: 5 minutes become 3000000, which fits 32 bits
    // easily. The single zero value is mere payload, since the tests look only at times.
    for (quint64 m : minutes) {
        keys.append(kFirstTick + m * kTicksPerMinute);
        data += VtlTest::StoredRows::record(quint32(spanMinutes * kTicksPerMinute),
                                            VtlTest::StoredRows::int16s({0}));
    }
    // The name prefix keeps the index and data of two rows apart when a test stores both in one
    // folder.
    return std::make_unique<Vtl15CestExplicitDateTimeRow>(
        stored.index(name + "B", keys), stored.entry(name + "D", data),
        Vtl15CmtDateTimeSpan(spanMinutes * kMinuteNs), 0);
}

QVector<quint64> every(quint64 step, quint64 first, quint64 last)
{
    QVector<quint64> minutes;
    // The last minute is included when the step lands on it: every(15, 15, 60) gives 15, 30, 45,
    // 60. A step of zero would never end.
    for (quint64 m = first; m <= last; m += step)
        minutes.append(m);
    return minutes;
}

QVector<quint64> walk(Vtl15CestTallyDateTimeRow& tally)
{
    QVector<quint64> minutes;
    // Ends at the first invalid time. The step that fails leaves the tally on its last row, which
    // the index check after the walk relies on.
    for (Vtl15CmtDateTime t = tally.seekIndex(0); t.isValid(); t = tally.next())
        minutes.append((t.nanoseconds() / 100000 - kFirstTick) / kTicksPerMinute);
    return minutes;
}

} // namespace

class TestTallyDateTimeRow : public QObject
{
    Q_OBJECT

private slots:
    void fiveAndFifteenMinutes();
    void tenAndFifteenMinutes_data();
    void tenAndFifteenMinutes();
    void emptyAndEnds();
};

void TestTallyDateTimeRow::fiveAndFifteenMinutes()
{
    QTemporaryDir folder;
    const VtlTest::StoredRows stored(folder.path());
    auto five = rows(stored, "five", 5, every(5, 5, 60));
    auto fifteen = rows(stored, "fifteen", 15, every(15, 15, 60));
    // The tally gets plain pointers while the unique pointers keep ownership, so the rows are
    // declared first and outlive it.
    Vtl15CestTallyDateTimeRow tally(Vtl15CmtDateTimeSpan(5 * kMinuteNs),
                                    {fifteen.get(), five.get()});
    // A 15-minute cycle has ends at 5, 10 and 15. The fifteen-minute end coincides with a
    // five-minute one and counts once, hence 3 entries, and four cycles up to minute 60 give 12
    // rows.
    QCOMPARE(tally.cycleEntries(), 3);
    QCOMPARE(tally.totalRows(), qint64(12));
    QCOMPARE(tally.open(), Status_Ok);
    // No row ends at minute 0, so the count reaches 12 only if the row at the closing minute 60 is
    // included.
    QCOMPARE(tally.countInRange(Vtl15CmtDateTimeRange(minute(0), minute(60))), qint64(12));
    QCOMPARE(walk(tally), every(5, 5, 60));
    QCOMPARE(tally.currentIndex(), qint64(11));
    QCOMPARE(tally.previous(), minute(55));
    QCOMPARE(tally.seekExact(minute(30)), minute(30));
    // Indexes start at zero: the ends 5, 10, 15, 20, 25, 30 put minute 30 at index 5.
    QCOMPARE(tally.currentIndex(), qint64(5));
    QVERIFY(!tally.seekExact(minute(31)).isValid());
}

void TestTallyDateTimeRow::tenAndFifteenMinutes_data()
{
    QTest::addColumn<quint64>("first");
    QTest::addColumn<QVector<quint64>>("expected");
    // From the top of the hour: the cycle starts at the ten-minute entry.
    QTest::newRow("from minute 0")
        << quint64(0) << QVector<quint64>{10, 15, 20, 30, 40, 45, 50, 60};
    // Both rows begin on the half hour: the cycle starts at the entry both rows share.
    QTest::newRow("from the half hour")
        << quint64(30) << QVector<quint64>{30, 40, 45, 50, 60, 70, 75, 80};
}

void TestTallyDateTimeRow::tenAndFifteenMinutes()
{
    QFETCH(quint64, first);
    QFETCH(QVector<quint64>, expected);
    QTemporaryDir folder;
    const VtlTest::StoredRows stored(folder.path());
    // A case starting at minute 0 has its first ten-minute end at 10 and its first fifteen-minute
    // end at 15. A case starting at 30 has both rows ending there.
    const quint64 start = first == 0 ? 10 : first;
    auto ten = rows(stored, "ten", 10, every(10, start, first + 60));
    auto fifteen = rows(stored, "fifteen", 15, every(15, first == 0 ? 15 : first, first + 60));
    Vtl15CestTallyDateTimeRow tally(Vtl15CmtDateTimeSpan(10 * kMinuteNs),
                                    {ten.get(), fifteen.get()});
    // Thirty minutes hold three ten-minute ends and two fifteen-minute ends. One is shared, which
    // leaves 4.
    QCOMPARE(tally.cycleEntries(), 4);
    QCOMPARE(tally.open(), Status_Ok);
    // In the half-hour case the stored rows run on to minute 90, one entry past the expected list,
    // so only the leading entries are compared.
    QCOMPARE(walk(tally).mid(0, expected.size()), expected);
}

void TestTallyDateTimeRow::emptyAndEnds()
{
    QTemporaryDir folder;
    const VtlTest::StoredRows stored(folder.path());
    auto five = rows(stored, "five", 5, every(5, 5, 15));
    Vtl15CestTallyDateTimeRow tally(Vtl15CmtDateTimeSpan(5 * kMinuteNs), {five.get()});
    QCOMPARE(tally.open(), Status_Ok);
    // Directly after open() there is no earlier row to step back to.
    QVERIFY(!tally.previous().isValid());
    QCOMPARE(tally.seekIndex(2), minute(15));
    QVERIFY(!tally.next().isValid());
    // Three rows have the indexes 0 to 2, so 4 is refused with an invalid time rather than moved
    // to the last row, unlike the seek by time below.
    QVERIFY(!tally.seekIndex(4).isValid());
    // Past the last row a seek stands on the last row.
    QCOMPARE(tally.seekAtOrAfter(minute(100)), minute(15));

    // A tally without rows must answer even though open() was not called: zero rows, a zero flag
    // and invalid times.
    Vtl15CestTallyDateTimeRow none(Vtl15CmtDateTimeSpan(5 * kMinuteNs), {});
    QCOMPARE(none.totalRows(), qint64(0));
    QVERIFY(!none.seekIndex(0).isValid());
    QVERIFY(!none.seekAtOrAfter(minute(5)).isValid());
    QCOMPARE(none.rowFlag(), quint8(0));
}

VTL_TEST_MAIN_CORE(TestTallyDateTimeRow)
#include "tst_vtl15cesttallydatetimerow.moc"
