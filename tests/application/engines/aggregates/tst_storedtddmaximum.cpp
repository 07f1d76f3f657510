// The largest stored TDD value over 10-minute records: the maximum of the average currents of the
// TDD columns, a selection without TDD columns, the restriction to one averaging, and columns
// that hold no value.

#include "A1TestArchive.h"
#include "StoredTddMaximum.h"
#include "Vtl15IestRecordingSettings.h"
#include "Vtl15NumericUtilities.h"

#include "VtlTest.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace Vtl15;
using VtlTest::A1TestArchive;

namespace {

// Checks maximumOfStoredTdd against small archives with known contents. Each test builds its own
// A1TestArchive, has addRecords write one data set of 10-minute records where records are needed,
// and passes columns() as the description of their bytes. The function then gets a column
// selection, a time range and the fixed Settings. Expected maxima are stored integers times the
// coefficient, so 30 with 0.5 gives 15.0. Two different NaN bit patterns tell rows without a value
// from no rows at all, which is why some results are compared as bits.
constexpr qint32 kSet = 4;
constexpr quint64 kFirstTick = 1767225600ull * 10000;
// Ticks are 100 µs long, 10000 to the second, so 600 s make 6000000.
constexpr quint64 kTenMinutesTicks = 6000000;

class Settings final : public Vtl15IestRecordingSettings
{
public:
    quint8 nominalFrequencyCode() const override { return 0; }
    // The same channel 7 as in kTdd and in the coefficient column.
    QVector<quint8> currentChannels() const override { return {7}; }
    quint8 averagingTime(int) const override { return Averaging_10min; }
    quint8 additionalAveragingTime() const override { return Averaging_1s; }
};

const Vtl15CmgValueType kTdd(51, 7, 130);

// The order must match the bytes addRecords writes: span 4, status 1, coefficient 4, pair 2 + 2,
// together 13 per record. A change on one side needs the same change on the other.
Vtl15CestAggregateA1TableReaderFactory::ColumnList columns()
{
    auto field = [](const Vtl15CmgValueType& valueType, quint8 dataType) {
        return Vtl15CmstA1Files::FileColumn{
            Vtl15SmstColumnDescription(valueType, Averaging_10min, kSet, dataType),
            Averaging_10min};
    };
    return {field(Vtl15CmgValueType(230, 254, 254), DataType_Int32_Span),
            field(Vtl15CmgValueType(231, 254, 254), DataType_Int8_Status),
            field(Vtl15CmgValueType(1, 7, 130), DataType_Float32_Coef1),
            field(kTdd, DataType_Int16xCoef1_Int16xCoef1)};
}

// Records whose pairs hold the currents given, with coefficient 1 of the value given.
void addRecords(A1TestArchive& archive, float coefficient, const QVector<qint16>& currents)
{
    QVector<quint64> ends;
    QVector<QByteArray> records;
    for (int i = 0; i < currents.size(); ++i) {
        // Stamps are interval ends, so the record at index 0 gets kFirstTick + 6000000, not
        // kFirstTick.
        ends.append(kFirstTick + quint64(i + 1) * kTenMinutesTicks);
        // The first half of the pair is a constant 5 and the second is the current. With
        // coefficient 0.5, reading the wrong half would give 2.5, a result no test expects.
        records.append(A1TestArchive::le32(quint32(kTenMinutesTicks)) + QByteArray(1, '\0')
                       + A1TestArchive::float32(coefficient) + A1TestArchive::le16(5)
                       + A1TestArchive::le16(currents.at(i)));
    }
    QCOMPARE(archive.add(kSet, Averaging_10min, ends, records), Status_Ok);
}

const Vtl15CmtDateTimeRange kAll(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum());

// Copies the bits unchanged, because comparing doubles by value cannot tell one NaN from another.
quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

class TestStoredTddMaximum : public QObject
{
    Q_OBJECT

private slots:
    void largestValue();
    void noTddColumns();
    void noValues();
    void rowsOfTheRange_data();
    void rowsOfTheRange();
    void noRowsGiveNoValue_data();
    void noRowsGiveNoValue();
};

void TestStoredTddMaximum::largestValue()
{
    A1TestArchive archive;
    addRecords(archive, 0.5f, {10, 30, 20});
    // The first entry is the coefficient column, which shares channel 7 with kTdd but has measure
    // type 1 instead of 51. It must not disturb the result.
    const QVector<QPair<Vtl15CmgValueType, quint8>> selected{{Vtl15CmgValueType(1, 7, 130), 13},
                                                             {kTdd, 13}};
    QCOMPARE(maximumOfStoredTdd(archive.archive(), Averaging_10min, columns(), selected, kAll,
                                false, 0, Settings()),
             15.0);
    // Restricted to another averaging: no TDD column is left.
    QVERIFY(isInvalidDouble(maximumOfStoredTdd(archive.archive(), Averaging_10min, columns(),
                                               selected, kAll, true, 3, Settings())));
}

void TestStoredTddMaximum::noTddColumns()
{
    A1TestArchive archive;
    addRecords(archive, 0.5f, {10});
    // The selected column exists and holds 0.5, yet it is no TDD column, so the answer must be
    // invalid and not 0.5.
    QVERIFY(isInvalidDouble(maximumOfStoredTdd(archive.archive(), Averaging_10min, columns(),
                                               {{Vtl15CmgValueType(1, 7, 130), 13}}, kAll, false, 0,
                                               Settings())));
}

void TestStoredTddMaximum::noValues()
{
    A1TestArchive archive;
    // The currents are ordinary numbers; the NaN coefficient turns both products into NaN.
    addRecords(archive, std::numeric_limits<float>::quiet_NaN(), {10, 20});
    const double result = maximumOfStoredTdd(archive.archive(), Averaging_10min, columns(),
                                             {{kTdd, 13}}, kAll, false, 0, Settings());
    // This is the plain quiet NaN: rows were scanned but none held a number.
    QCOMPARE(bitsOf(result), 0x7FF8000000000000ull);
}

// Rows are stamped with the end of their 10 minutes. A range takes the rows whose stamps lie in
// it, both ends included; values below zero are values too.
void TestStoredTddMaximum::rowsOfTheRange_data()
{
    QTest::addColumn<QVector<qint16>>("currents");
    QTest::addColumn<quint64>("fromTick");
    QTest::addColumn<quint64>("toTick");
    QTest::addColumn<double>("maximum");
    const quint64 row1 = kFirstTick + kTenMinutesTicks;
    const quint64 row2 = row1 + kTenMinutesTicks;
    const quint64 row3 = row2 + kTenMinutesTicks;
    const QVector<qint16> firstLargest{40, 30, 20};
    const QVector<qint16> lastLargest{10, 30, 60};
    QTest::newRow("from the first row's interval") << firstLargest << kFirstTick << row3 << 20.0;
    QTest::newRow("from the first row's stamp") << firstLargest << row1 << row3 << 20.0;
    // One tick past the first stamp drops the 40, leaving 30 * 0.5 = 15.
    QTest::newRow("after the first row") << firstLargest << row1 + 1 << row3 << 15.0;
    QTest::newRow("to the last row's stamp") << lastLargest << kFirstTick << row3 << 30.0;
    QTest::newRow("before the last row") << lastLargest << kFirstTick << row3 - 1 << 15.0;
    // Start and end are equal, so just the middle row counts: 30 * 0.5 = 15.
    QTest::newRow("one row") << lastLargest << row2 << row2 << 15.0;
    // The largest is -4 * 0.5 = -2; a maximum that started from zero would wrongly give 0.
    QTest::newRow("all below zero") << QVector<qint16>{-10, -4, -30} << kFirstTick << row3 << -2.0;
}

void TestStoredTddMaximum::rowsOfTheRange()
{
    QFETCH(QVector<qint16>, currents);
    QFETCH(quint64, fromTick);
    QFETCH(quint64, toTick);
    QFETCH(double, maximum);
    A1TestArchive archive;
    addRecords(archive, 0.5f, currents);
    // Vtl15CmtDateTime takes nanoseconds, and one tick is 100000 of them.
    const Vtl15CmtDateTimeRange range(Vtl15CmtDateTime(fromTick * 100000),
                                      Vtl15CmtDateTime(toTick * 100000));
    QCOMPARE(maximumOfStoredTdd(archive.archive(), Averaging_10min, columns(), {{kTdd, 13}}, range,
                                false, 0, Settings()),
             maximum);
}

// Without a row to scan the answer is the program's no-value double, not a quiet NaN.
void TestStoredTddMaximum::noRowsGiveNoValue_data()
{
    QTest::addColumn<QVector<qint16>>("currents");
    QTest::addColumn<quint64>("fromTick");
    const quint64 row3 = kFirstTick + 3 * kTenMinutesTicks;
    QTest::newRow("range after the last row") << QVector<qint16>{10, 30, 60} << row3 + 1;
    QTest::newRow("archive without records") << QVector<qint16>() << kFirstTick;
}

void TestStoredTddMaximum::noRowsGiveNoValue()
{
    QFETCH(QVector<qint16>, currents);
    QFETCH(quint64, fromTick);
    A1TestArchive archive;
    // With no currents the archive stays without any entry, which differs from an entry holding
    // zero records.
    if (!currents.isEmpty())
        addRecords(archive, 0.5f, currents);
    const Vtl15CmtDateTimeRange range(Vtl15CmtDateTime(fromTick * 100000),
                                      Vtl15CmtDateTime::maximum());
    const double result = maximumOfStoredTdd(archive.archive(), Averaging_10min, columns(),
                                             {{kTdd, 13}}, range, false, 0, Settings());
    // Also a NaN, but with all the lower bits set, so a check with isnan alone would not separate
    // it from the result in noValues.
    QCOMPARE(bitsOf(result), 0x7FFFFFFFFFFFFFFFull);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
VTL_TEST_MAIN_CORE(TestStoredTddMaximum)
#include "tst_storedtddmaximum.moc"
