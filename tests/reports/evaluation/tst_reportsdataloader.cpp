// The report data loader over stored rows read back by the archive's table reader: the report
// period (a row is stamped at the end of its interval: the row at the start left out, the row at
// the end kept), the flag modes, the averaging that skips empty rows, the
// power tests of the three single-class limits and the split, the class and key tables by
// active power, the column and count tables (the fifteen-minute counts in one pass), the
// interpolation, the flicker values with their flag words, the power filter with its complete
// rows, the increments by power class, the events with the power state at their start, the
// timed values and a source without readers.

#include "FixedEventsReader.h"
#include "ReportRowsSource.h"
#include "ReportsDataLoader.h"

#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using namespace Vtl15;
using Reports::ReportsPowerZeroLimit;
using VtlTest::AggregatedRows;
using VtlTest::ReportRowsSource;
using Columns = Reports::IReportsGeneralInfo::Columns;

Q_DECLARE_METATYPE(Reports::ReportsPowerZero)

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr quint8 kAveraging = 13;

const Vtl15CmgValueTypeWithUnit kFlags = ReportsDataLoader::timeFlagsColumn(kAveraging);
const Vtl15CmgValueTypeWithUnit kVoltage = AggregatedRows::quantity(0, 0, 130);
const Vtl15CmgValueTypeWithUnit kCurrentL2 = AggregatedRows::quantity(1, 8, 130);
const Vtl15CmgValueTypeWithUnit kPowerL1 = AggregatedRows::quantity(5, 7, 130);
const Vtl15CmgValueTypeWithUnit kPowerL2 = AggregatedRows::quantity(5, 8, 130);
const Vtl15CmgValueTypeWithUnit kSecondaryFlags = AggregatedRows::quantity(254, 254, 254);
const Vtl15CmgValueTypeWithUnit kPstL1 = AggregatedRows::quantity(27, 0, 131);
const Vtl15CmgValueTypeWithUnit kPltL1 = AggregatedRows::quantity(28, 0, 131);
const Vtl15CmgValueTypeWithUnit kPltL2 = AggregatedRows::quantity(28, 1, 131);
const Vtl15CmgValueTypeWithUnit kPltTotal = AggregatedRows::quantity(28, 14, 131);

// Six rows at minutes 10 to 60, each stamped at the end of its interval; the report period is
// (0, 50], so the last row is left out.
const QVector<quint64> kMinutes = {10, 20, 30, 40, 50, 60};
const Vtl15CmtDateTimeRange kPeriod(AggregatedRows::timeOf(0), AggregatedRows::timeOf(50));

std::unique_ptr<ReportRowsSource> rowsSource()
{
    auto source = std::make_unique<ReportRowsSource>(kMinutes);
    source->setValues(kFlags, {0, 0x40, 1, 0, 0x41, 0});
    source->setValues(kVoltage, {230, 231, 232, kNaN, 234, 235});
    source->setValues(kCurrentL2, {1, 2, 3, 4, 5, 6});
    source->setValues(kPowerL1, {100, -50, 0, 10, 0.5f, 100});
    source->setValues(kPowerL2, {-1, -2, 3, 0, 0, 0});
    // Row flags 0, 0x40, 1, 0, 0x41, 0 against the secondary flags of the flicker values.
    source->setValues(kSecondaryFlags, {0, 0, 0x08, 0x40, 0x01, 0x10});
    for (const Vtl15CmgValueTypeWithUnit& flicker : {kPstL1, kPltL1, kPltL2, kPltTotal})
        source->setValues(flicker, {1, 2, 3, 4, 5, 6});
    return source;
}

ReportsDataLoader loaderOver(std::unique_ptr<ReportRowsSource> source = rowsSource(),
                             const Vtl15CmtDateTimeRange& period = kPeriod)
{
    return ReportsDataLoader(period, std::move(source), 7.5, qQNaN());
}

