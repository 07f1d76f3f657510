// The table reader over a master row and a follower: the offset of the range's first row, seeks
// clipped to the range, the follower kept on the row whose interval holds the master's time (also
// on its own last row and past it), columns and their spans, a row's values read at once, and the
// refusals of attach, which reads no row's bytes and still leaves the first question that needs
// a row on the range's first row. Runs of rows read at once hold what a walk of seeks and values
// reads, for column models that read runs and for those read row by row.

#include "FakeArchive.h"
#include "StoredRows.h"
#include "Vtl15CestExplicitDateTimeRow.h"
#include "Vtl15CestLinearDateTimeRow.h"
#include "Vtl15CestTableReader.h"
#include "Vtl15CmstInt16CoefScaledColumnModel.h"
#include "Vtl15CmstInt16ColumnModel.h"
#include "Vtl15CmstInt16ValidatedConstScaledColumnModel.h"
#include "Vtl15CmstRussianPlt.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

constexpr quint64 kSecond = 1000000000;
constexpr quint64 kTicksPerSecond = 10000;
// 2026-01-01 00:00 UTC in index ticks.
constexpr quint64 kFirstTick = 1767225600ull * kTicksPerSecond;

Vtl15CmtDateTime second(quint64 n)
{
    return Vtl15CmtDateTime((kFirstTick + n * kTicksPerSecond) * 100000);
}

// Rows ending at each of the seconds given, each holding its int16 number from `first`.
struct Rows
{
    IedDataStoragePtr index;
    IedDataStoragePtr data;
};

Rows rows(const VtlTest::StoredRows& stored, const QString& name, const QVector<quint64>& seconds,
          quint32 spanSeconds, int first)
{
    QVector<quint64> keys;
    QByteArray data;
    for (int i = 0; i < seconds.size(); ++i) {
        keys.append(kFirstTick + seconds.at(i) * kTicksPerSecond);
        data += VtlTest::StoredRows::record(quint32(spanSeconds * kTicksPerSecond),
                                            VtlTest::StoredRows::int16s({qint16(first + i)}));
    }
    return {stored.index(name + "B", keys), stored.entry(name + "D", data)};
}

QVector<quint64> secondsFrom(quint64 first, quint64 last, quint64 step)
{
    QVector<quint64> seconds;
    for (quint64 s = first; s <= last; s += step)
        seconds.append(s);
    return seconds;
}

// One-second master rows 1..1260 (values 1..1260) and ten-minute follower rows at 600 and 1200
// (values 1000, 1001), one column over each.
std::unique_ptr<Vtl15CestTableReader> table(const VtlTest::StoredRows& stored,
                                            const Vtl15CmtDateTimeRange& range)
{
    const Rows master = rows(stored, "s", secondsFrom(1, 1260, 1), 1, 1);
    const Rows follower = rows(stored, "m", {600, 1200}, 600, 1000);
    auto* masterRow = new Vtl15CestExplicitDateTimeRow(master.index, master.data,
                                                       Vtl15CmtDateTimeSpan(kSecond), 0);
    auto* followerRow = new Vtl15CestExplicitDateTimeRow(follower.index, follower.data,
                                                         Vtl15CmtDateTimeSpan(600 * kSecond), 0);
    const QVector<Vtl15ImstAggregateColumnModel*> columns{
        new Vtl15CmstInt16ColumnModel(masterRow->rowDataReference(), Vtl15CmgValueTypeWithUnit(),
                                      4),
        new Vtl15CmstInt16ColumnModel(followerRow->rowDataReference(), Vtl15CmgValueTypeWithUnit(),
                                      4)};
    return std::make_unique<Vtl15CestTableReader>(
        QVector<Vtl15IestRowReader*>{masterRow, followerRow}, columns, range);
}

