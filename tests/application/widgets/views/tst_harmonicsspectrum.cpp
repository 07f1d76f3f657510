// The harmonic bars of the columns selected in the measurements table: which quantities count, the
// root-mean-square of every order over the records of the range, the percent modes and one bar
// series per quantity, over table readers of known rows.
#include "HarmonicsSpectrum.h"
#include "VtlTest.h"

#include <QtCore/QHash>
#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;

namespace {

// Runs the spectrum functions of HarmonicsSpectrum.h on an in-memory table and compares the
// resulting bars with figures worked out by hand. inputsFor() bundles the callbacks that
// harmonicsSpectrum() takes: a source that hands out a StoredSpectrumReader over the rows of
// storedValues(), a fixed averaging and a fixed percent mode. The source also logs its calls in a
// Requests object, so the tests can check what was read as well as what came out. barsOf() and
// ordersOf() flatten a returned series into plain vectors for the comparison.
constexpr quint8 kAveraging = 13;
constexpr qint32 kAverage = Vtl15CmgValueType::kValueAverage;

// Builds a column selection entry without naming a harmonic order; the orders come in later
// through HarmonicsSpectrumOrders. Two quantities that differ in averaging alone count as
// different, which the tests use by passing 2 instead of the default.
HarmonicsSpectrumQuantity quantity(quint8 type, quint8 channel, quint8 averaging = kAveraging)
{
    return {Vtl15CmgValueType(type, channel, kAverage), averaging};
}

// The stored rows of every (measure type, channel, order): one value per record.
using StoredValues = QHash<QPair<int, int>, QHash<int, QVector<double>>>;

// A table reader over stored rows for the columns asked; records that have no stored value
// read NaN.
class StoredSpectrumReader final : public Vtl15IestTableReader
{
public:
    // Takes its own copy of the rows and columns, so the reader does not depend on the containers
    // it was made from. The record count is separate from the stored rows: with 0 the table is
    // empty although values are stored.
    StoredSpectrumReader(const StoredValues& stored, QVector<Vtl15CmgValueTypeWithUnit> columns,
                         int records)
        : m_stored(stored)
        , m_columns(std::move(columns))
        , m_records(records)
    {
    }

