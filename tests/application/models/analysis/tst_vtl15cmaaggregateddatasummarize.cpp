// Daily summaries over stored rows read through the archive's table reader: the days of the rows
// after the time shift, the minimum and maximum per column and day in seven columns for three
// reader columns, the headers with the statistic word, a day whose rows are all NaN, a column
// with numbers after columns without any, the raw form's nine digits, the data and range queries
// of the calculated summary, and a summary without calculated object.

#include "AggregatedRows.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CmaAggregatedDataSummarizeCalculated.h"
#include "Vtl15CmaAggregatedDataSummarizeHtml.h"
#include "Vtl15CmaAggregatedDataSummarizeRaw.h"
#include "Vtl15CmaAggregatedDataSummarizeTxt.h"
#include "Vtl15MeasureType.h"

#include "VtlTest.h"

#include <cmath>
#include <limits>

using namespace Vtl15;
using VtlTest::AggregatedRows;

namespace {

// The ll suffix makes the whole product 64 bits wide; one hour is 3,600,000,000,000 ns, which does
// not fit a 32-bit int.
constexpr qint64 kHourNs = 3600ll * 1000 * 1000 * 1000;
// Rows are placed by minutes counted from midnight of the first day, so adding 1440 moves a row to
// the same time on the next day.
constexpr quint64 kDayMinutes = 24 * 60;
// NaN stands for a missing measurement. It compares unequal to itself, so the checks for an absent
// value use std::isnan instead of a comparison.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

const Vtl15CmgValueTypeWithUnit kVoltage = AggregatedRows::quantity(MTVoltage, 0, 130);
const Vtl15CmgValueTypeWithUnit kCurrent = AggregatedRows::quantity(MTCurrent, 0, 130);
// A quantity without a unit: the power factor.
const Vtl15CmgValueTypeWithUnit kPowerFactor = AggregatedRows::quantity(MTPowerPF, 0, 130);

} // namespace

// Each slot builds its own rows and calculated summaries, so the slots can run alone or in another
// order. Keep it that way: a calculated summary answers differently depending on which query comes
// first, as dayWithoutNumbers shows.
class TstVtl15CmaAggregatedDataSummarize : public QObject
{
    Q_OBJECT

private slots:
    void minimumAndMaximumPerDay();
    void headers();
    void timeShiftMovesTheDay();
    void dayWithoutNumbers();
    void columnAfterEmptyColumns();
    void dataAndRange();
    void withoutCalculatedSummary();
};