// Master rows of every second from 1 to 300 but a hole from 101 to 150, each an int16 n, an int16
// that is -1 (no value) for every fifth row and -n else, and a float coefficient n / 8; follower
// rows of one minute at 60, 120 and 240 of an int16 and a coefficient. Over the master the
// models that read runs (constant scale, validated, coefficient scale) and the flicker read row
// by row; over the follower an int16 read row by row and a coefficient-scaled column.
std::unique_ptr<Vtl15CestTableReader> mixedTable(const VtlTest::StoredRows& stored,
                                                 const Vtl15CmtDateTimeRange& range)
{
    const auto payload = [](qint16 first, qint16 second, float coefficient) {
        QByteArray bytes = VtlTest::StoredRows::int16s({first, second});
        QByteArray scale(4, '\0');
        qToLittleEndian<float>(coefficient, reinterpret_cast<uchar*>(scale.data()));
        return bytes + scale;
    };
    QVector<quint64> keys;
    QByteArray data;
    for (quint64 s = 1; s <= 300; ++s) {
        if (s > 100 && s <= 150)
            continue;
        keys.append(kFirstTick + s * kTicksPerSecond);
        const qint16 n = qint16(s);
        data += VtlTest::StoredRows::record(
            quint32(kTicksPerSecond), payload(n, s % 5 == 0 ? qint16(-1) : qint16(-n), n / 8.0f));
    }
    QVector<quint64> followerKeys;
    QByteArray followerData;
    for (quint64 s : {60, 120, 240}) {
        followerKeys.append(kFirstTick + s * kTicksPerSecond);
        followerData +=
            VtlTest::StoredRows::record(quint32(60 * kTicksPerSecond), payload(qint16(s), 0, 0.5f));
    }
    auto* master = new Vtl15CestExplicitDateTimeRow(
        stored.index("xB", keys), stored.entry("xD", data), Vtl15CmtDateTimeSpan(kSecond), 0);
    auto* follower = new Vtl15CestExplicitDateTimeRow(stored.index("yB", followerKeys),
                                                      stored.entry("yD", followerData),
                                                      Vtl15CmtDateTimeSpan(60 * kSecond), 0);
    const Vtl15CmgValueTypeWithUnit quantity;
    const QVector<Vtl15ImstAggregateColumnModel*> columns{
        new Vtl15CmstInt16ConstScaledColumnModel(master->rowDataReference(), quantity, 4, 0.01),
        new Vtl15CmstInt16ValidatedConstScaledColumnModel(master->rowDataReference(), quantity, 6,
                                                          0.01),
        new Vtl15CmstInt16CoefScaledColumnModel(master->rowDataReference(), quantity, 4,
                                                master->recordStartReference(), 8),
        new Vtl15CmstRussianPlt(master->rowDataReference(), quantity, 6, 0.01),
        new Vtl15CmstInt16ColumnModel(follower->rowDataReference(), quantity, 4),
        new Vtl15CmstInt16CoefScaledColumnModel(follower->rowDataReference(), quantity, 4,
                                                follower->recordStartReference(), 8)};
    auto table = std::make_unique<Vtl15CestTableReader>(
        QVector<Vtl15IestRowReader*>{master, follower}, columns, range);
    table->attach();
    return table;
}

// A master of records of ten one-second rows (the records ending at 10 s, 20 s, ... 300 s but
// for those from 110 s to 150 s), element i of the record ending at 10 s r holding 100 r + i,
// and a follower of minute rows at 60 s, 120 s and 240 s; every column reads runs.
std::unique_ptr<Vtl15CestTableReader> linearMasterTable(const VtlTest::StoredRows& stored,
                                                        const Vtl15CmtDateTimeRange& range)
{
    constexpr int kRowsPerRecord = 10;
    QVector<quint64> keys;
    QByteArray data;
    for (quint64 r = 1; r <= 30; ++r) {
        if (r >= 11 && r <= 15)
            continue;
        keys.append(kFirstTick + 10 * r * kTicksPerSecond);
        QVector<qint16> elements;
        for (int i = 0; i < kRowsPerRecord; ++i)
            elements.append(qint16(100 * r + quint64(i)));
        data += VtlTest::StoredRows::record(quint32(10 * kTicksPerSecond),
                                            VtlTest::StoredRows::int16s(elements));
    }
    QVector<quint64> followerKeys;
    QByteArray followerData;
    for (quint64 s : {60, 120, 240}) {
        followerKeys.append(kFirstTick + s * kTicksPerSecond);
        followerData += VtlTest::StoredRows::record(quint32(60 * kTicksPerSecond),
                                                    VtlTest::StoredRows::int16s({qint16(s)}));
    }
    auto* master =
        new Vtl15CestLinearDateTimeRow(stored.index("lB", keys), stored.entry("lD", data),
                                       kRowsPerRecord, 2, Vtl15CmtDateTimeSpan(kSecond), 0);
    auto* follower = new Vtl15CestExplicitDateTimeRow(stored.index("mB", followerKeys),
                                                      stored.entry("mD", followerData),
                                                      Vtl15CmtDateTimeSpan(60 * kSecond), 0);
    const Vtl15CmgValueTypeWithUnit quantity;
    const QVector<Vtl15ImstAggregateColumnModel*> columns{
        new Vtl15CmstInt16ConstScaledColumnModel(master->rowDataReference(), quantity, 4, 1.0),
        new Vtl15CmstInt16ConstScaledColumnModel(follower->rowDataReference(), quantity, 4, 1.0)};
    auto table = std::make_unique<Vtl15CestTableReader>(
        QVector<Vtl15IestRowReader*>{master, follower}, columns, range);
    table->attach();
    return table;
}