    Status attach() override { return Status_Ok; }
    Status detach() override { return Status_Ok; }
    // The range is ignored: the reader reports the record count it was given whatever span is
    // asked for.
    int rowCountIn(const Vtl15CmtDateTimeRange&) override { return m_records; }
    int rowCount() override { return m_records; }
    int rowDataSize() override { return 0; }
    // The time asked for is ignored too, and the search starts at row 0. That fits inputsFor(),
    // whose range begins at 1000, the stamp of row 0.
    Vtl15CmtDateTime seekFirstNotBefore(Vtl15CmtDateTime) override { return seekToIndex(0); }
    Vtl15CmtDateTime seekToIndex(int index) override
    {
        // The row is stored even when it lies outside the table, so seekNext() and seekPrevious()
        // step on from there. The end shows in the returned time: with two records, rows 0 and 1
        // give 1000 and 1001, and row 2 gives a default-constructed time.
        m_row = index;
        return index >= 0 && index < m_records ? Vtl15CmtDateTime(quint64(1000 + index))
                                               : Vtl15CmtDateTime();
    }
    Vtl15CmtDateTime seekPrevious() override { return seekToIndex(m_row - 1); }
    Vtl15CmtDateTime seekNext() override { return seekToIndex(m_row + 1); }
    qint64 currentIndex() override { return m_row; }
    int columnCount() override { return m_columns.size(); }
    Vtl15CmgValueTypeWithUnit columnValueType(int column) override { return m_columns.at(column); }
    Vtl15CmtDateTimeSpan columnNominalSpan(int) override { return {}; }
    Vtl15CmtDateTimeSpan columnRowDuration(int) override { return {}; }
    Vtl15CmtDateTimeSpan rowDuration() override { return {}; }
    double value(int column) override
    {
        const Vtl15CmgValueType& type = m_columns.at(column).valueType();
        // QHash::value() returns an empty container for an unknown key, so a type, channel or
        // order without stored rows ends in an empty vector and reads NaN below instead of
        // failing.
        const QVector<double> values =
            m_stored.value({int(type.measureType()), int(type.channel())})
                .value(type.harmonicOrder());
        return m_row < values.size() ? values.at(m_row) : std::nan("");
    }
    Vtl15ImstAggregateColumnModel* column(int) override { return nullptr; }
    Vtl15CmtDateTimeRange range() override { return {}; }
    bool rowFlag() override { return false; }

private:
    StoredValues m_stored;
    QVector<Vtl15CmgValueTypeWithUnit> m_columns;
    int m_records = 0;
    // Starts before the first row, so a seek has to come before value(); seekNext() on a fresh
    // reader lands on row 0.
    int m_row = -1;
};

// Voltage harmonics of L1 over two records, orders 1 to 3: RMS 5, 2 and sqrt(2). L2 holds
// twice these values. The voltage interharmonics of L1 (orders 0 and 1): RMS 1 and 3, of L2 2
// and 4.
StoredValues storedValues()
{
    StoredValues stored;
    // The numbers tell a root-mean-square from a plain mean: order 1 gives 5 where the mean is 4,
    // and order 2 gives 2 where the mean of 2 and -2 is 0.
    stored[{15, 0}] = {{1, {1.0, 7.0}}, {2, {2.0, -2.0}}, {3, {0.0, 2.0}}};
    stored[{15, 1}] = {{1, {2.0, 14.0}}, {2, {4.0, -4.0}}, {3, {0.0, 4.0}}};
    stored[{29, 0}] = {{0, {1.0, 1.0}}, {1, {3.0, -3.0}}};
    stored[{29, 1}] = {{0, {2.0, -2.0}}, {1, {4.0, 4.0}}};
    return stored;
}

// Log of the calls to the source callback, in call order: the averaging and the columns asked for.
// One entry stands for one reader handed out.
struct Requests
{
    QList<QPair<quint8, QVector<Vtl15CmgValueTypeWithUnit>>> asked;
};

// The callbacks keep the requests pointer, so the Requests object must outlive the returned
// inputs. harmonics picks which of the two kinds is drawn, and mode is what the classifier
// answers: 0 for plain values, 1 and 2 for harmonics in percent of the fundamental or of the RMS,
// 3 and 4 for the same two with interharmonics.
HarmonicsSpectrumInputs inputsFor(bool harmonics, int mode, Requests* requests, int records = 2)
{
    HarmonicsSpectrumInputs inputs;
    inputs.harmonicCodes = {15, 16, 18, 19, 17};
    inputs.interharmonicCodes = {29, 30};
    inputs.harmonics = harmonics;
    inputs.range =
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime(quint64(1000)), Vtl15CmtDateTime(quint64(5000)));
    // Both limits are inclusive: 1 to 3 makes three orders, and 0 to 1 makes two, matching the
    // orders held in storedValues().
    inputs.recording.harmonics = HarmonicsSpectrumOrders{1, 3};
    inputs.recording.interharmonics = HarmonicsSpectrumOrders{0, 1};
    inputs.averagings = [](const QVector<Vtl15CmgValueTypeWithUnit>&) {
        return QVector<quint8>{kAveraging};
    };
    const StoredValues stored = storedValues();
    // The stored rows are captured by value because the callback runs after this function has
    // returned; records is copied for the same reason.
    inputs.sources = [stored, requests, records](quint8 averaging,
                                                 const QVector<Vtl15CmgValueTypeWithUnit>& columns,
                                                 const Vtl15CmtDateTimeRange&) {
        requests->asked.append({averaging, columns});
        return std::unique_ptr<Vtl15IestTableReader>(
            new StoredSpectrumReader(stored, columns, records));
    };
    inputs.classifier = [mode](const HarmonicsSpectrumQuantities&) { return mode; };
    return inputs;
}

// Reads the height of a bar from whichever end is not on the zero line: the upper end, or the
// lower one when the upper is 0. A NaN upper end compares unequal to 0 and is passed through,
// which rangeWithoutRecordsHasNoValues() relies on.
QVector<double> barsOf(const HarmonicsSpectrumSeries& series)
{
    QVector<double> values;
    for (const Vtl15SmgrBoundedDot& bar : series->bars())
        values.append(bar.upper.y != 0.0 ? bar.upper.y : bar.lower.y);
    return values;
}

QVector<qint64> ordersOf(const HarmonicsSpectrumSeries& series)
{
    QVector<qint64> orders;
    for (const Vtl15SmgrBoundedDot& bar : series->bars())
        orders.append(bar.position);
    return orders;
}

// Compares with an absolute tolerance, since the expected values contain square roots that need
// not match to the last bit. The sizes are checked first, so a missing or extra bar fails as well.
bool close(const QVector<double>& actual, const QVector<double>& expected)
{
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        if (std::abs(actual.at(i) - expected.at(i)) > 1e-9)
            return false;
    }
    return true;
}

} // namespace

// Lets QTest::addColumn() and QFETCH carry this type. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(HarmonicsSpectrumQuantities)

