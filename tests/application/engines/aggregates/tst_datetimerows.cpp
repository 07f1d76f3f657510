// The date-time rows over stored A1 records and their key index: explicit rows (one per record,
// searches at 100 us resolution, row durations with gaps, counts), linear rows (k equally spaced
// sub-rows per record, their times, durations and walk off the end), the empty row, and the
// refusals of damaged entries.

#include "RowFields.h"
#include "StoredRows.h"
#include "Vtl15CestEmptyDateTimeRow.h"
#include "Vtl15CestExplicitDateTimeRow.h"
#include "Vtl15CestLinearDateTimeRow.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

// Times are in nanoseconds while index keys count 100 us ticks, so one tick is 100000 ns and 100
// ticks are 10 ms.
constexpr quint64 kMs = 1000000;
constexpr quint64 kSecond = 1000 * kMs;
constexpr quint64 kMinute = 60 * kSecond;

// A value of 0 gives the same time as the default constructor, which the searches return when they
// find no row. Data rows can therefore write 0 for no result.
Vtl15CmtDateTime at(quint64 ns)
{
    return Vtl15CmtDateTime(ns);
}

// Records of one int16 each (its index), under the given end keys.
QByteArray numberedRecords(int count, quint32 spanTicks)
{
    // A record is a 4-byte span field followed by its data, here 6 bytes in total. The number
    // stored is the record's index, so a read tells which record the cursor is on.
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += VtlTest::StoredRows::record(spanTicks, VtlTest::StoredRows::int16s({qint16(i)}));
    return bytes;
}

// Tests read at offset 4 because the row pointer starts at the span field. For linear rows the
// pointer moves by one element per sub-row, and offset 4 then gives that sub-row's element.
int int16At(const uchar* row, int offset)
{
    return rowInt16(row, offset);
}

} // namespace

// Each test writes its own index and data entries to a temporary folder and opens a row on them. A
// search that fails shows in two ways that belong together, an empty time and a null row pointer.
class TestDateTimeRows : public QObject
{
    Q_OBJECT

private slots:
    void explicitRowSearches()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        // Keys 100, 200 and 300 are rows at 10, 20 and 30 ms, each the end of a 10 ms record.
        Vtl15CestExplicitDateTimeRow row(stored.index("B", {100, 200, 300}),
                                         stored.entry("D", numberedRecords(3, 100)),
                                         Vtl15CmtDateTimeSpan(10 * kMs), 0);
        // The data size is known only once the row is open: 6 bytes per record less the 4 of the
        // span field.
        QCOMPARE(row.rowDataSize(), 0);
        QCOMPARE(row.open(), Status_Ok);
        QCOMPARE(row.recordSize(), quint64(6));
        QCOMPARE(row.rowDataSize(), 2);

        QCOMPARE(row.seekAtOrAfter(at(15 * kMs)), at(20 * kMs));
        QCOMPARE(int16At(row.rowData(), 4), 1);
        // The search after a time is strict: a row exactly at 20 ms is passed over for the one at
        // 30.
        QCOMPARE(row.seekAfter(at(20 * kMs)), at(30 * kMs));
        QCOMPARE(int16At(row.rowData(), 4), 2);
        // A search past the last row also drops the row that was in hand, so no old data can be
        // read.
        QCOMPARE(row.seekAtOrAfter(at(31 * kMs)), Vtl15CmtDateTime());
        QVERIFY(!row.rowData());

        // An exact search works at the index's resolution of 100 us.
        QCOMPARE(row.seekExact(at(20 * kMs + 50000)), at(20 * kMs + 50000));
        // The time 20.05 ms lies in tick 200 and finds record 1. What comes back is the time asked
        // for and not the key's 20 ms.
        QCOMPARE(int16At(row.rowData(), 4), 1);
        QCOMPARE(row.recordStart(), row.rowData());
        QCOMPARE(row.seekExact(at(25 * kMs)), Vtl15CmtDateTime());
        QVERIFY(!row.rowData());