bool same(double a, double b)
{
    return (qIsNaN(a) && qIsNaN(b)) || a == b;
}

} // namespace

class TestTableReader : public QObject
{
    Q_OBJECT

private slots:
    void rangeBeforeTheFirstRowHasNoOffset()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        auto reader = table(stored, {second(0) - Vtl15CmtDateTimeSpan(kSecond), second(2000)});
        QCOMPARE(reader->attach(), Status_Ok);
        QCOMPARE(reader->seekToIndex(0), second(1));
        QCOMPARE(reader->currentIndex(), qint64(0));
        QCOMPARE(reader->value(0), 1.0);
        QCOMPARE(reader->rowCount(), 1260);
        QCOMPARE(reader->columnCount(), 2);
        QCOMPARE(reader->rowDataSize(), 4);
    }

    void rangeClipsTheRows()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        auto reader = table(stored, {second(11), second(20)});
        QCOMPARE(reader->attach(), Status_Ok);
        QCOMPARE(reader->rowCount(), 10);
        QCOMPARE(reader->seekToIndex(0), second(11));
        QCOMPARE(reader->currentIndex(), qint64(0));
        QCOMPARE(reader->seekToIndex(9), second(20));
        QCOMPARE(reader->seekNext(), Vtl15CmtDateTime());
        QCOMPARE(reader->seekToIndex(0), second(11));
        QCOMPARE(reader->seekPrevious(), Vtl15CmtDateTime());
        QCOMPARE(reader->seekFirstNotBefore(second(15)), second(15));
        QCOMPARE(reader->value(0), 15.0);
        QCOMPARE(reader->seekFirstNotBefore(second(21)), Vtl15CmtDateTime());
        QCOMPARE(reader->seekToIndex(-1), Vtl15CmtDateTime());
    }

    // A range bound 1 ns off a row's time stamp takes that row in or leaves it out exactly as
    // the instant says: the row at the begin counts only from its own stamp, the row at the end
    // only up to it.
    void rangeBoundsOneNanosecondOffARow_data()
    {
        QTest::addColumn<qint64>("beginOffset");
        QTest::addColumn<qint64>("endOffset");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstSecond");
        QTest::addColumn<int>("lastSecond");
        QTest::newRow("on the stamps") << qint64(0) << qint64(0) << 10 << 11 << 20;
        QTest::newRow("begin 1 ns after a stamp") << qint64(1) << qint64(0) << 9 << 12 << 20;
        QTest::newRow("end 1 ns before a stamp") << qint64(0) << qint64(-1) << 9 << 11 << 19;
        QTest::newRow("1 ns outside both stamps") << qint64(-1) << qint64(1) << 10 << 11 << 20;
    }

    void rangeBoundsOneNanosecondOffARow()
    {
        QFETCH(qint64, beginOffset);
        QFETCH(qint64, endOffset);
        QFETCH(int, rows);
        QFETCH(int, firstSecond);
        QFETCH(int, lastSecond);
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        auto shifted = [](Vtl15CmtDateTime t, qint64 ns) {
            return Vtl15CmtDateTime(quint64(qint64(t.nanoseconds()) + ns));
        };
        auto reader =
            table(stored, {shifted(second(11), beginOffset), shifted(second(20), endOffset)});
        QCOMPARE(reader->attach(), Status_Ok);
        QCOMPARE(reader->rowCount(), rows);
        QCOMPARE(reader->seekToIndex(0), second(quint64(firstSecond)));
        QCOMPARE(reader->value(0), double(firstSecond));
        QCOMPARE(reader->seekToIndex(rows - 1), second(quint64(lastSecond)));
        QCOMPARE(reader->seekNext(), Vtl15CmtDateTime());
    }

    void attachReadsNoRowBytes_data()
    {
        QTest::addColumn<QString>("question");
        for (const char* question : {"value", "rowValues", "rowDuration", "columnRowDuration",
                                     "currentIndex", "seekNext", "readRows"})
            QTest::newRow(question) << QString::fromLatin1(question);
    }

    void attachReadsNoRowBytes()
    {
        // A plot drawn from an overview attaches its reader and reads no row: the offset of the
        // range's first row comes from the time index alone. The first question that needs a row
        // finds the master on the range's first row (the eleventh), as if attach had moved it
        // there.
        QFETCH(QString, question);
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        const Rows master = rows(stored, "s", secondsFrom(1, 60, 1), 1, 1);
        const quint64 size = master.data->size();
        const uchar* mapped = master.data->mapRead(0, size);
        QVERIFY(mapped);
        const QByteArray bytes(reinterpret_cast<const char*>(mapped), int(size));
        master.data->unmapRead(mapped);
        int mappedWindows = 0;
        const IedDataStoragePtr counted(new FakeStorage(bytes, &mappedWindows));
        auto* row = new Vtl15CestExplicitDateTimeRow(master.index, counted,
                                                     Vtl15CmtDateTimeSpan(kSecond), 0);
        Vtl15CestTableReader reader({row},
                                    {new Vtl15CmstInt16ColumnModel(row->rowDataReference(), {}, 4)},
                                    {second(11), second(20)});
        QCOMPARE(reader.attach(), Status_Ok);
        QCOMPARE(reader.rowCount(), 10);
        QCOMPARE(mappedWindows, 0);
        if (question == "value") {
            QCOMPARE(reader.value(0), 11.0);
        } else if (question == "rowValues") {
            double values[1] = {-1};
            reader.rowValues(values, 1);
            QCOMPARE(values[0], 11.0);
        } else if (question == "rowDuration") {
            QCOMPARE(reader.rowDuration(), Vtl15CmtDateTimeSpan(kSecond));
        } else if (question == "columnRowDuration") {
            QCOMPARE(reader.columnRowDuration(0), Vtl15CmtDateTimeSpan(kSecond));
        } else if (question == "currentIndex") {
            QCOMPARE(reader.currentIndex(), qint64(0));
        } else if (question == "seekNext") {
            QCOMPARE(reader.seekNext(), second(12));
            QCOMPARE(reader.value(0), 12.0);
        } else {
            Vtl15CmtDateTime at = second(11);
            quint64 times[3] = {};
            double values[3] = {};
            QCOMPARE(reader.readRows(at, 3, times, values, 3, 1), 3);
            QCOMPARE(values[0], 11.0);
            QCOMPARE(values[2], 13.0);
            QCOMPARE(at, second(14));
        }
        QCOMPARE(reader.seekToIndex(9), second(20));
        QCOMPARE(reader.value(0), 20.0);
    }

    void seekPastTheLastRowLeavesTheFollower()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        auto reader = table(stored, {second(1), second(2000)});
        QCOMPARE(reader->attach(), Status_Ok);
        QCOMPARE(reader->seekToIndex(599), second(600));
        QCOMPARE(reader->value(1), 1000.0);
        QCOMPARE(reader->seekToIndex(1260), Vtl15CmtDateTime());
        QCOMPARE(reader->value(1), 1000.0);
    }

    void followerKeepsTheRowThatHoldsTheMasterTime()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        auto reader = table(stored, {second(1), second(2000)});
        QCOMPARE(reader->attach(), Status_Ok);
        QCOMPARE(reader->seekToIndex(0), second(1));
        // No ten-minute row ends at the first second.
        QVERIFY(qIsNaN(reader->value(1)));
        QCOMPARE(reader->columnNominalSpan(1), Vtl15CmtDateTimeSpan(600 * kSecond));
        QCOMPARE(reader->columnNominalSpan(0), Vtl15CmtDateTimeSpan(kSecond));
        int rowsRead = 1;
        for (Vtl15CmtDateTime t = reader->seekNext(); t.isValid(); t = reader->seekNext()) {
            QCOMPARE(reader->currentIndex(), qint64(rowsRead));
            QCOMPARE(reader->rowDuration(), Vtl15CmtDateTimeSpan(kSecond));
            ++rowsRead;
            const quint64 s = quint64(reader->value(0));
            QCOMPARE(t, second(s));
            const double follower = reader->value(1);
            // A row read at once holds the values read one by one, NaN past the columns.
            double row[3] = {-1, -1, -1};
            reader->rowValues(row, 3);
            QCOMPARE(row[0], double(s));
            QVERIFY(row[1] == follower || (qIsNaN(row[1]) && qIsNaN(follower)));
            QVERIFY(qIsNaN(row[2]));
            if (s <= 600)
                QCOMPARE(follower, 1000.0);
            else if (s <= 1200)
                QCOMPARE(follower, 1001.0);
            else
                QVERIFY2(qIsNaN(follower), qPrintable(QString::number(s)));
            if (s == 1200)
                QCOMPARE(reader->columnRowDuration(1), Vtl15CmtDateTimeSpan(600 * kSecond));
        }
        QCOMPARE(rowsRead, 1260);
    }

    void runsOfRowsHoldWhatAWalkReads_data()
    {
        QTest::addColumn<quint64>("from");
        QTest::addColumn<int>("runRows");
        QTest::addColumn<int>("columns");
        // The reading every table reader has, row after row, instead of the table's own.
        QTest::addColumn<bool>("rowByRow");
        // A master of records of several rows: the runs step through its records.
        QTest::addColumn<bool>("linearMaster");
        QTest::newRow("one row at a time") << quint64(0) << 1 << 6 << false << false;
        QTest::newRow("runs across the hole") << quint64(0) << 64 << 6 << false << false;
        QTest::newRow("runs from the hole, a column past the table")
            << quint64(120) << 7 << 7 << false << false;
        QTest::newRow("every row at once") << quint64(0) << 1000 << 6 << false << false;
        QTest::newRow("fewer columns") << quint64(230) << 16 << 3 << false << false;
        QTest::newRow("row by row, a column past the table")
            << quint64(0) << 64 << 7 << true << false;
        QTest::newRow("records of rows, runs across records and the hole")
            << quint64(0) << 7 << 2 << false << true;
        QTest::newRow("records of rows, from inside a record, every row at once")
            << quint64(55) << 1000 << 2 << false << true;
        QTest::newRow("records of rows, one row at a time")
            << quint64(0) << 1 << 2 << false << true;
    }

    void runsOfRowsHoldWhatAWalkReads()
    {
        QFETCH(quint64, from);
        QFETCH(int, runRows);
        QFETCH(int, columns);
        QFETCH(bool, rowByRow);
        QFETCH(bool, linearMaster);
        QTemporaryDir folder;
        const VtlTest::StoredRows walked(folder.filePath("walked"));
        const VtlTest::StoredRows run(folder.filePath("run"));
        QVERIFY(QDir().mkpath(folder.filePath("walked")) && QDir().mkpath(folder.filePath("run")));
        const Vtl15CmtDateTimeRange range(second(1), second(280));
        auto walker = linearMaster ? linearMasterTable(walked, range) : mixedTable(walked, range);
        auto reader = linearMaster ? linearMasterTable(run, range) : mixedTable(run, range);

        QVector<quint64> times;
        QVector<double> values;
        for (Vtl15CmtDateTime t = walker->seekFirstNotBefore(second(from)); t.isValid();
             t = walker->seekNext()) {
            times.append(t.nanoseconds());
            for (int c = 0; c < columns; ++c)
                values.append(walker->value(c));
        }
        QVERIFY(times.size() > 40);

        QVector<quint64> runTimes(runRows);
        QVector<double> runValues(runRows * columns);
        int rows = 0;
        Vtl15CmtDateTime at = reader->seekFirstNotBefore(second(from));
        while (at.isValid()) {
            const int read = rowByRow ? reader->Vtl15IestTableReader::readRows(
                                 at, runRows, runTimes.data(), runValues.data(), runRows, columns)
                                      : reader->readRows(at, runRows, runTimes.data(),
                                                         runValues.data(), runRows, columns);
            QVERIFY(read == runRows || (read > 0 && !at.isValid()));
            for (int i = 0; i < read; ++i, ++rows) {
                QCOMPARE(runTimes[i], times.value(rows));
                for (int c = 0; c < columns; ++c) {
                    const double expected = values.value(rows * columns + c);
                    const double got = runValues[c * runRows + i];
                    QVERIFY2(same(got, expected),
                             qPrintable(QStringLiteral("row %1 column %2: %3, walked %4")
                                            .arg(rows)
                                            .arg(c)
                                            .arg(got)
                                            .arg(expected)));
                }
            }
        }
        QCOMPARE(rows, times.size());
        QCOMPARE(reader->readRows(at, runRows, runTimes.data(), runValues.data(), runRows, columns),
                 0);
    }

    void queriesOfADetachedReaderAreEmpty()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        auto reader = table(stored, {second(1), second(2000)});
        QVERIFY(qIsNaN(reader->value(0)));
        double row[2] = {-1, -1};
        reader->rowValues(row, 2);
        QVERIFY(qIsNaN(row[0]) && qIsNaN(row[1]));
        QCOMPARE(reader->seekToIndex(0), Vtl15CmtDateTime());
        QCOMPARE(reader->columnCount(), 0);
        QCOMPARE(reader->detach(), Status_OperationError);
        QCOMPARE(reader->attach(), Status_Ok);
        QVERIFY(qIsNaN(reader->value(2)));
        QCOMPARE(reader->columnValueType(2).averaging(), Vtl15CmgValueTypeWithUnit().averaging());
        QVERIFY(!reader->column(2));
        QVERIFY(reader->column(1));
        QCOMPARE(reader->range(), Vtl15CmtDateTimeRange(second(1), second(2000)));
        QCOMPARE(reader->detach(), Status_Ok);
        QCOMPARE(reader->detach(), Status_OperationError);
        QCOMPARE(reader->rowCount(), 0);
    }

    void attachRefusesMissingParts()
    {
        QTemporaryDir folder;
        const VtlTest::StoredRows stored(folder.path());
        const Rows master = rows(stored, "s", {1, 2}, 1, 1);
        auto* row = new Vtl15CestExplicitDateTimeRow(master.index, master.data,
                                                     Vtl15CmtDateTimeSpan(kSecond), 0);
        Vtl15CestTableReader withoutColumns({row}, {}, {second(0), second(3)});
        QCOMPARE(withoutColumns.attach(), Status_OperationError);
        Vtl15CestTableReader withNullColumn({}, {nullptr}, {second(0), second(3)});
        QCOMPARE(withNullColumn.attach(), Status_OperationError);
        // A row over an empty data entry refuses, and its status comes back.
        auto* empty = new Vtl15CestExplicitDateTimeRow(
            master.index, stored.entry("e", QByteArray()), Vtl15CmtDateTimeSpan(kSecond), 0);
        Vtl15CestTableReader withEmptyRow(
            {empty}, {new Vtl15CmstInt16ColumnModel(empty->rowDataReference(), {}, 4)},
            {second(0), second(3)});
        QCOMPARE(withEmptyRow.attach(), Status_OperationError);
        QCOMPARE(withEmptyRow.columnCount(), 0);
    }
};

VTL_TEST_MAIN_CORE(TestTableReader)
#include "tst_vtl15cesttablereader.moc"