// The period (0, 60] of all six rows.
const Vtl15CmtDateTimeRange kAllRows(AggregatedRows::timeOf(0), AggregatedRows::timeOf(60));

// A voltage event of a channel and source beginning and ending at minutes of the rows' day.
Vtl15CmstSingleEvent voltageEvent(quint8 channel, quint8 source, quint32 beginMinute)
{
    const quint32 ticksPerMinute = quint32(AggregatedRows::kTicksPerMinute);
    const Vtl15CmstEventId id(0, 0, channel, 3, 0, 0, source, beginMinute * ticksPerMinute,
                              (beginMinute + 1) * ticksPerMinute, 200.0f, 210.0f);
    return Vtl15CmstSingleEvent(id, AggregatedRows::timeOf(0), AggregatedRows::timeOf(0));
}

} // namespace

class TstReportsDataLoader : public QObject
{
    Q_OBJECT

private slots:
    void flagModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<double>>("expected");
        QTest::newRow("every row") << 0 << QVector<double>{230, 231, 232, 234};
        QTest::newRow("bit 6 clear") << 1 << QVector<double>{230, 232};
        QTest::newRow("bit 0 clear") << 2 << QVector<double>{230, 231};
        QTest::newRow("no row") << 5 << QVector<double>{};
    }
    void flagModes()
    {
        QFETCH(int, mode);
        QFETCH(QVector<double>, expected);
        const ReportsDataLoader loader = loaderOver();
        QCOMPARE(loader.values({kFlags, kVoltage}, kAveraging, mode), expected);
        QCOMPARE(loader.loadCurrentFirst(), 7.5);
        QVERIFY(std::isnan(loader.loadCurrentSecond()));
    }

    void periodsAndEmptyRows()
    {
        const ReportsDataLoader loader = loaderOver();
        // Without a flags column the value column is column 0.
        QCOMPARE(loader.values({kCurrentL2}, kAveraging, 0), (QVector<double>{1, 2, 3, 4, 5}));
        // The rows of a period end after its start and not after its end: the row stamped at the
        // start belongs to the period before, the row stamped at the end to this one.
        const Vtl15CmtDateTimeRange inner(AggregatedRows::timeOf(20), AggregatedRows::timeOf(40));
        QCOMPARE(loader.valuesInRange({kFlags, kCurrentL2}, kAveraging, 0, inner),
                 (QVector<double>{3, 4}));
        const Vtl15CmtDateTimeRange whole(AggregatedRows::timeOf(10), AggregatedRows::timeOf(60));
        QCOMPARE(loader.valuesInRange({kFlags, kCurrentL2}, kAveraging, 0, whole),
                 (QVector<double>{2, 3, 4, 5, 6}));
        const Vtl15CmtDateTimeRange first(AggregatedRows::timeOf(0), AggregatedRows::timeOf(10));
        QCOMPARE(loader.valuesInRange({kFlags, kCurrentL2}, kAveraging, 0, first),
                 (QVector<double>{1}));
        // Averaging 7 skips the rows whose column 0 is no number before the flag test.
        auto source = rowsSource();
        source->setValues(kFlags, {0, kNaN, 0, 0, 0, 0});
        const ReportsDataLoader sparse = loaderOver(std::move(source));
        QCOMPARE(sparse.values({kFlags, kCurrentL2}, 7, 0), (QVector<double>{1, 3, 4, 5}));
        QCOMPARE(sparse.values({kFlags, kCurrentL2}, kAveraging, 0),
                 (QVector<double>{1, 2, 3, 4, 5}));
    }

    void powerTests_data()
    {
        using Reports::ReportsPowerZero;
        QTest::addColumn<QVector<ReportsPowerZero>>("classes");
        QTest::addColumn<QVector<double>>("expected");
        // Powers of the rows 10-50: 100, -50, 0, 10, 0.5 against the limit 1.
        QTest::newRow("consumption")
            << QVector<ReportsPowerZero>{Reports::powerOverZero} << QVector<double>{1, 4};
        QTest::newRow("generation")
            << QVector<ReportsPowerZero>{Reports::powerUnderZero} << QVector<double>{2};
        QTest::newRow("suspended")
            << QVector<ReportsPowerZero>{Reports::powerEqualsZero} << QVector<double>{3, 5};
        QTest::newRow("split passes both ends")
            << Reports::splitPowerClasses() << QVector<double>{1, 2, 4};
    }
    void powerTests()
    {
        QFETCH(QVector<Reports::ReportsPowerZero>, classes);
        QFETCH(QVector<double>, expected);
        const ReportsDataLoader loader = loaderOver();
        const ReportsPowerZeroLimit limit(classes, 1.0, {kPowerL1});
        QCOMPARE(loader.valuesWithPowerZero({kFlags, kCurrentL2}, kAveraging, 0, kPowerL1, limit),
                 expected);
    }

    void valuesByPowerClass()
    {
        const ReportsDataLoader loader = loaderOver();
        const ReportsPowerZeroLimit limit(Reports::splitPowerClasses(), 1.0, {kPowerL1});
        const auto table = loader.valuesByPowerClass(1, {kFlags, kVoltage}, limit);
        QCOMPARE(table.value(Reports::powerOverZero).value(kVoltage), (QVector<double>{230}));
        // Row 40 has no voltage: it counts as excluded with its NaN; the flagged rows 20 and 50
        // are excluded too.
        const QVector<double> excluded = table.value(Reports::excluded).value(kVoltage);
        QCOMPARE(excluded.size(), 3);
        QCOMPARE(excluded.at(0), 231.0);
        QVERIFY(std::isnan(excluded.at(1)));
        QCOMPARE(excluded.at(2), 234.0);
        QCOMPARE(table.value(Reports::powerEqualsZero).value(kVoltage), (QVector<double>{232}));

        const ReportsPowerZeroLimit standard(Reports::standardPowerClasses(), 1.0, {kPowerL1});
        QCOMPARE(loader.valuesByPowerClass(1, {kFlags, kVoltage}, standard)
                     .value(Reports::standardReport)
                     .value(kVoltage),
                 (QVector<double>{230, 232}));
    }

    void columnAndCountTables()
    {
        const ReportsDataLoader loader = loaderOver();
        const auto table = loader.columnValues({kFlags, kVoltage, kCurrentL2}, kAveraging, 2);
        QCOMPARE(table.value(kVoltage), (QVector<double>{230, 231}));
        QCOMPARE(table.value(kCurrentL2), (QVector<double>{1, 2, 4}));
        QVERIFY(!table.contains(kFlags));

        const auto counts = loader.valueCounts(kAveraging, 0, {kVoltage, kCurrentL2}, kAveraging);
        QCOMPARE(counts.value(kVoltage), 4);
        QCOMPARE(counts.value(kCurrentL2), 5);
        const auto separate = loader.valueCounts(14, 1, {kVoltage, kPowerL2}, kAveraging);
        QCOMPARE(separate.value(kVoltage), 2);
        QCOMPARE(separate.value(kPowerL2), 3);
        QVERIFY(loader.valueCounts(kAveraging, 0, {}, kAveraging).isEmpty());

        QTest::ignoreMessage(QtWarningMsg, "ColumnVector is empty");
        QVERIFY(loader.columnValues({}, kAveraging, 0).isEmpty());
    }

    void fifteenMinuteCountsInOnePass()
    {
        std::unique_ptr<ReportRowsSource> source = rowsSource();
        const ReportRowsSource& rows = *source;
        const ReportsDataLoader loader = loaderOver(std::move(source));
        const auto counts = loader.valueCounts(14, 1, {kVoltage, kPowerL2, kVoltage}, kAveraging);
        // One reader for all columns; the repeated column counted once, as its own series.
        QCOMPARE(rows.readersMade(), 1);
        QCOMPARE(counts.size(), 2);
        QCOMPARE(counts.value(kVoltage), 2);
        QCOMPARE(counts.value(kPowerL2), 3);
    }

    // Under flag mode 0 every row of the period counts, a row without flags too (the averaging
    // whose values skip such rows included), and a column named twice counts once; a recording
    // without the flags column gives no counts, as no reader of the columns with it is made.
    void countsOfEveryRow()
    {
        auto source = rowsSource();
        source->setValues(ReportsDataLoader::timeFlagsColumn(7), {0, kNaN, 0x41, 0x40, 0, 0});
        const ReportRowsSource& rows = *source;
        const ReportsDataLoader loader = loaderOver(std::move(source));
        const auto counts = loader.valueCounts(7, 0, {kCurrentL2, kVoltage, kCurrentL2}, 7);
        QCOMPARE(rows.readersMade(), 1);
        QCOMPARE(counts.size(), 2);
        QCOMPARE(counts.value(kCurrentL2), 5);
        QCOMPARE(counts.value(kVoltage), 4);
        // The rows at minutes 10, 20 (no flags: none set) and 50 have bit 6 clear.
        QCOMPARE(loader.valueCounts(7, 1, {kCurrentL2}, 7).value(kCurrentL2), 3);

        auto unflagged = rowsSource();
        unflagged->setUnstored({ReportsDataLoader::timeFlagsColumn(7)});
        const ReportsDataLoader without = loaderOver(std::move(unflagged));
        QCOMPARE(without.valueCounts(7, 0, {kCurrentL2}, 7).value(kCurrentL2, -1), 0);
    }

    void columnValuesByPowerKey()
    {
        const ReportsDataLoader loader = loaderOver();
        const ReportsPowerZeroLimit limit(Reports::splitPowerClasses(), 1.0, {kPowerL1});
        // The voltage L1N goes with the power of L1, the current of L2 with the power of L2.
        const auto table = loader.columnValuesByPowerKey(
            kAveraging, 0, {kFlags, kVoltage, kCurrentL2}, {kPowerL1, kPowerL2}, limit);
        const int over = Reports::powerZeroIndex(Reports::powerOverZero);
        const int zero = Reports::powerZeroIndex(Reports::powerEqualsZero);
        const int under = Reports::powerZeroIndex(Reports::powerUnderZero);
        // Row 40 has no voltage and gives none.
        QCOMPARE(table.value(over).value(kVoltage), (QVector<double>{230}));
        QCOMPARE(table.value(under).value(kVoltage), (QVector<double>{231}));
        QCOMPARE(table.value(zero).value(kVoltage), (QVector<double>{232, 234}));
        QCOMPARE(table.value(under).value(kCurrentL2), (QVector<double>{1, 2}));
        QCOMPARE(table.value(over).value(kCurrentL2), (QVector<double>{3}));
        QCOMPARE(table.value(zero).value(kCurrentL2), (QVector<double>{4, 5}));

        QTest::ignoreMessage(QtWarningMsg, "columnPower is empty");
        QVERIFY(loader.columnValuesByPowerKey(kAveraging, 0, {kVoltage}, {}, limit).isEmpty());
    }

    void interpolatedValue_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("yLimit");
        QTest::addColumn<QVector<double>>("expected");
        // X is the current of L2 (1-5), Y the power of L2, Z the voltage (row 40 has none).
        QTest::newRow("exact match") << 3.0 << 10.0 << QVector<double>{232};
        QTest::newRow("between the nearest usable points") << 3.5 << 10.0 << QVector<double>{232.5};
        QTest::newRow("Y limit leaves no point above") << 3.5 << 0.0 << QVector<double>{};
        QTest::newRow("beyond the last point") << 9.0 << 10.0 << QVector<double>{};
    }
    void interpolatedValue()
    {
        QFETCH(double, target);
        QFETCH(double, yLimit);
        QFETCH(QVector<double>, expected);
        const ReportsDataLoader loader = loaderOver();
        QCOMPARE(loader.interpolatedValue(0, 0, kAveraging, kVoltage.valueType(),
                                          kPowerL2.valueType(), yLimit, kCurrentL2.valueType(),
                                          target),
                 expected);
        // Z of the same value type as Y is read from Y's column.
        QCOMPARE(loader.interpolatedValue(0, 0, kAveraging, kPowerL2.valueType(),
                                          kPowerL2.valueType(), 10.0, kCurrentL2.valueType(), 3.0),
                 (QVector<double>{3}));
    }

    void flagWords_data()
    {
        QTest::addColumn<bool>("firmwareCurrent");
        QTest::addColumn<Vtl15CmgValueTypeWithUnit>("flicker");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("withSecondary");
        QTest::addColumn<QVector<double>>("expected");
        // Over the period (0, 60] of every row, the one stamped at its end (minute 60, value 6)
        // included.
        const QVector<double> all{1, 2, 3, 4, 5, 6};
        QTest::newRow("current firmware, every row") << true << kPltL1 << 0 << true << all;
        QTest::newRow("current firmware, bit 6 of the row flags")
            << true << kPltL1 << 1 << true << QVector<double>{1, 3, 4, 6};
        QTest::newRow("current firmware, bit 0 of the row flags")
            << true << kPltL1 << 2 << true << QVector<double>{1, 2, 4, 6};
        QTest::newRow("current firmware, no row")
            << true << kPltL1 << 5 << true << QVector<double>{};
        QTest::newRow("Plt, bit 6 of the secondary flags")
            << false << kPltL1 << 1 << true << QVector<double>{1, 2, 3, 5, 6};
        QTest::newRow("Plt L1, bit 3")
            << false << kPltL1 << 2 << true << QVector<double>{1, 2, 4, 5, 6};
        QTest::newRow("Plt L2, bit 4")
            << false << kPltL2 << 2 << true << QVector<double>{1, 2, 3, 4, 5};
        QTest::newRow("Plt of no phase") << false << kPltTotal << 2 << true << all;
        QTest::newRow("Pst, bit 6 of the row flags")
            << false << kPstL1 << 1 << true << QVector<double>{1, 3, 4, 6};
        QTest::newRow("Pst L1, bit 0")
            << false << kPstL1 << 2 << true << QVector<double>{1, 2, 3, 4, 6};
        QTest::newRow("flag words, every row") << false << kPstL1 << 0 << true << all;
        QTest::newRow("flag words, no row") << false << kPltL1 << 5 << true << QVector<double>{};
        QTest::newRow("no secondary flags stored") << false << kPltL1 << 2 << false << all;
    }
    void flagWords()
    {
        QFETCH(bool, firmwareCurrent);
        QFETCH(Vtl15CmgValueTypeWithUnit, flicker);
        QFETCH(int, mode);
        QFETCH(bool, withSecondary);
        QFETCH(QVector<double>, expected);
        auto source = rowsSource();
        source->setFirmwareCurrent(firmwareCurrent);
        if (!withSecondary)
            source->setMissingMeasureTypes({254});
        const ReportsDataLoader loader = loaderOver(std::move(source), kAllRows);
        const auto table =
            loader.columnValues({kFlags, kSecondaryFlags, flicker}, kAveraging, mode);
        QCOMPARE(table.value(flicker), expected);
        // The flags and the secondary flags of the same rows, 0 where none are stored.
        const QVector<double> rowFlags{0, 0x40, 1, 0, 0x41, 0};
        const QVector<double> secondary{0, 0, 0x08, 0x40, 0x01, 0x10};
        QVector<double> expectedFlags;
        QVector<double> expectedSecondary;
        for (double value : expected) {
            expectedFlags << rowFlags.at(int(value) - 1);
            expectedSecondary << (withSecondary ? secondary.at(int(value) - 1) : 0.0);
        }
        QCOMPARE(table.value(kFlags), expectedFlags);
        QCOMPARE(table.value(kSecondaryFlags), expectedSecondary);
    }

    void flagWordsWithPowerZero()
    {
        const ReportsDataLoader loader = loaderOver(rowsSource(), kAllRows);
        // The power of L1 (100, -50, 0, 10, 0.5, 100) above 1 at minutes 10, 40 and 60.
        const ReportsPowerZeroLimit over({Reports::powerOverZero}, 1.0, {kPowerL1});
        const QVector<double> expected{1, 4, 6};
        QCOMPARE(loader
                     .columnValuesWithPowerZero(kAveraging, 0,
                                                {kFlags, kSecondaryFlags, kPltL1, kPowerL1}, over)
                     .value(kPltL1),
                 expected);
        // Without a power column in the list the limit's power column is read.
        const auto table = loader.columnValuesWithPowerZero(
            kAveraging, 0, {kFlags, kSecondaryFlags, kPltL1}, over);
        QCOMPARE(table.value(kPltL1), expected);
        QCOMPARE(table.value(kSecondaryFlags), (QVector<double>{0, 0x40, 0x10}));
        QVERIFY(!table.contains(kPowerL1));
        // Without the secondary flags the power column still follows the value.
        auto source = rowsSource();
        source->setMissingMeasureTypes({254});
        QCOMPARE(loaderOver(std::move(source), kAllRows)
                     .columnValuesWithPowerZero(kAveraging, 0,
                                                {kFlags, kSecondaryFlags, kPltL1, kPowerL1}, over)
                     .value(kPltL1),
                 expected);

        auto refusing = rowsSource();
        refusing->setRefusing(true);
        QTest::ignoreMessage(QtWarningMsg, "Unable to create table reader");
        QVERIFY(loaderOver(std::move(refusing))
                    .columnValues({kFlags, kSecondaryFlags, kPltL1}, kAveraging, 0)
                    .isEmpty());
    }

    void powerFilter()
    {
        const ReportsDataLoader loader = loaderOver();
        const ReportsPowerZeroLimit over({Reports::powerOverZero}, 1.0, {kPowerL1});
        // Rows 10 and 40 pass; row 40 lacks the voltage of the power's phase group.
        const auto strict = loader.columnValuesWithPowerFilter(
            kAveraging, 0, {kVoltage, kCurrentL2}, kPowerL1, true, over);
        QCOMPARE(strict.value(kVoltage), (QVector<double>{230}));
        QCOMPARE(strict.value(kCurrentL2), (QVector<double>{1}));
        const auto loose = loader.columnValuesWithPowerFilter(kAveraging, 0, {kVoltage, kCurrentL2},
                                                              kPowerL1, false, over);
        QCOMPARE(loose.value(kVoltage), (QVector<double>{230}));
        QCOMPARE(loose.value(kCurrentL2), (QVector<double>{1, 4}));
        QTest::ignoreMessage(QtWarningMsg, "ColumnVector is empty");
        QVERIFY(
            loader.columnValuesWithPowerFilter(kAveraging, 0, {}, kPowerL1, true, over).isEmpty());
    }

    void increments()
    {
        const ReportsPowerZeroLimit limit(Reports::splitPowerClasses(), 1.0, {kPowerL1, kPowerL2});
        const auto table =
            loaderOver().incrementsByPowerClass(kAveraging, 0, {kFlags, kCurrentL2}, limit);
        // The current of L2 rises by 1 a row; the power of L2 gives the class, none for row 10.
        QCOMPARE(table.value(Reports::powerUnderZero).value(kCurrentL2), (QVector<double>{1}));
        QCOMPARE(table.value(Reports::powerOverZero).value(kCurrentL2), (QVector<double>{1}));
        QCOMPARE(table.value(Reports::powerEqualsZero).value(kCurrentL2), (QVector<double>{1, 1}));
        // The power columns get their own differences.
        QCOMPARE(table.value(Reports::powerUnderZero).value(kPowerL1), (QVector<double>{-150}));

        // Without power columns in the schema column 0 stands in for the power.
        auto source = rowsSource();
        source->setMissingMeasureTypes({5});
        const auto fallback =
            loaderOver(std::move(source))
                .incrementsByPowerClass(kAveraging, 0, {kFlags, kCurrentL2}, limit);
        QCOMPARE(fallback.value(Reports::powerOverZero).value(kCurrentL2), (QVector<double>{1, 1}));
        QCOMPARE(fallback.value(Reports::powerEqualsZero).value(kCurrentL2),
                 (QVector<double>{1, 1}));

        QTest::ignoreMessage(QtWarningMsg, "WARNING first column is not MeasureType_TimeFlags");
        QVERIFY(!loaderOver().incrementsByPowerClass(kAveraging, 0, {kCurrentL2}, limit).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "ColumnVector or created columnOrder is empty");
        QVERIFY(loaderOver().incrementsByPowerClass(kAveraging, 0, {}, limit).isEmpty());
    }

    void eventsWithPowerClass()
    {
        // Power timelines of the rows 10-50: L1 100, -50, 0, 10, 0.5 and L2 -1, -2, 3, 0, 0
        // against the limit 1, each with a gap entry at minute 0.
        const QVector<Vtl15CmstSingleEvent> events = {
            voltageEvent(0, 1, 15),   // L1 dip in the row of minute 20: generation
            voltageEvent(0, 1, 5),    // L1 before the first row: the row of minute 10
            voltageEvent(1, 2, 25),   // L2 swell: the row of minute 30, consumption
            voltageEvent(0, 105, 25), // polyphase: no timeline of the total
            voltageEvent(0, 3, 55),   // after the last row of the period
        };
        Vtl15CmtDateTimeRange askedRange;
        Vtl15IestEventsReader::Filter askedFilter;
        const ReportsDataLoader loader(
            kPeriod, rowsSource(), qQNaN(), qQNaN(),
            std::make_unique<VtlTest::FixedEventsReader>(events, &askedRange, &askedFilter));
        const QSet<Vtl15CmgValueMacroType> identifiers{Vtl15CmgValueMacroType(0, 0, 1)};
        const ReportsPowerZeroLimit limit(Reports::splitPowerClasses(), 1.0, {kPowerL1});
        const auto classified =
            loader.eventsWithPowerClass(identifiers, kAveraging, true, {7, 8}, limit);
        QCOMPARE(askedRange, kPeriod);
        QCOMPARE(askedFilter, identifiers);
        QVector<int> classes;
        for (const auto& entry : classified)
            classes << entry.second;
        QCOMPARE(classes, (QVector<int>{2, 0, 0, 4, 4}));
        QCOMPARE(classified.at(2).first, events.at(2));

        const auto plain = loader.eventsWithPowerClass(identifiers, kAveraging, false, {7}, limit);
        for (const auto& entry : plain)
            QCOMPARE(entry.second, 3);
        QVERIFY(
            loaderOver().eventsWithPowerClass(identifiers, kAveraging, true, {7}, limit).isEmpty());
    }

    void canEvaluateRecording_data()
    {
        QTest::addColumn<bool>("clamps");
        QTest::addColumn<bool>("polish");
        QTest::addColumn<bool>("unbalance");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("analyzer");
        QTest::addColumn<bool>("expected");
        constexpr int kEn50160 = 1;
        constexpr int kPolishMode = 2;
        constexpr int kGost = 3;
        constexpr int kIeee519 = 4;
        constexpr int kR26 = 2;
        constexpr int kR26k = 3;
        constexpr int kR35 = 5;
        QTest::newRow("clamps not allowed")
            << false << true << true << kPolishMode << kR26 << false;
        QTest::newRow("Polish norm") << true << true << false << kEn50160 << kR35 << true;
        QTest::newRow("extended unbalance, Polish mode")
            << true << false << true << kPolishMode << kR35 << true;
        QTest::newRow("extended unbalance, GOST mode")
            << true << false << true << kGost << kR35 << true;
        QTest::newRow("extended unbalance, R26")
            << true << false << true << kIeee519 << kR26 << true;
        QTest::newRow("extended unbalance, R26K")
            << true << false << true << kEn50160 << kR26k << false;
        QTest::newRow("plain norm, GOST mode") << true << false << false << kGost << kR26 << false;
    }
    void canEvaluateRecording()
    {
        QFETCH(bool, clamps);
        QFETCH(bool, polish);
        QFETCH(bool, unbalance);
        QFETCH(int, mode);
        QFETCH(int, analyzer);
        QFETCH(bool, expected);
        QCOMPARE(ReportsDataLoader::canEvaluateRecording(clamps, polish, unbalance, mode, analyzer),
                 expected);
    }

    // A recording that does not keep a column the evaluation asks for is no failure: the read
    // gives nothing, without a warning (a source that makes no reader at all warns, above).
    void readsOfAColumnTheRecordingDoesNotKeep_data()
    {
        QTest::addColumn<int>("read");
        QTest::newRow("flicker with its flag words") << 0;
        QTest::newRow("values by power key") << 1;
        QTest::newRow("increments by power class") << 2;
        QTest::newRow("power filter") << 3;
        QTest::newRow("values by power class") << 4;
    }
    void readsOfAColumnTheRecordingDoesNotKeep()
    {
        QFETCH(int, read);
        auto source = rowsSource();
        source->setUnstored({kPltL1, kVoltage, kCurrentL2});
        const ReportsDataLoader loader = loaderOver(std::move(source));
        const ReportsPowerZeroLimit limit(Reports::splitPowerClasses(), 1.0, {kPowerL1});
        QStringList warnings;
        bool empty = false;
        {
            const VtlTest::WarningCollector collector(&warnings);
            switch (read) {
            case 0:
                empty =
                    loader.columnValues({kFlags, kSecondaryFlags, kPltL1}, kAveraging, 0).isEmpty();
                break;
            case 1:
                empty = loader.columnValuesByPowerKey(kAveraging, 0, {kVoltage}, {kPowerL1}, limit)
                            .isEmpty();
                break;
            case 2:
                empty = loader.incrementsByPowerClass(kAveraging, 0, {kFlags, kCurrentL2}, limit)
                            .isEmpty();
                break;
            case 3:
                empty = loader
                            .columnValuesWithPowerFilter(kAveraging, 0, {kVoltage}, kPowerL1, true,
                                                         limit)
                            .isEmpty();
                break;
            default: empty = loader.valuesByPowerClass(0, {kFlags, kVoltage}, limit).isEmpty();
            }
        }
        QVERIFY(empty);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void timedValuesAndNoReader()
    {
        const ReportsDataLoader loader = loaderOver();
        const auto timed = loader.loadTimedValues({kFlags, kVoltage}, kAveraging, 1);
        QCOMPARE(timed.size(), 2);
        QCOMPARE(timed.at(1).first, AggregatedRows::timeOf(30).nanoseconds());
        QCOMPARE(timed.at(1).second, 232.0);

        auto source = rowsSource();
        source->setRefusing(true);
        const ReportsDataLoader refused = loaderOver(std::move(source));
        QVERIFY(refused.values({kFlags, kVoltage}, kAveraging, 0).isEmpty());
        QVERIFY(refused.loadTimedValues({kFlags, kVoltage}, kAveraging, 0).isEmpty());
        const ReportsPowerZeroLimit limit(Reports::splitPowerClasses(), 1.0, {kPowerL1});
        QTest::ignoreMessage(QtWarningMsg, "Unable to create table reader");
        QVERIFY(
            refused.columnValuesByPowerKey(kAveraging, 0, {kVoltage}, {kPowerL1}, limit).isEmpty());
        QTest::ignoreMessage(QtWarningMsg,
                             "Unable to create table readerLowStream or readerFastStream");
        QVERIFY(refused.valuesByPowerClass(0, {kFlags, kVoltage}, limit).isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataLoader)
#include "tst_reportsdataloader.moc"