// Table column 0 is the date, and reader column c fills the table columns 1 + 2c (minimum) and 2 +
// 2c (maximum). The power factor, c = 2, is therefore found in columns 5 and 6, and three reader
// columns give 1 + 2 * 3 = 7 table columns.
void TstVtl15CmaAggregatedDataSummarize::minimumAndMaximumPerDay()
{
    AggregatedRows rows({kVoltage, kCurrent, kPowerFactor});
    rows.addRow(10, {230, 5, 0.9f});
    // The second row carries the lower voltage and the higher current, so minimum and maximum come
    // from different rows. Its NaN must be skipped: both statistics of the power factor stay at
    // 0.90, the value of the first row.
    rows.addRow(20, {228.5f, 7.25f, kNaN});
    rows.addRow(kDayMinutes + 10, {231, 4, 0.95f});
    // Both forms share this one object, so they differ in how they write the numbers and not in
    // the numbers themselves.
    auto calculated =
        std::make_shared<Vtl15CmaAggregatedDataSummarizeCalculated>(rows.reader(), 0, 0);
    Vtl15CmaAggregatedDataSummarizeHtml html(calculated, 0, 0, 0, false);
    Vtl15CmaAggregatedDataSummarizeRaw raw(calculated, 0, 0, 0, false);

    QCOMPARE(html.tableKind(), 2);
    QVERIFY(html.isSummary());
    QCOMPARE(html.fixedColumnCount(), 0);
    QCOMPARE(html.rowCount(), 2);
    QCOMPARE(html.columnCount(0), 7);
    // The three stored rows are still reported here, while rowCount above gives the two days they
    // fall on.
    QCOMPARE(html.readerRowCount(), 3);
    QCOMPARE(html.rowDateTime(1), Vtl15CmtDateTime::fromDate(2026, 3, 3));
    QCOMPARE(html.cellText(0, 0), QStringLiteral("2026-03-02"));
    QCOMPARE(html.cellText(0, 1), QStringLiteral("228.50"));
    QCOMPARE(html.cellText(0, 2), QStringLiteral("230.00"));
    QCOMPARE(html.cellText(0, 3), QStringLiteral("5.000"));
    QCOMPARE(html.cellText(0, 4), QStringLiteral("7.250"));
    QCOMPARE(html.cellText(0, 5), QStringLiteral("0.90"));
    QCOMPARE(html.cellText(0, 6), QStringLiteral("0.90"));
    QCOMPARE(html.cellText(1, 1), QStringLiteral("231.00"));
    QCOMPARE(raw.cellText(0, 0), QStringLiteral("2026-03-02"));
    // The raw form drops the padding zeros: 228.5 here, against 228.50 in the HTML form.
    QCOMPARE(raw.cellText(0, 1), QStringLiteral("228.5"));
    // 0.95 has no exact float value; widened to double and written with nine significant digits it
    // reads 0.949999988. The expected text is built through the same float, since a plain "0.95"
    // would not match.
    QCOMPARE(raw.cellText(1, 5), QString::number(double(0.95f), 'g', 9));
    QVERIFY(!html.isValueColumn(0) && html.isValueColumn(6));
}

void TstVtl15CmaAggregatedDataSummarize::headers()
{
    AggregatedRows rows({kVoltage, kPowerFactor});
    rows.addRow(10, {230, 1});
    auto calculated =
        std::make_shared<Vtl15CmaAggregatedDataSummarizeCalculated>(rows.reader(), 0, 0);
    Vtl15CmaAggregatedDataSummarizeTxt txt(calculated, 0, 0, 0, false);
    QCOMPARE(txt.headerText(0), QStringLiteral("Date"));
    // The name asked with 2 carries a "%1" where the unit belongs. The expected header puts the
    // statistic word and the bracketed unit there; the replacement works on a copy because
    // replace() changes the string in place.
    const QString voltage = Vtl15CegValueTypeNamer::name(kVoltage.valueType(), 2);
    QCOMPARE(txt.headerText(1),
             QString(voltage).replace(QLatin1String("%1"), QStringLiteral("(short_minimum) [V]")));
    QCOMPARE(txt.headerText(2),
             QString(voltage).replace(QLatin1String("%1"), QStringLiteral("(short_maximum) [V]")));
    // A quantity without a unit shows "[---]"; the word goes before it.
    const QString powerFactor = Vtl15CegValueTypeNamer::name(kPowerFactor.valueType(), 2);
    // The power factor is reader column 1 here, so its maximum stands in table column 2 + 2 * 1 =
    // 4.
    QCOMPARE(
        txt.headerText(4),
        QString(powerFactor).replace(QLatin1String("%1"), QStringLiteral("(short_maximum) [---]")));

    // A title without unit brackets (an event code's series) gets the word at its end.
    const Vtl15CmgValueTypeWithUnit eventSeries = AggregatedRows::quantity(MTVoltage, 0, 1);
    AggregatedRows events({eventSeries});
    events.addRow(10, {1});
    Vtl15CmaAggregatedDataSummarizeHtml html(
        std::make_shared<Vtl15CmaAggregatedDataSummarizeCalculated>(events.reader(), 0, 0), 0, 0, 0,
        false);
    const QString eventName = Vtl15CegValueTypeNamer::name(eventSeries.valueType(), 0);
    // This guards the next check: if the name had a bracket, the word would belong before it, and
    // the check for a word at the end would test the wrong case.
    QVERIFY(!eventName.contains(QLatin1Char('[')));
    QCOMPARE(html.headerText(1), eventName + QStringLiteral("(short_minimum)"));
}