class TstHarmonicsSpectrum : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with selectedQuantities() through the _data suffix and runs that test
    // once per row.
    void selectedQuantities_data()
    {
        QTest::addColumn<HarmonicsSpectrumQuantities>("columns");
        QTest::addColumn<HarmonicsSpectrumQuantities>("expected");
        // Type 0 is not among the codes 15 and 16 and drops out. The rest stay in selection order,
        // 16 before 15, not in the order of the code list.
        QTest::newRow("codes only, in column order")
            << HarmonicsSpectrumQuantities{quantity(0, 0), quantity(16, 7), quantity(15, 0)}
            << HarmonicsSpectrumQuantities{quantity(16, 7), quantity(15, 0)};
        QTest::newRow("a repeated quantity once")
            << HarmonicsSpectrumQuantities{quantity(15, 0), quantity(15, 0), quantity(15, 0, 2)}
            << HarmonicsSpectrumQuantities{quantity(15, 0), quantity(15, 0, 2)};
        HarmonicsSpectrumQuantities many;
        // 30 distinct channels exceed the limit without any repeats, so the cut alone shortens the
        // list, and it keeps the leading ones.
        for (quint8 channel = 0; channel < 30; ++channel)
            many.append(quantity(15, channel));
        QTest::newRow("at most 24") << many << many.mid(0, kHarmonicsQuantityLimit);
    }

    void selectedQuantities()
    {
        QFETCH(HarmonicsSpectrumQuantities, columns);
        QFETCH(HarmonicsSpectrumQuantities, expected);
        QCOMPARE(selectedHarmonicsQuantitiesOf(columns, {15, 16}), expected);
    }

    void interharmonicsBringTheirHarmonics()
    {
        // Types 29 and 30 map to 15 and 16 with channel and averaging kept, while 40 has no
        // harmonic counterpart and yields 255. The entry stays in the list, so positions still
        // match the input.
        const HarmonicsSpectrumQuantities harmonics =
            harmonicsOfInterharmonics({quantity(29, 0), quantity(30, 7, 2), quantity(40, 1)});
        QCOMPARE(
            harmonics,
            (HarmonicsSpectrumQuantities{quantity(15, 0), quantity(16, 7, 2), quantity(255, 1)}));
    }

    void expansionDropsRepeatedColumns()
    {
        // Two equal quantities over three orders would make six columns; three remain, in
        // ascending order.
        const QVector<Vtl15CmgValueTypeWithUnit> columns =
            expandedSpectrumColumns({quantity(15, 0), quantity(15, 0)},
                                    HarmonicsSpectrumOrders{1, 3}, HarmonicsSpectrumUnit());
        QCOMPARE(columns.size(), 3);
        for (int j = 0; j < 3; ++j) {
            QCOMPARE(int(columns.at(j).valueType().harmonicOrder()), j + 1);
            QCOMPARE(quint8(columns.at(j).averaging()), kAveraging);
        }
    }

    // The root-mean-square of every order, by hand: L1 sqrt((1 + 49) / 2) = 5, sqrt(8 / 2) = 2,
    // sqrt(4 / 2) = sqrt(2); L2 twice these. In percent of the fundamental: 100, 40, 28.28; of
    // sqrt(1 + 25 + 4 + 2) = sqrt(32): 88.39, 35.36, 25 (L2: sqrt(1 + 124)).
    void harmonicsPerQuantity_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<double>>("l1");
        QTest::addColumn<QVector<double>>("l2");
        const double r2 = std::sqrt(2.0);
        QTest::newRow("values") << 0 << QVector<double>{5.0, 2.0, r2}
                                << QVector<double>{10.0, 4.0, 2.0 * r2};
        QTest::newRow("percent of the fundamental")
            << 1 << QVector<double>{100.0, 40.0, 100.0 * r2 / 5.0}
            << QVector<double>{100.0, 40.0, 100.0 * r2 / 5.0};
        // The 1 under the root does not scale with the values, so L2 differs from L1 here although
        // its values are doubled: order 1 gives 88.39 for L1 and 1000 / sqrt(125) = 89.44 for L2.
        const double s1 = std::sqrt(32.0);
        const double s2 = std::sqrt(125.0);
        QTest::newRow("percent of the RMS")
            << 2 << QVector<double>{500.0 / s1, 200.0 / s1, 25.0}
            << QVector<double>{1000.0 / s2, 400.0 / s2, 200.0 * r2 / s2};
        QTest::newRow("an interharmonic mode leaves harmonics")
            << 3 << QVector<double>{5.0, 2.0, r2} << QVector<double>{10.0, 4.0, 2.0 * r2};
    }

    void harmonicsPerQuantity()
    {
        QFETCH(int, mode);
        QFETCH(QVector<double>, l1);
        QFETCH(QVector<double>, l2);
        Requests requests;
        const HarmonicsSpectrumInputs inputs = inputsFor(true, mode, &requests);
        // Type 0 matches no code and type 29 is an interharmonic, so of four columns two give a
        // series, L1 and then L2.
        const QList<HarmonicsSpectrumSeries> series = harmonicsSpectrum(
            {quantity(0, 0), quantity(15, 0), quantity(29, 0), quantity(15, 1)}, inputs);
        QCOMPARE(series.size(), 2);
        QVERIFY(close(barsOf(series.at(0)), l1));
        QVERIFY(close(barsOf(series.at(1)), l2));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(ordersOf(series.at(0)), (QVector<qint64>{1, 2, 3}));
        QCOMPARE(int(series.at(1)->valueType().valueType().channel()), 1);
        QCOMPARE(quint8(series.at(1)->valueType().valueType().measureType()), quint8(15));
        // Only the harmonic part is read in harmonics mode: one source of both quantities.
        QCOMPARE(requests.asked.size(), 1);
        QCOMPARE(requests.asked.first().first, kAveraging);
        // Two quantities times orders 1 to 3.
        QCOMPARE(requests.asked.first().second.size(), 6);
    }

    // Interharmonics of L1: RMS 1 and 3; L2: 2 and 4. Each in percent of the fundamental of its
    // own phase (5 and 10), or of the RMS of its own phase's harmonics (sqrt(32), sqrt(125)).
    void interharmonicsPerQuantity_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<double>>("l1");
        QTest::addColumn<QVector<double>>("l2");
        QTest::newRow("values") << 0 << QVector<double>{1.0, 3.0} << QVector<double>{2.0, 4.0};
        QTest::newRow("percent of the fundamental")
            << 3 << QVector<double>{20.0, 60.0} << QVector<double>{20.0, 40.0};
        const double s1 = std::sqrt(32.0);
        const double s2 = std::sqrt(125.0);
        QTest::newRow("percent of the RMS") << 4 << QVector<double>{100.0 / s1, 300.0 / s1}
                                            << QVector<double>{200.0 / s2, 400.0 / s2};
        QTest::newRow("a harmonic mode leaves interharmonics")
            << 1 << QVector<double>{1.0, 3.0} << QVector<double>{2.0, 4.0};
    }

    void interharmonicsPerQuantity()
    {
        QFETCH(int, mode);
        QFETCH(QVector<double>, l1);
        QFETCH(QVector<double>, l2);
        Requests requests;
        // The harmonics of L2 are not selected, yet its percentages need them: 2 and 4 over its
        // fundamental of 10 give 20 and 40. They have to be derived from the interharmonic, as
        // harmonicsOfInterharmonics() does. The selected type 15 gets no series of its own.
        const QList<HarmonicsSpectrumSeries> series = harmonicsSpectrum(
            {quantity(15, 0), quantity(29, 0), quantity(29, 1)}, inputsFor(false, mode, &requests));
        QCOMPARE(series.size(), 2);
        QVERIFY(close(barsOf(series.at(0)), l1));
        QVERIFY(close(barsOf(series.at(1)), l2));
        QCOMPARE(ordersOf(series.at(1)), (QVector<qint64>{0, 1}));
        QCOMPARE(quint8(series.at(0)->valueType().valueType().measureType()), quint8(29));
        // The harmonics that normalise them and the interharmonics, each from its own source.
        QCOMPARE(requests.asked.size(), 2);
    }

    void nothingSelectedOfTheMode()
    {
        Requests requests;
        // A column of the other kind does not count as a selection. The result is empty, and the
        // log checked below shows that no source was opened for it.
        QVERIFY(harmonicsSpectrum({quantity(29, 0)}, inputsFor(true, 0, &requests)).isEmpty());
        QVERIFY(harmonicsSpectrum({quantity(15, 0)}, inputsFor(false, 0, &requests)).isEmpty());
        QVERIFY(requests.asked.isEmpty());
    }

    void rangeWithoutRecordsHasNoValues()
    {
        Requests requests;
        // The quantity is selected, so its series exists even with zero records; what is missing
        // shows as NaN bars, not as zeros.
        const QList<HarmonicsSpectrumSeries> series =
            harmonicsSpectrum({quantity(15, 0)}, inputsFor(true, 0, &requests, 0));
        QCOMPARE(series.size(), 1);
        for (double value : barsOf(series.first()))
            QVERIFY(std::isnan(value));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc file has to be included after the class
// definition.
VTL_TEST_MAIN(TstHarmonicsSpectrum)
#include "tst_harmonicsspectrum.moc"