        // From a row in hand: the next row's time, a time between rows, a time two rows on and
        // one after the last row.
        QCOMPARE(row.seekIndex(0), at(10 * kMs));
        QCOMPARE(row.seekExact(at(20 * kMs)), at(20 * kMs));
        QCOMPARE(int16At(row.rowData(), 4), 1);
        // The span is the distance to the row before, 20 - 10 ms.
        QCOMPARE(row.currentSpan(), Vtl15CmtDateTimeSpan(10 * kMs));
        QCOMPARE(row.seekExact(at(25 * kMs)), Vtl15CmtDateTime());
        QVERIFY(!row.rowData());
        // The failed search left no row in hand, so the cursor is set again before the next case
        // starts from a row.
        QCOMPARE(row.seekIndex(0), at(10 * kMs));
        QCOMPARE(row.seekExact(at(30 * kMs)), at(30 * kMs));
        QCOMPARE(int16At(row.rowData(), 4), 2);
        QCOMPARE(row.currentIndex(), qint64(2));
        QCOMPARE(row.seekExact(at(35 * kMs)), Vtl15CmtDateTime());
        QVERIFY(!row.rowData());
        // After a failure there is no row to start from, and the search still finds one that lies
        // before the last position.
        QCOMPARE(row.seekExact(at(10 * kMs)), at(10 * kMs));
        QCOMPARE(int16At(row.rowData(), 4), 0);

        QCOMPARE(row.seekIndex(0), at(10 * kMs));
        QCOMPARE(row.next(), at(20 * kMs));
        // Both ends of a range belong to it, so the rows at 10 and 30 ms count.
        QCOMPARE(row.countInRange({at(10 * kMs), at(30 * kMs)}), qint64(3));
        // The start rounds up to tick 101 and the end down to tick 299, leaving the row at tick
        // 200.
        QCOMPARE(row.countInRange({at(10 * kMs + 1), at(30 * kMs - 1)}), qint64(1));
        // Counting leaves the cursor where it stood.
        QCOMPARE(row.currentIndex(), qint64(1));
        QCOMPARE(row.current(), at(20 * kMs));
        QCOMPARE(row.countInRange({at(20 * kMs), at(20 * kMs)}), qint64(1));
        QCOMPARE(row.previous(), at(10 * kMs));
        QCOMPARE(row.previous(), Vtl15CmtDateTime());