void TstVtl15CmaAggregatedDataSummarize::timeShiftMovesTheDay()
{
    AggregatedRows rows({kVoltage});
    // 23:00 of the first day to 01:00 of the second.
    rows.addRow(23 * 60, {230});
    // Minute 1440 is midnight and already belongs to the second day. Without a shift the rows
    // split into one and two, which gives two days; two hours later they stand at 01:00, 02:00 and
    // 03:00 of March 3, which is one day.
    rows.addRow(24 * 60, {231});
    rows.addRow(25 * 60, {229});
    auto unshifted =
        std::make_shared<Vtl15CmaAggregatedDataSummarizeCalculated>(rows.reader(), 0, 0);
    QCOMPARE(unshifted->dayCount(), 2);
    auto shifted =
        std::make_shared<Vtl15CmaAggregatedDataSummarizeCalculated>(rows.reader(), 2 * kHourNs, 1);
    QCOMPARE(shifted->dayCount(), 1);
    QCOMPARE(shifted->dayAt(0), QDate(2026, 3, 3));
    QCOMPARE(shifted->value(0, 0, Vtl15CmaAggregatedDataSummarizeCalculated::kMinimum), 229.0);
    QCOMPARE(shifted->value(0, 0, Vtl15CmaAggregatedDataSummarizeCalculated::kMaximum), 231.0);
    Vtl15CmaAggregatedDataSummarizeHtml html(shifted, 0, 0, 0, false);
    // The form was built with zeros for its own numbers, so the shift and its mode must come from
    // the calculated summary.
    QCOMPARE(html.timeShift(), 2 * kHourNs);
    QCOMPARE(html.timeShiftMode(), 1);
    // The arguments are day, reader column and statistic. A day past the end, a negative day, a
    // negative column and a statistic beyond the two known ones each give NaN, so a caller need
    // not check the indexes first.
    QVERIFY(std::isnan(shifted->value(1, 0, 0)));
    QVERIFY(std::isnan(shifted->value(-1, 0, 0)));
    QVERIFY(std::isnan(shifted->value(0, -1, 0)));
    QVERIFY(std::isnan(shifted->value(0, 0, 2)));
}

void TstVtl15CmaAggregatedDataSummarize::dayWithoutNumbers()
{
    AggregatedRows rows({kVoltage, kCurrent});
    rows.addRow(10, {kNaN, kNaN});
    rows.addRow(kDayMinutes + 10, {230, 5});
    auto calculated =
        std::make_shared<Vtl15CmaAggregatedDataSummarizeCalculated>(rows.reader(), 0, 0);
    Vtl15CmaAggregatedDataSummarizeHtml html(calculated, 0, 0, 0, false);
    Vtl15CmaAggregatedDataSummarizeRaw raw(calculated, 0, 0, 0, false);
    // The rows are counted first, so the day without numbers is listed.
    QCOMPARE(html.rowCount(), 2);
    // Two reader columns fill the table columns 1 to 4. A missing statistic is written as "---"
    // for a reader of the page but left empty in the raw form.
    for (int column = 1; column < 5; ++column) {
        QCOMPARE(html.cellText(0, column), QStringLiteral("---"));
        QCOMPARE(raw.cellText(0, column), QString());
    }
    QCOMPARE(html.cellText(1, 2), QStringLiteral("230.00"));

    // Values asked first: only the days that received a number.
    auto valuesFirst =
        std::make_shared<Vtl15CmaAggregatedDataSummarizeCalculated>(rows.reader(), 0, 0);
    // A fresh object is needed because the first query settles the list of days. Here value()
    // comes first, the day with NaN alone gets no entry, and day 0 is March 3 with its 230; had
    // dayCount() come first, day 0 would be March 2.
    QCOMPARE(valuesFirst->value(0, 0, 0), 230.0);
    QCOMPARE(valuesFirst->dayCount(), 1);
    QCOMPARE(valuesFirst->dayAt(0), QDate(2026, 3, 3));
}

void TstVtl15CmaAggregatedDataSummarize::columnAfterEmptyColumns()
{
    AggregatedRows rows({kVoltage, kCurrent, kPowerFactor});
    // The numbers 0.5 and 0.75 are exact in float, so they can be compared after widening to
    // double. The column index in value() counts reader columns from 0, so the power factor is 2
    // there and not 5 as in the table.
    rows.addRow(10, {kNaN, kNaN, 0.5f});
    rows.addRow(20, {kNaN, kNaN, 0.75f});
    auto calculated =
        std::make_shared<Vtl15CmaAggregatedDataSummarizeCalculated>(rows.reader(), 0, 0);
    // Only the third column received numbers; it still shows them.
    QCOMPARE(calculated->value(0, 2, Vtl15CmaAggregatedDataSummarizeCalculated::kMinimum), 0.5);
    QCOMPARE(calculated->value(0, 2, Vtl15CmaAggregatedDataSummarizeCalculated::kMaximum), 0.75);
    QVERIFY(std::isnan(calculated->value(0, 0, 0)));
}

void TstVtl15CmaAggregatedDataSummarize::dataAndRange()
{
    AggregatedRows rows({kVoltage, kCurrent});
    rows.addRow(10, {kNaN, kNaN});
    // One number in one column is enough for hasData() here. The range still begins at minute 10,
    // because the row holding nothing but NaN counts for the time range.
    rows.addRow(20, {kNaN, 3});
    Vtl15CmaAggregatedDataSummarizeCalculated withNumber(rows.reader(), 0, 0);
    QVERIFY(withNumber.hasData());
    const Vtl15CmtDateTimeRange range = withNumber.dateTimeRange();
    QCOMPARE(range.begin(), AggregatedRows::timeOf(10));
    QCOMPARE(range.end(), AggregatedRows::timeOf(20));

    AggregatedRows nothing({kVoltage, kCurrent});
    // A stored row alone is not data; without any number in it hasData() is false.
    nothing.addRow(10, {kNaN, kNaN});
    QVERIFY(!Vtl15CmaAggregatedDataSummarizeCalculated(nothing.reader(), 0, 0).hasData());

    // One row in one column holds 230 and hasData() is false all the same, so the answer must not
    // be read as "some number exists".
    AggregatedRows single({kVoltage});
    single.addRow(10, {230});
    QVERIFY(!Vtl15CmaAggregatedDataSummarizeCalculated(single.reader(), 0, 0).hasData());

    // Minutes 100 to 200 lie after both rows, at 10 and 20, so the reader delivers none. The
    // summary then has no days, and both ends of its range are invalid times.
    const Vtl15CmtDateTimeRange none(AggregatedRows::timeOf(100), AggregatedRows::timeOf(200));
    Vtl15CmaAggregatedDataSummarizeCalculated empty(rows.reader(false, none), 0, 0);
    QCOMPARE(empty.dayCount(), 0);
    QVERIFY(!empty.dateTimeRange().begin().isValid());
    QVERIFY(!empty.dateTimeRange().end().isValid());
}

void TstVtl15CmaAggregatedDataSummarize::withoutCalculatedSummary()
{
    // A null summary is an allowed argument: the form behaves as a table without rows, and its
    // texts are empty and its times invalid.
    Vtl15CmaAggregatedDataSummarizeHtml html(nullptr, 0, 0, 0, false);
    QCOMPARE(html.rowCount(), 0);
    QCOMPARE(html.cellText(0, 1), QString());
    QVERIFY(!html.rowDateTime(0).isValid());
    QVERIFY(!html.dateTimeRange().begin().isValid());
}

VTL_TEST_MAIN_CORE(TstVtl15CmaAggregatedDataSummarize)

#include "tst_vtl15cmaaggregateddatasummarize.moc"