        QCOMPARE(row.className(), QStringLiteral("Vtl15CestExplicitDateTimeRow"));
        QCOMPARE(row.close(), Status_Ok);
        // Closing twice is an error, and a closed row answers a search with an empty time instead
        // of touching its data.
        QCOMPARE(row.close(), Status_OperationError);
        QCOMPARE(row.seekIndex(0), Vtl15CmtDateTime());
    }

    // Searches and counts at the index's resolution of 100 us: a search for the first row not
    // before t rounds t up to the next key, one for the first row after t rounds it down.
    void explicitRowSearchesRoundToTheKeys_data()
    {
        QTest::addColumn<int>("search");
        QTest::addColumn<quint64>("t");
        QTest::addColumn<quint64>("expected");
        QTest::addColumn<int>("record");
        // These names are local to the data slot. The test compares the plain numbers 0 and 1, so
        // their order must not change without it.
        enum {
            NotBefore,
            After,
            Exact
        };
        QTest::newRow("not before, before the first row")
            << int(NotBefore) << quint64(1) << 10 * kMs << 0;
        QTest::newRow("not before, on a row") << int(NotBefore) << 20 * kMs << 20 * kMs << 1;
        // 20 ms + 10 ns rounds up to tick 201, and the first key from there on is 300.
        QTest::newRow("not before, just after a row")
            << int(NotBefore) << 20 * kMs + 10 << 30 * kMs << 2;
        QTest::newRow("not before, on the last row") << int(NotBefore) << 30 * kMs << 30 * kMs << 2;
        QTest::newRow("not before, past the last row")
            << int(NotBefore) << 30 * kMs + 10 << quint64(0) << -1;
        // 20 ms - 10 ns rounds down to tick 199, so the key 200 counts as after it.
        QTest::newRow("after, just before a row") << int(After) << 20 * kMs - 10 << 20 * kMs << 1;
        // 99999 ns past the row is still tick 200; the first key above that is 300.
        QTest::newRow("after, within the tick of a row")
            << int(After) << 20 * kMs + 99999 << 30 * kMs << 2;
        QTest::newRow("after, on the last row") << int(After) << 30 * kMs << quint64(0) << -1;
        QTest::newRow("exact, first row") << int(Exact) << 10 * kMs << 10 * kMs << 0;
        // The last nanosecond of tick 300 still finds the row and is returned as asked. One
        // nanosecond more is tick 301, where no key stands.
        QTest::newRow("exact, within the tick of the last row")
            << int(Exact) << 30 * kMs + 99999 << 30 * kMs + 99999 << 2;
        QTest::newRow("exact, past the last row")
            << int(Exact) << 30 * kMs + 100000 << quint64(0) << -1;
    }

    void explicitRowSearchesRoundToTheKeys()
    {
        QFETCH(int, search);
        QFETCH(quint64, t);
        QFETCH(quint64, expected);
        QFETCH(int, record);
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        Vtl15CestExplicitDateTimeRow row(stored.index("B", {100, 200, 300}),
                                         stored.entry("D", numberedRecords(3, 100)),
                                         Vtl15CmtDateTimeSpan(10 * kMs), 0);
        QCOMPARE(row.open(), Status_Ok);
        const Vtl15CmtDateTime reached = search == 0 ? row.seekAtOrAfter(at(t))
            : search == 1                            ? row.seekAfter(at(t))
                                                     : row.seekExact(at(t));
        // For the cases without a result the expected 0 equals the empty time, and record -1 asks
        // for a null row pointer.
        QCOMPARE(reached, at(expected));
        if (record < 0) {
            QVERIFY(!row.rowData());
        } else {
            QVERIFY(row.rowData());
            QCOMPARE(int16At(row.rowData(), 4), record);
        }
    }

    void explicitRowCountsAtTickResolution_data()
    {
        QTest::addColumn<quint64>("from");
        QTest::addColumn<quint64>("to");
        QTest::addColumn<qint64>("count");
        QTest::newRow("first to last row") << 10 * kMs << 30 * kMs << qint64(3);
        // The start rounds up to tick 101, past the first row's key 100.
        QTest::newRow("from just after the first row") << 10 * kMs + 10 << 30 * kMs << qint64(2);
        QTest::newRow("to just before the last row") << 10 * kMs << 30 * kMs - 10 << qint64(2);
        // The end rounds down to tick 300, so the last row is still inside.
        QTest::newRow("to within the tick of the last row")
            << 10 * kMs << 30 * kMs + 99999 << qint64(3);
        // The largest 64-bit time as the end must not wrap round when it is turned into ticks.
        QTest::newRow("everything") << quint64(1) << ~quint64(0) << qint64(3);
        QTest::newRow("before the first row") << quint64(1) << 5 * kMs << qint64(0);
        QTest::newRow("after the last row") << 31 * kMs << 40 * kMs << qint64(0);
    }

    void explicitRowCountsAtTickResolution()
    {
        QFETCH(quint64, from);
        QFETCH(quint64, to);
        QFETCH(qint64, count);
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        Vtl15CestExplicitDateTimeRow row(stored.index("B", {100, 200, 300}),
                                         stored.entry("D", numberedRecords(3, 100)),
                                         Vtl15CmtDateTimeSpan(10 * kMs), 0);
        QCOMPARE(row.open(), Status_Ok);
        // The cursor is put on the middle row first, so that the last check can tell whether
        // counting moved it.
        QCOMPARE(row.seekIndex(1), at(20 * kMs));
        QCOMPARE(row.countInRange({at(from), at(to)}), count);
        QCOMPARE(row.currentIndex(), qint64(1));
    }

    // A distance to the row before counts as the row's duration only while it is below one and
    // a half nominal spans.
    void explicitRowDurationAtOneAndAHalfSpans_data()
    {
        QTest::addColumn<quint64>("distanceTicks");
        QTest::addColumn<quint64>("duration");
        // Ten minutes are 6000000 ticks, so one and a half spans are 9000000.
        const quint64 tenMinutes = 10 * kMinute / 100000;
        // 8999999 ticks are still taken as the row's duration. At 9000000 the distance counts as a
        // gap and the nominal 10 minutes take its place. A shorter distance is taken as it is.
        QTest::newRow("one tick below 15 min")
            << tenMinutes * 3 / 2 - 1 << (tenMinutes * 3 / 2 - 1) * 100000;
        QTest::newRow("exactly 15 min") << tenMinutes * 3 / 2 << 10 * kMinute;
        QTest::newRow("shorter than the nominal span") << tenMinutes / 2 << 5 * kMinute;
    }

    void explicitRowDurationAtOneAndAHalfSpans()
    {
        QFETCH(quint64, distanceTicks);
        QFETCH(quint64, duration);
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        // Any first key will do, as only the distance to the second matters; this one is one hour.
        const quint64 first = 36000000;
        Vtl15CestExplicitDateTimeRow row(stored.index("B", {first, first + distanceTicks}),
                                         stored.entry("D", numberedRecords(2, 6000000)),
                                         Vtl15CmtDateTimeSpan(10 * kMinute), 0);
        QCOMPARE(row.open(), Status_Ok);
        QVERIFY(row.seekIndex(1).isValid());
        QCOMPARE(row.currentSpan(), Vtl15CmtDateTimeSpan(duration));
        QCOMPARE(row.currentIndex(), qint64(1));
        // The first row has no row before it to measure from, so it gets the nominal span.
        QVERIFY(row.seekIndex(0).isValid());
        QCOMPARE(row.currentSpan(), Vtl15CmtDateTimeSpan(10 * kMinute));
    }

    void explicitRowDurationAfterGap()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        const quint64 tenMinutes = 10 * kMinute / 100000;
        // The keys stand at 10, 20, 40 and 48 minutes: a gap of 20 minutes before the third row
        // and a short distance of 8 before the fourth.
        Vtl15CestExplicitDateTimeRow row(stored.index("B",
                                                      {tenMinutes, 2 * tenMinutes, 4 * tenMinutes,
                                                       5 * tenMinutes - 2 * tenMinutes / 10}),
                                         stored.entry("D", numberedRecords(4, quint32(tenMinutes))),
                                         Vtl15CmtDateTimeSpan(10 * kMinute), 1);
        QCOMPARE(row.open(), Status_Ok);
        // The flag is the last constructor argument, handed back unchanged.
        QCOMPARE(row.rowFlag(), quint8(1));
        const Vtl15CmtDateTimeSpan nominal(10 * kMinute);
        row.seekIndex(0);
        QCOMPARE(row.currentSpan(), nominal);
        row.seekIndex(1);
        QCOMPARE(row.currentSpan(), nominal);
        // 20 minutes is not below 1.5 nominal spans: the gap is no part of the row.
        row.seekIndex(2);
        QCOMPARE(row.currentSpan(), nominal);
        QCOMPARE(row.currentIndex(), qint64(2));
        row.seekIndex(3);
        QCOMPARE(row.currentSpan(), Vtl15CmtDateTimeSpan(8 * kMinute));

        // The same spans when the rows are reached by steps, back and forth, and after a step
        // that moves on without the row's data.
        const QVector<Vtl15CmtDateTimeSpan> spans{nominal, nominal, nominal,
                                                  Vtl15CmtDateTimeSpan(8 * kMinute)};
        row.seekIndex(0);
        for (int i = 1; i < spans.size(); ++i) {
            // A span belongs to the row reached and not to the step taken. Going from the fourth
            // row back to the third must change 8 minutes to 10, and forward again to 8.
            QVERIFY(row.next().isValid());
            QCOMPARE(row.currentSpan(), spans.at(i));
            QVERIFY(row.previous().isValid());
            QCOMPARE(row.currentSpan(), spans.at(i - 1));
            QVERIFY(row.next().isValid());
            QCOMPARE(row.currentSpan(), spans.at(i));
        }
        // Past the last row the span is empty too, not that of the row just left.
        QCOMPARE(row.next(), Vtl15CmtDateTime());
        QCOMPARE(row.currentSpan(), Vtl15CmtDateTimeSpan());
        row.seekIndex(2);
        // Time and span must be right after this step as well: 48 - 40 = 8 minutes, measured
        // across the third row.
        QCOMPARE(row.advance(), at(5 * kMinute * 10 - 2 * kMinute));
        QCOMPARE(row.currentSpan(), Vtl15CmtDateTimeSpan(8 * kMinute));
        QCOMPARE(row.current(), at(5 * kMinute * 10 - 2 * kMinute));
    }

    void explicitRowRefusesDamagedEntries_data()
    {
        QTest::addColumn<QVector<quint64>>("keys");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("indexWarning");
        // The warning comes from attaching the index, so it is expected just for the cases whose
        // index cannot be used. Damaged data under a good index is refused without it.
        QTest::newRow("no keys") << QVector<quint64>{} << numberedRecords(2, 1) << true;
        QTest::newRow("no data") << QVector<quint64>{1, 2} << QByteArray() << false;
        // 9 bytes for 3 keys make 3 bytes a record, less than the 4 of the span field.
        QTest::newRow("records shorter than their span")
            << QVector<quint64>{1, 2, 3} << QByteArray(9, '\1') << false;
        QTest::newRow("index that is not one")
            << QVector<quint64>{} << numberedRecords(1, 1) << true;
    }

    void explicitRowRefusesDamagedEntries()
    {
        QFETCH(QVector<quint64>, keys);
        QFETCH(QByteArray, data);
        QFETCH(bool, indexWarning);
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        // The damaged index is chosen by the row's tag, because it is written as raw bytes and not
        // from keys. Renaming that row would turn it into a second case of an empty index.
        const IedDataStoragePtr index =
            QTest::currentDataTag() == QLatin1String("index that is not one")
            ? stored.entry("B", QByteArray(40, '\7'))
            : stored.index("B", keys);
        // Announced before the row is made, so the warning is caught wherever in construction or
        // opening it is printed.
        if (indexWarning)
            QTest::ignoreMessage(QtWarningMsg, "Invalid attach BirchDateTimeReader");
        Vtl15CestExplicitDateTimeRow row(index, stored.entry("D", data),
                                         Vtl15CmtDateTimeSpan(kSecond), 0);
        // A refused open leaves a row that can still be called: searches give an empty time,
        // counts give 0 and the row pointer is null.
        QCOMPARE(row.open(), Status_OperationError);
        QCOMPARE(row.seekIndex(0), Vtl15CmtDateTime());
        QCOMPARE(row.countInRange({at(1), at(kSecond)}), qint64(0));
        QVERIFY(!row.rowData());
    }

    void explicitRowOpensOnce()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        Vtl15CestExplicitDateTimeRow row(stored.index("B", {10, 20}),
                                         stored.entry("D", numberedRecords(2, 10)),
                                         Vtl15CmtDateTimeSpan(kMs), 0);
        QCOMPARE(row.open(), Status_Ok);
        // The second open is refused and also closes the row, as the failing search shows. The
        // third then works again.
        QCOMPARE(row.open(), Status_OperationError);
        QCOMPARE(row.seekIndex(0), Vtl15CmtDateTime());
        QCOMPARE(row.open(), Status_Ok);
    }

    void linearRowTimes_data()
    {
        // With 20 sub-rows the 200 ms split evenly into 10 ms. With 24 they do not, which brings
        // in the rounding.
        QTest::addColumn<int>("k");
        QTest::newRow("50 Hz, 20 per 200 ms") << 20;
        QTest::newRow("60 Hz, 24 per 200 ms") << 24;
    }

    void linearRowTimes()
    {
        QFETCH(int, k);
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        // Two records of 200 ms ending at 1000.0 s and 1000.2 s, element i holding 100 r + i.
        QByteArray data;
        for (int r = 0; r < 2; ++r) {
            QVector<qint16> elements;
            for (int i = 0; i < k; ++i)
                elements.append(qint16(100 * r + i));
            // 2000 ticks are the 200 ms of the record, followed by its k elements of 2 bytes each.
            data += VtlTest::StoredRows::record(2000, VtlTest::StoredRows::int16s(elements));
        }
        // k is the number of sub-rows in a record and 2 the bytes from one to the next. The
        // nominal span is cut to whole nanoseconds, 8333333 for k = 24.
        Vtl15CestLinearDateTimeRow row(stored.index("B", {10000000, 10002000}),
                                       stored.entry("D", data), k, 2,
                                       Vtl15CmtDateTimeSpan(200 * kMs / quint64(k)), 0);
        QCOMPARE(row.open(), Status_Ok);
        QCOMPARE(row.rowDataSize(), 2);
        QCOMPARE(row.countInRange({Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()}),
                 qint64(2 * k));

        const quint64 keyNs = 1000200 * kMs;
        // Index k is the first sub-row of the second record. It ends one share after the record's
        // start, rounded up: 10000000 ns for k = 20 and 8333334 ns for k = 24.
        QCOMPARE(row.seekIndex(quint32(k)),
                 at(keyNs - 200 * kMs + (200 * kMs + quint64(k) - 1) / quint64(k)));
        QCOMPARE(int16At(row.rowData(), 4), 100);
        quint64 spans = 0;
        Vtl15CmtDateTime last;
        for (int i = 0; i < k; ++i) {
            // The first turn uses the row already reached, so the walk takes k - 1 steps and stays
            // inside the second record.
            const Vtl15CmtDateTime t = i == 0 ? row.current() : row.next();
            QVERIFY(t > last);
            last = t;
            QCOMPARE(row.currentIndex(), qint64(k + i));
            // The record's start stays put while the row pointer moves 2 bytes per sub-row.
            QCOMPARE(row.rowData() - row.recordStart(), qptrdiff(2 * i));
            QCOMPARE(int16At(row.rowData(), 4), 100 + i);
            spans += row.currentSpan().nanoseconds();
        }
        // The last sub-row carries the key's time; the sub-rows share the record's duration.
        QCOMPARE(last, at(keyNs));
        // The durations must add up exactly. Rounding each one by itself would lose up to 24 ns
        // for k = 24.
        QCOMPARE(spans, 200 * kMs);
        if (k == 20) {
            QCOMPARE(row.seekIndex(20), at(1000010 * kMs));
            QCOMPARE(row.currentSpan(), Vtl15CmtDateTimeSpan(10 * kMs));
        }

        // Off the end of the last record the row stays on no row.
        QCOMPARE(row.seekIndex(quint32(2 * k - 1)), at(keyNs));
        QCOMPARE(row.next(), Vtl15CmtDateTime());
        QVERIFY(!row.rowData());
        // A second step from beyond the end must not come round to a first row.
        QCOMPARE(row.next(), Vtl15CmtDateTime());
        // Back across a record boundary.
        QCOMPARE(row.seekIndex(quint32(k)), row.seekAtOrAfter(at(keyNs - 200 * kMs + 1)));
        // The last sub-row of the first record ends at that record's key, and its element is 100 *
        // 0 + k - 1.
        QCOMPARE(row.previous(), at(keyNs - 200 * kMs));
        QCOMPARE(int16At(row.rowData(), 4), k - 1);
    }

    void linearRowSearches()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        QVector<qint16> elements(20, 7);
        Vtl15CestLinearDateTimeRow row(
            stored.index("B", {10002000}),
            stored.entry("D",
                         VtlTest::StoredRows::record(2000, VtlTest::StoredRows::int16s(elements))),
            20, 2, Vtl15CmtDateTimeSpan(10 * kMs), 0);
        QCOMPARE(row.open(), Status_Ok);
        // The record ends at 1000.2 s and starts 200 ms earlier, so its first 10 ms sub-row ends
        // at 1000.01 s.
        const quint64 first = 1000010 * kMs;
        // Linear searches work to the nanosecond and do not round to ticks: 1 ns before a sub-row
        // still finds that sub-row.
        QCOMPARE(row.seekAtOrAfter(at(first - 1)), at(first));
        QCOMPARE(row.seekAtOrAfter(at(first)), at(first));
        QCOMPARE(row.seekAfter(at(first)), at(first + 10 * kMs));
        QCOMPARE(row.seekExact(at(first + 30 * kMs)), at(first + 30 * kMs));
        QCOMPARE(row.currentIndex(), qint64(3));
        // 35 ms lies halfway between two sub-rows. An exact search does not settle for a
        // neighbour, and it drops the row in hand.
        QCOMPARE(row.seekExact(at(first + 35 * kMs)), Vtl15CmtDateTime());
        QVERIFY(!row.rowData());
        // Both ends count, giving the sub-rows at 0, 10, 20, 30, 40 and 50 ms. Moving each end
        // inward by 1 ns takes off the outer two.
        QCOMPARE(row.countInRange({at(first), at(first + 50 * kMs)}), qint64(6));
        QCOMPARE(row.countInRange({at(first + 1), at(first + 50 * kMs - 1)}), qint64(4));
        QCOMPARE(row.seekAtOrAfter(at(first + kSecond)), Vtl15CmtDateTime());
        QCOMPARE(row.className(), QStringLiteral("Vtl15CestLinearDateTimeRow"));
    }

    // A record whose duration does not split evenly: sub-row i ends at ceil(D (i + 1) / k), so
    // the durations differ by at most 1 ns and add up to the record's.
    void linearRowSplitsAnUnevenDuration()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        // Two records of 10 ms (100 ticks) ending at 1 s and 1.01 s, three sub-rows each.
        QByteArray data;
        for (int r = 0; r < 2; ++r)
            data += VtlTest::StoredRows::record(
                100,
                VtlTest::StoredRows::int16s({qint16(3 * r), qint16(3 * r + 1), qint16(3 * r + 2)}));
        Vtl15CestLinearDateTimeRow row(stored.index("B", {10000, 10100}), stored.entry("D", data),
                                       3, 2, Vtl15CmtDateTimeSpan(3333333), 0);
        QCOMPARE(row.open(), Status_Ok);
        const quint64 key = kSecond;
        // D is 10000000 ns and k is 3. The ends are at 3333334, 6666667 and 10000000 ns from the
        // record's start, which gives durations of 3333334, 3333333 and 3333333.
        QCOMPARE(row.seekIndex(0), at(key - 6666666));
        QCOMPARE(row.currentSpan(), Vtl15CmtDateTimeSpan(3333334));
        QCOMPARE(row.next(), at(key - 3333333));
        QCOMPARE(row.currentSpan(), Vtl15CmtDateTimeSpan(3333333));
        QCOMPARE(row.next(), at(key));
        QCOMPARE(row.currentSpan(), Vtl15CmtDateTimeSpan(3333333));
        QCOMPARE(int16At(row.rowData(), 4), 2);
        // The step over the record boundary starts the split anew from the second record's own
        // start, 10 ms before its key.
        QCOMPARE(row.next(), at(key + 10 * kMs - 6666666));
        QCOMPARE(row.currentIndex(), qint64(3));
        QCOMPARE(int16At(row.rowData(), 4), 3);

        // A range ending exactly on a sub-row counts it; one from the first to the last sub-row
        // counts all six.
        QCOMPARE(row.countInRange({at(key - 6666666), at(key + 10 * kMs)}), qint64(6));
        // Three sub-rows of the first record and the first of the second. With both ends 1 ns
        // further in, the first and the fourth drop out and 2 remain.
        QCOMPARE(row.countInRange({at(key - 6666666), at(key + 10 * kMs - 6666666)}), qint64(4));
        QCOMPARE(row.countInRange({at(key - 6666665), at(key + 10 * kMs - 6666667)}), qint64(2));

        // Nothing before the first sub-row of the first record.
        QCOMPARE(row.seekIndex(0), at(key - 6666666));
        QCOMPARE(row.previous(), Vtl15CmtDateTime());
        QVERIFY(!row.rowData());
        // Two records of three sub-rows have the indexes 0 to 5, so 6 is the first one outside.
        QCOMPARE(row.seekIndex(6), Vtl15CmtDateTime());
    }

    void linearRowRefusesRecordsTooShortForItsElements()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        Vtl15CestLinearDateTimeRow row(
            stored.index("B", {10}),
            stored.entry("D", VtlTest::StoredRows::record(10, VtlTest::StoredRows::int16s({1, 2}))),
            20, 2, Vtl15CmtDateTimeSpan(kMs), 0);
        // 20 elements of 2 bytes need 40 bytes after the span field, and the record holds 4.
        // Opening must refuse it, since reading sub-row 5 would run past the record.
        QCOMPARE(row.open(), Status_OperationError);
        QCOMPARE(row.seekIndex(5), Vtl15CmtDateTime());
    }

    // Present-day time stamps (2027-01-02 12:00:00 UTC and on) keep every nanosecond: a time
    // 1 ns past a row or 1 ns before the next one is placed as exactly as one near 1970.
    void rowsKeepNanosecondsOfPresentDayStamps_data()
    {
        QTest::addColumn<bool>("linear");
        QTest::addColumn<int>("search");
        QTest::addColumn<qint64>("t");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<qint64>("index");
        enum {
            NotBefore,
            After,
            Exact
        };
        // Offsets are signed because the linear cases lie before noon.
        const qint64 tenMinutes = qint64(10 * kMinute);
        const qint64 ms = qint64(kMs);
        // Explicit rows at 12:00, 12:10 and 12:20; times relative to 12:00.
        QTest::newRow("explicit, not before, 1 ns after a row")
            << false << int(NotBefore) << qint64(1) << tenMinutes << qint64(1);
        QTest::newRow("explicit, not before, 1 ns before a row")
            << false << int(NotBefore) << tenMinutes - 1 << tenMinutes << qint64(1);
        QTest::newRow("explicit, after, 1 ns before a row")
            << false << int(After) << tenMinutes - 1 << tenMinutes << qint64(1);
        QTest::newRow("explicit, after, on a row")
            << false << int(After) << tenMinutes << 2 * tenMinutes << qint64(2);
        // An explicit row accepts any time within its tick and gives it back unchanged, while the
        // last linear case below refuses one that is 1 ns off.
        QTest::newRow("explicit, exact, last ns of a row's tick")
            << false << int(Exact) << tenMinutes + 99999 << tenMinutes + 99999 << qint64(1);
        // Linear rows: one 200 ms record of 20 sub-rows ending at 12:00.
        QTest::newRow("linear, not before, 1 ns before the first sub-row")
            << true << int(NotBefore) << -190 * ms - 1 << -190 * ms << qint64(0);
        QTest::newRow("linear, not before, 1 ns after the first sub-row")
            << true << int(NotBefore) << -190 * ms + 1 << -180 * ms << qint64(1);
        QTest::newRow("linear, after, 1 ns before the last sub-row")
            << true << int(After) << qint64(-1) << qint64(0) << qint64(19);
        // The index -1 marks a search that must fail; the expected time is then not read.
        QTest::newRow("linear, exact, 1 ns off a sub-row")
            << true << int(Exact) << -100 * ms + 1 << qint64(-1) << qint64(-1);
    }

    void rowsKeepNanosecondsOfPresentDayStamps()
    {
        QFETCH(bool, linear);
        QFETCH(int, search);
        QFETCH(qint64, t);
        QFETCH(qint64, expected);
        QFETCH(qint64, index);
        const quint64 noonKey = 17988912000000ull; // 2027-01-02 12:00:00 UTC in 100 us ticks
        // This is about 1.8e18 ns, where neighbouring doubles lie 256 apart. A calculation that
        // passed through a double would lose the 1 ns offsets.
        const quint64 noon = noonKey * 100000;
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        // Both kinds are driven through their common reader interface, so the same checks hold for
        // each.
        std::unique_ptr<Vtl15IestRowReader> row;
        if (linear) {
            row.reset(new Vtl15CestLinearDateTimeRow(
                stored.index("B", {noonKey}),
                stored.entry("D",
                             VtlTest::StoredRows::record(
                                 2000, VtlTest::StoredRows::int16s(QVector<qint16>(20, 1)))),
                20, 2, Vtl15CmtDateTimeSpan(10 * kMs), 0));
        } else {
            row.reset(new Vtl15CestExplicitDateTimeRow(
                stored.index("B", {noonKey, noonKey + 6000000, noonKey + 12000000}),
                stored.entry("D", numberedRecords(3, 6000000)), Vtl15CmtDateTimeSpan(10 * kMinute),
                0));
        }
        QCOMPARE(row->open(), Status_Ok);
        // The sum is made with signed numbers because t can be negative. Noon fits, as the signed
        // limit is about 9.2e18.
        const Vtl15CmtDateTime from = at(quint64(qint64(noon) + t));
        const Vtl15CmtDateTime reached = search == 0 ? row->seekAtOrAfter(from)
            : search == 1                            ? row->seekAfter(from)
                                                     : row->seekExact(from);
        if (index < 0) {
            QCOMPARE(reached, Vtl15CmtDateTime());
            QVERIFY(!row->rowData());
            return;
        }
        QCOMPARE(reached, at(quint64(qint64(noon) + expected)));
        QCOMPARE(row->currentIndex(), index);
        QVERIFY(row->rowData());
    }

    // A record whose span field holds the largest 32-bit count (about 119 h) splits into its
    // sub-rows without overflow, at present-day stamps.
    void linearRowSplitsTheLargestSpanField()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        const quint64 noonKey = 17988912000000ull;
        const quint64 noon = noonKey * 100000;
        // The nominal span of 10 s is far from the real one of about 7158 s. The times and
        // durations below follow the record's own span field, and the nominal value does not
        // replace it.
        Vtl15CestLinearDateTimeRow row(
            stored.index("B", {noonKey}),
            stored.entry("D",
                         VtlTest::StoredRows::record(
                             0xFFFFFFFFu, VtlTest::StoredRows::int16s(QVector<qint16>(60, 1)))),
            60, 2, Vtl15CmtDateTimeSpan(10 * kSecond), 0);
        QCOMPARE(row.open(), Status_Ok);
        // D = 429496729500000 ns; D / 60 = 7158278825000 ns exactly.
        QCOMPARE(row.seekIndex(0), at(noon - 422338450675000ull));
        QCOMPARE(row.currentSpan(), Vtl15CmtDateTimeSpan(7158278825000ull));
        QCOMPARE(row.seekIndex(59), at(noon));
        // From the end of the first sub-row to the key all 60 must count, which repeats the split
        // for the range's ends at this size.
        QCOMPARE(row.countInRange({at(noon - 422338450675000ull), at(noon)}), qint64(60));
    }

    void emptyRowHasNoRows()
    {
        Vtl15CestEmptyDateTimeRow row(Vtl15CmtDateTimeSpan(kSecond), 1);
        // Opening succeeds although there is nothing to read, unlike an explicit row over an index
        // without keys, which refuses.
        QCOMPARE(row.open(), Status_Ok);
        QCOMPARE(row.seekAtOrAfter(at(1)), Vtl15CmtDateTime());
        QCOMPARE(row.seekIndex(0), Vtl15CmtDateTime());
        QCOMPARE(row.countInRange({Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()}),
                 qint64(0));
        QCOMPARE(row.rowDataSize(), 0);
        // The span given at construction is still reported, so the empty row can stand among
        // others of its kind.
        QCOMPARE(row.span(), Vtl15CmtDateTimeSpan(kSecond));
        QCOMPARE(row.className(), QStringLiteral("Vtl15CestEmptyDateTimeRow"));
    }
};

VTL_TEST_MAIN_CORE(TestDateTimeRows)
#include "tst_datetimerows.moc"
