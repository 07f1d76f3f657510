// The exported aggregated tables over stored rows read through the archive's table reader: the
// column layout behind the leading status columns, the headers of the HTML, text and raw forms
// (time-zone suffix, units with and without display prefixes, oscillogram columns), the cells of
// the flags-and-time column and their split in the text and raw forms, the fast-stream columns,
// the value formats by measure type (nominal-voltage prefix with and without a transducer, power
// prefix, unknown types, the aggregation check of interharmonics) and the group separators.

#include "AggregatedRows.h"
#include "DisplayPrefixes.h"
#include "FakeOpenedRecording.h"
#include "FakeWaveformSource.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CmaAggregatedDataHtml.h"
#include "Vtl15CmaAggregatedDataRaw.h"
#include "Vtl15CmaAggregatedDataTxt.h"
#include "Vtl15MeasureType.h"

#include "VtlTest.h"

#include <limits>

using namespace Vtl15;
using VtlTest::AggregatedRows;

namespace {

// Checks what the HTML, text and raw tables show for the same stored rows. Each test fills an
// AggregatedRows with a few quantities and rows, hands its reader to the three tables through
// Forms and compares headers and cells, so a difference between the forms comes from the table
// classes and not from the data. Recordings and waveforms are replaced by fakes; a fake recording
// counts as the opened one while the object exists, which is why its scope matters. The ll suffix
// makes the whole product 64-bit, as an hour in nanoseconds does not fit an int.
constexpr qint64 kHourNs = 3600ll * 1000 * 1000 * 1000;
// Stands for a value that is not there: a quantity cell shows it as dashes, and a flag column with
// it adds nothing to the flags.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

const Vtl15CmgValueTypeWithUnit kFlags = AggregatedRows::quantity(MTTimeFlags, 254, 254);
const Vtl15CmgValueTypeWithUnit kVoltage = AggregatedRows::quantity(MTVoltage, 0, 130);
const Vtl15CmgValueTypeWithUnit kPower = AggregatedRows::quantity(MTPowerP, 0, 130);

// Text forms of one reader; the report view's arguments (no extra columns, flags and time).
struct Forms
{
    // Gives the three tables the same arguments, so they can be compared cell by cell. The HTML
    // table takes one more bool before the fast-stream mode, the aggregation check that
    // aggregationCheck() switches on; here it stays off. The defaults mean no time shift, no power
    // prefix, no waveforms and no oscillogram columns.
    Forms(const std::shared_ptr<Vtl15IestTableReader>& reader, int powerPrefix = 0,
          qint64 shift = 0, int shiftMode = 0, int fastStreamMode = 0,
          std::shared_ptr<Vtl15IestWaveformReader> waveforms = nullptr, int extraMask = 0)
        : html(reader, waveforms, extraMask, true, shift, shiftMode, 0, powerPrefix, 0, false,
               false, fastStreamMode)
        , txt(reader, waveforms, extraMask, true, shift, shiftMode, 0, powerPrefix, 0, false,
              fastStreamMode)
        , raw(reader, waveforms, extraMask, true, shift, shiftMode, 0, powerPrefix, 0, false,
              fastStreamMode)
    {
    }
    Vtl15CmaAggregatedDataHtml html;
    Vtl15CmaAggregatedDataTxt txt;
    Vtl15CmaAggregatedDataRaw raw;
};

// The namer leaves %1 in the name where the unit belongs, and the unit goes in with brackets, so
// kW becomes [kW]. The tests pass style 0 for HTML headers and style 2 for those of the text and
// raw forms.
QString titled(const Vtl15CmgValueTypeWithUnit& valueType, int style, const QString& unit)
{
    return Vtl15CegValueTypeNamer::name(valueType.valueType(), style)
        .replace(QLatin1String("%1"), QLatin1Char('[') + unit + QLatin1Char(']'));
}

} // namespace

class TstVtl15CmaAggregatedData : public QObject
{
    Q_OBJECT

private slots:
    void columnLayoutAndHeaders();
    void timeZoneSuffix_data();
    void timeZoneSuffix();
    void flagAndTimeColumns_data();
    void flagAndTimeColumns();
    void fastStreamColumns_data();
    void fastStreamColumns();
    void oscillogramColumns();
    void valueFormats();
    void nominalVoltagePrefix_data();
    void nominalVoltagePrefix();
    void nominalVoltagePrefixCodes();
    void aggregationCheck();
    void unknownMeasureTypes();
    void groupSeparators();
    void timesAndRange();
};

// One flag column and two quantities with power prefix 1, which turns 1250 W into 1.250 kW in the
// HTML form, while the raw form keeps 1250 and the unit W.
void TstVtl15CmaAggregatedData::columnLayoutAndHeaders()
{
    AggregatedRows rows({kFlags, kVoltage, kPower});
    rows.addRow(10, {0, 230.5f, 1250});
    Forms forms(rows.reader(), 1);

    // The reader has three columns. HTML and raw fold the flag column and the row's time into
    // column 0 and so have three columns as well; the text form keeps flags and time apart, which
    // gives four and moves each quantity one place to the right.
    QCOMPARE(forms.html.leadingSpecialColumnCount(), 1);
    QCOMPARE(forms.html.fixedColumnCount(), 1);
    QCOMPARE(forms.txt.fixedColumnCount(), 2);
    QCOMPARE(forms.raw.fixedColumnCount(), 1);
    QCOMPARE(forms.html.columnCount(0), 3);
    QCOMPARE(forms.html.columnCount(1), 3);
    QCOMPARE(forms.raw.columnCount(0), 3);
    QCOMPARE(forms.txt.columnCount(0), 4);
    QCOMPARE(forms.html.tableKind(), 1);
    QVERIFY(forms.html.isAggregated() && forms.html.isAggregatedOrSummary());
    QVERIFY(!forms.html.isValueColumn(0));
    QVERIFY(forms.html.isValueColumn(1) && forms.html.isValueColumn(2));

    QCOMPARE(forms.html.headerText(0), QStringLiteral("Flag & time (UTC)"));
    QCOMPARE(forms.html.headerText(1), titled(kVoltage, 0, QStringLiteral("V")));
    QCOMPARE(forms.html.headerText(2), titled(kPower, 0, QStringLiteral("kW")));
    QCOMPARE(forms.txt.headerText(0), QStringLiteral("Flags"));
    QCOMPARE(forms.txt.headerText(1), QStringLiteral("Time (UTC)"));
    QCOMPARE(forms.txt.headerText(3), titled(kPower, 2, QStringLiteral("kW")));
    // The raw form names the stored unit: its values are not divided.
    QCOMPARE(forms.raw.headerText(2), titled(kPower, 2, QStringLiteral("W")));

    // The text form's column 2 shows what the HTML form shows in column 1.
    QCOMPARE(forms.txt.cellText(0, 2), forms.html.cellText(0, 1));
    QCOMPARE(forms.html.cellText(0, 2), QStringLiteral("1.250"));
    QCOMPARE(forms.raw.cellText(0, 2), QStringLiteral("1250"));

    // The fourth argument is false here: the flags drop out of column 0, and both its header and
    // its cell hold the time alone.
    Vtl15CmaAggregatedDataHtml timeOnly(rows.reader(), nullptr, 0, false, 0, 0, 0, 0, 0, false,
                                        false, 0);
    QCOMPARE(timeOnly.headerText(0), QStringLiteral("Time (UTC)"));
    QCOMPARE(timeOnly.cellText(0, 0), QStringLiteral("2026-03-02 00:10:00.000"));
}

void TstVtl15CmaAggregatedData::timeZoneSuffix_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("shift");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("mode 0 hides the shift") << 0 << 2 * kHourNs << QStringLiteral(" (UTC)");
    QTest::newRow("+2 hours") << 1 << 2 * kHourNs << QStringLiteral(" (UTC+2)");
    // Multiplying before dividing keeps the half hour, as −7 / 2 in integers would already be −3.
    QTest::newRow("-3.5 hours") << 1 << -7 * kHourNs / 2 << QStringLiteral(" (UTC-3.5)");
    // The plus sign is kept for shifts above zero, so a shift of zero in mode 1 reads UTC-0, while
    // mode 0 writes no number at all.
    QTest::newRow("no shift in mode 1") << 1 << qint64(0) << QStringLiteral(" (UTC-0)");
}

void TstVtl15CmaAggregatedData::timeZoneSuffix()
{
    QFETCH(int, mode);
    QFETCH(qint64, shift);
    QFETCH(QString, suffix);
    AggregatedRows rows({kFlags, kVoltage});
    rows.addRow(10, {0, 230});
    Forms forms(rows.reader(), 0, shift, mode);
    QCOMPARE(forms.html.timeZoneSuffix(), suffix);
    // The text form's time header must carry the same suffix as the one the HTML table reports,
    // since both got the same shift and mode.
    QCOMPARE(forms.txt.headerText(1), QStringLiteral("Time") + suffix);
}

void TstVtl15CmaAggregatedData::flagAndTimeColumns_data()
{
    QTest::addColumn<bool>("fastStream");
    QTest::addColumn<QVector<float>>("flags");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("txtFlags");
    QTest::addColumn<QString>("raw");
    const QString t = QStringLiteral("2026-03-02 00:10:00.000");
    // A flag value of 0 counts as no flag. The HTML cell is then the bare time, but the raw cell
    // keeps its separating space.
    QTest::newRow("ordinary, no flag value")
        << false << QVector<float>{0, 0} << t << QString() << QStringLiteral(" ") + t;
    // NaN in the second flag column is left out just as 0 is, so the 5 stands alone.
    QTest::newRow("ordinary, one flag value")
        << false << QVector<float>{5, kNaN} << QStringLiteral("5 ") + t << QStringLiteral("5")
        << QStringLiteral("5 ") + t;
    // Only the HTML form lists both values; the text and raw forms stop after the first.
    QTest::newRow("ordinary, two flag values")
        << false << QVector<float>{5, 64} << QStringLiteral("5 64 ") + t << QStringLiteral("5")
        << QStringLiteral("5 ") + t;
    // A fast-stream row is marked with f in front of its flags. With no flag value the raw form
    // writes f again in the value's place, so the time stays the third part, as in the row with
    // the value 3.
    QTest::newRow("fast-stream, no flag value")
        << true << QVector<float>{0, 0} << QStringLiteral("f ") + t << QStringLiteral("f")
        << QStringLiteral("f f ") + t;
    QTest::newRow("fast-stream, one flag value")
        << true << QVector<float>{3, 0} << QStringLiteral("f 3 ") + t << QStringLiteral("f 3")
        << QStringLiteral("f 3 ") + t;
}

void TstVtl15CmaAggregatedData::flagAndTimeColumns()
{
    QFETCH(bool, fastStream);
    QFETCH(QVector<float>, flags);
    QFETCH(QString, html);
    QFETCH(QString, txtFlags);
    QFETCH(QString, raw);
    // Two flag columns lead here, so the special column count is 2, yet both still end up in the
    // single column 0 of the HTML form.
    AggregatedRows rows({kFlags, kFlags, kVoltage});
    rows.addRow(10, {flags.at(0), flags.at(1), 230});
    Forms forms(rows.reader(fastStream));
    QCOMPARE(forms.html.leadingSpecialColumnCount(), 2);
    QCOMPARE(forms.html.cellText(0, 0), html);
    QCOMPARE(forms.txt.cellText(0, 0), txtFlags);
    QCOMPARE(forms.txt.cellText(0, 1), QStringLiteral("2026-03-02 00:10:00.000"));
    QCOMPARE(forms.raw.cellText(0, 0), raw);
}

// The rows pin down when a cell gives way to dashes. On a fast-stream row a value appears only
// with mode 3 and in a fast-stream column, which needs the mark, a suitable quantity and a
// suitable averaging at once. On a standard row in mode 3 it is the fast-stream column that is
// dashed, and in mode 0 both columns show their values.
void TstVtl15CmaAggregatedData::fastStreamColumns_data()
{
    QTest::addColumn<bool>("fastStreamRow");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("alternate");
    // The second column's quantity, averaging and alternate mark.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("averaging");
    QTest::addColumn<bool>("marked");
    // Copied into ints because the type column is declared as int, and Qt Test checks the type of
    // each value put into a row.
    const int voltage = MTVoltage;
    const int frequency = MTVoltageFreq;
    // Plain string literals may fill the QString columns, as Qt Test converts a const char pointer
    // to a QString.
    QTest::newRow("standard row, mode 3") << false << 3 << "230.00"
                                          << "---" << voltage << int(Averaging_1s) << true;
    QTest::newRow("fast-stream row, mode 3") << true << 3 << "---"
                                             << "231.00" << voltage << int(Averaging_1s) << true;
    QTest::newRow("fast-stream row, mode 0") << true << 0 << "---"
                                             << "---" << voltage << int(Averaging_1s) << true;
    QTest::newRow("standard row, mode 0") << false << 0 << "230.00"
                                          << "231.00" << voltage << int(Averaging_1s) << true;
    QTest::newRow("fast-stream row, 30 s column, the last fast averaging")
        << true << 3 << "---"
        << "231.00" << voltage << int(Averaging_30s) << true;
    // 15 s is refused although 1 s and the longer 30 s are accepted, so the averaging cannot be
    // judged by a simple limit on its length.
    QTest::newRow("fast-stream row, 15 s column is no fast-stream column")
        << true << 3 << "---"
        << "---" << voltage << int(Averaging_15s) << true;
    QTest::newRow("standard row, 15 s column shows its value")
        << false << 3 << "230.00"
        << "231.00" << voltage << int(Averaging_15s) << true;
    // The averaging and the mark are the same as in the accepted voltage rows, so the quantity
    // alone makes the difference.
    QTest::newRow("fast-stream row, frequency is no fast-stream column")
        << true << 3 << "---"
        << "---" << frequency << int(Averaging_1s) << true;
    QTest::newRow("standard row, 1 s frequency shows its value")
        << false << 3 << "230.00"
        << "231.00" << frequency << int(Averaging_1s) << true;
    QTest::newRow("fast-stream row, unmarked 1 s column")
        << true << 3 << "---"
        << "---" << voltage << int(Averaging_1s) << false;
}

void TstVtl15CmaAggregatedData::fastStreamColumns()
{
    QFETCH(bool, fastStreamRow);
    QFETCH(int, mode);
    QFETCH(QString, standard);
    QFETCH(QString, alternate);
    QFETCH(int, type);
    QFETCH(int, averaging);
    QFETCH(bool, marked);
    // Only this second quantity varies. Column 1 is kVoltage in each run, so its text shows the
    // effect of the row kind alone.
    const Vtl15CmgValueTypeWithUnit second =
        AggregatedRows::quantity(quint8(type), 0, 130, marked, Averaging(averaging));
    AggregatedRows rows({kFlags, kVoltage, second});
    rows.addRow(10, {0, 230, 231});
    Forms forms(rows.reader(fastStreamRow), 0, 0, 0, mode);
    QCOMPARE(forms.html.cellText(0, 1), standard);
    QCOMPARE(forms.html.cellText(0, 2), alternate);
}

void TstVtl15CmaAggregatedData::oscillogramColumns()
{
    AggregatedRows rows({kFlags, kVoltage});
    rows.addRow(10, {0, 230});
    rows.addRow(20, {0, 231});
    const Vtl15CmgValueType mark(0, 254, 128, 7, false, false);
    // The fake source knows a single recording time, 00:20, which is the time of the second row.
    // That row must show X in the oscillogram columns and the first row must stay empty.
    auto waveforms = std::make_shared<VtlTest::FakeWaveformSource>(
        mark, QList<Vtl15CmtDateTime>{AggregatedRows::timeOf(20)});
    // The mask 3 asks for both oscillogram columns. As the two tables further down show, 2 alone
    // gives Oscillogram and 1 alone gives Oscillogram S; with both, Oscillogram comes first.
    Forms forms(rows.reader(), 0, 0, 0, 0, waveforms, 3);

    QCOMPARE(forms.html.columnCount(0), 4);
    QCOMPARE(forms.txt.columnCount(0), 5);
    QCOMPARE(forms.html.headerText(2), QStringLiteral("Oscillogram"));
    QCOMPARE(forms.html.headerText(3), QStringLiteral("Oscillogram S"));
    QVERIFY(!forms.html.isValueColumn(2) && !forms.html.isValueColumn(3));
    for (int column : {2, 3}) {
        QCOMPARE(forms.html.cellText(0, column), QString());
        QCOMPARE(forms.html.cellText(1, column), QStringLiteral("X"));
        QCOMPARE(forms.raw.cellText(1, column), QStringLiteral("X"));
    }
    // Column 4 of the text form is column 3 of the HTML form, moved on by the separate flags
    // column.
    QCOMPARE(forms.txt.cellText(1, 4), QStringLiteral("X"));

    // With one column left out the other closes up: Oscillogram S now stands at index 2 instead of
    // 3, so a column index alone does not tell which of the two it is.
    Vtl15CmaAggregatedDataHtml second(rows.reader(), waveforms, 1, false, 0, 0, 0, 0, 0, false,
                                      false, 0);
    QCOMPARE(second.columnCount(0), 3);
    QCOMPARE(second.headerText(2), QStringLiteral("Oscillogram S"));

    // Behind two status columns the shown oscillogram column is told by its own reader index.
    AggregatedRows twoFlags({kFlags, kFlags, kVoltage});
    twoFlags.addRow(20, {0, 0, 230});
    Vtl15CmaAggregatedDataHtml behindTwo(twoFlags.reader(), waveforms, 2, false, 0, 0, 0, 0, 0,
                                         false, false, 0);
    QCOMPARE(behindTwo.columnCount(0), 3);
    QCOMPARE(behindTwo.headerText(2), QStringLiteral("Oscillogram"));
    QVERIFY(behindTwo.isValueColumn(1));
    QVERIFY(!behindTwo.isValueColumn(2));
    QCOMPARE(behindTwo.cellText(0, 2), QStringLiteral("X"));
}

void TstVtl15CmaAggregatedData::valueFormats()
{
    const Vtl15CmgValueTypeWithUnit current = AggregatedRows::quantity(MTCurrent, 0, 130);
    const Vtl15CmgValueTypeWithUnit temperature = AggregatedRows::quantity(MTTemperature, 254, 130);
    const Vtl15CmgValueTypeWithUnit frequency = AggregatedRows::quantity(MTVoltageFreq, 254, 130);
    AggregatedRows rows({kFlags, current, temperature, frequency, kVoltage});
    rows.addRow(10, {0, 12.5f, 21.25f, 50.004f, kNaN});
    Forms forms(rows.reader());
    QCOMPARE(forms.html.cellText(0, 1), QStringLiteral("12.50"));
    // 21.25 has an exact float value, so this is a true tie at one decimal place, and it has to
    // round up to 21.3.
    QCOMPARE(forms.html.cellText(0, 2), QStringLiteral("21.3"));
    QCOMPARE(forms.html.cellText(0, 3), QStringLiteral("50.00"));
    // The missing voltage gives dashes in the raw form too, not an empty cell or the text nan.
    QCOMPARE(forms.html.cellText(0, 4), QStringLiteral("---"));
    QCOMPARE(forms.raw.cellText(0, 4), QStringLiteral("---"));
}

// The prefix is chosen from the recording's voltages and not from the stored value, which is
// 110000 in each row. V leaves it whole, kV divides it by 1000, and the 121 000 000 of the
// transducer row passes the limit of 1e8 to MV, giving 0.1100.
void TstVtl15CmaAggregatedData::nominalVoltagePrefix_data()
{
    QTest::addColumn<double>("nominal");
    QTest::addColumn<double>("primary");
    QTest::addColumn<double>("secondary");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");
    QTest::newRow("230 V") << 230.0 << 0.0 << 0.0 << "V"
                           << "110000";
    QTest::newRow("110 kV") << 110000.0 << 0.0 << 0.0 << "kV"
                            << "110.00";
    // The primary value enters twice: 110 000 x 1100 = 121 000 000.
    QTest::newRow("110 kV / 100 V transducer") << 230.0 << 110000.0 << 100.0 << "MV"
                                               << "0.1100";
    // A transducer without a secondary value has no ratio: its primary value alone.
    QTest::newRow("transducer without secondary") << 230.0 << 110000.0 << 0.0 << "kV"
                                                  << "110.00";
}

void TstVtl15CmaAggregatedData::nominalVoltagePrefix()
{
    QFETCH(double, nominal);
    QFETCH(double, primary);
    QFETCH(double, secondary);
    QFETCH(QString, unit);
    QFETCH(QString, value);
    // Has to exist before the headers and cells are asked for, because the tables take no voltage
    // argument and find the nominal and transducer values through the opened recording.
    const VtlTest::FakeOpenedRecording recording(nominal, primary, secondary);
    AggregatedRows rows({kFlags, kVoltage});
    rows.addRow(10, {0, 110000});
    Forms forms(rows.reader());
    QCOMPARE(forms.html.headerText(1), titled(kVoltage, 0, unit));
    QCOMPARE(forms.html.cellText(0, 1), value);
    // The raw form is untouched by the nominal voltage: unit V and the full number in each row.
    QCOMPARE(forms.raw.headerText(1), titled(kVoltage, 2, QStringLiteral("V")));
    QCOMPARE(forms.raw.cellText(0, 1), QStringLiteral("110000"));
}

void TstVtl15CmaAggregatedData::aggregationCheck()
{
    const Vtl15CmgValueTypeWithUnit interharmonic(
        Vtl15CmgValueType(MTVoltageInterharmonics, 0, 130, 3), Averaging_10min, 0);
    AggregatedRows rows({kFlags, interharmonic});
    rows.addRow(10, {0, 1.5f});
    // Builds a new table on each call, so each result belongs to the recording opened at that
    // moment. The bool switches the check and is the last argument but one.
    const auto check = [&rows](bool enabled) {
        Vtl15CmaAggregatedDataHtml html(rows.reader(), nullptr, 0, false, 0, 0, 0, 0, 0, false,
                                        enabled, 0);
        return html.cellText(0, 1);
    };
    {
        // The braces end the life of each fake recording, so the two never overlap and the last
        // check runs with none open. With 16 in the list the checked cell is dashed, with 15 it
        // keeps its value.
        const VtlTest::FakeOpenedRecording recording(230, 0, 0, {16});
        QCOMPARE(check(true), QStringLiteral("---"));
        QCOMPARE(check(false), QStringLiteral("1.50"));
        // The text and raw forms never check.
        Vtl15CmaAggregatedDataTxt txt(rows.reader(), nullptr, 0, true, 0, 0, 0, 0, 0, false, 0);
        // The text table's constructor has no argument for the check, so the value shows even
        // while this recording would blank it in the HTML form.
        QCOMPARE(txt.cellText(0, 2), QStringLiteral("1.50"));
    }
    {
        const VtlTest::FakeOpenedRecording recording(230, 0, 0, {15});
        QCOMPARE(check(true), QStringLiteral("1.50"));
    }
    // Without an opened recording there is nothing to check against: the value is shown.
    QCOMPARE(check(true), QStringLiteral("1.50"));
}

void TstVtl15CmaAggregatedData::unknownMeasureTypes()
{
    const Vtl15CmgValueTypeWithUnit transient =
        AggregatedRows::quantity(MTVoltageTransient, 0, 130);
    const Vtl15CmgValueTypeWithUnit type197 = AggregatedRows::quantity(197, 0, 130);
    AggregatedRows rows({kFlags, transient, type197});
    rows.addRow(10, {0, 1, 2});
    Forms forms(rows.reader());
    // Each expected warning is registered just before the one cell that should emit it. The HTML
    // and raw classes use different texts, and they are matched letter for letter, so a change to
    // either text must be made here as well.
    QTest::ignoreMessage(QtWarningMsg, "unknown measure type");
    QCOMPARE(forms.html.cellText(0, 1), QString());
    QTest::ignoreMessage(QtWarningMsg, "unknowk measure type");
    QCOMPARE(forms.raw.cellText(0, 1), QString());
    // The calculated THD of current is written in the raw export as in the others.
    QCOMPARE(forms.html.cellText(0, 2), QStringLiteral("2.00"));
    QCOMPARE(forms.raw.cellText(0, 2), QStringLiteral("2.00"));
}

void TstVtl15CmaAggregatedData::groupSeparators()
{
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    AggregatedRows rows({kFlags, kPower});
    rows.addRow(10, {0, 1234567});
    Forms forms(rows.reader());
    const QString html = forms.html.cellText(0, 1);
    const QString txt = forms.txt.cellText(0, 2);
    const QString raw = forms.raw.cellText(0, 1);
    // The cells are read first and compared after the default locale is back: a failing QCOMPARE
    // leaves the method at once and would otherwise hand the changed locale to the tests that
    // follow.
    QLocale::setDefault(before);
    // Only the HTML form follows the locale's grouping; the text and raw forms write plain digits.
    QCOMPARE(html, QStringLiteral("1,234,567"));
    QCOMPARE(txt, QStringLiteral("1234567"));
    QCOMPARE(raw, QStringLiteral("1234567"));
}

void TstVtl15CmaAggregatedData::nominalVoltagePrefixCodes()
{
    // A prefix starts at a hundred of its unit: 1e5 is 100 k, 1e8 is 100 M and 1e11 is 100 G. Just
    // below a limit the smaller prefix still applies, and from 1e14 on, as for NaN, the code falls
    // back to 0.
    QCOMPARE(nominalVoltagePrefixCode(99999), 0);
    QCOMPARE(nominalVoltagePrefixCode(1e5), 1);
    QCOMPARE(nominalVoltagePrefixCode(1e8 - 1), 1);
    QCOMPARE(nominalVoltagePrefixCode(1e8), 2);
    QCOMPARE(nominalVoltagePrefixCode(1e11), 3);
    QCOMPARE(nominalVoltagePrefixCode(1e14), 0);
    QCOMPARE(nominalVoltagePrefixCode(std::numeric_limits<double>::quiet_NaN()), 0);
    QCOMPARE(displayPrefixDivisor(3), 1e9);
    QCOMPARE(displayPrefixLetter(2), QStringLiteral("M"));
    // A code outside the known prefixes divides by 1, so the value stays as it is.
    QCOMPARE(displayPrefixDivisor(7), 1.0);
}

void TstVtl15CmaAggregatedData::timesAndRange()
{
    AggregatedRows rows({kFlags, kVoltage});
    rows.addRow(10, {0, 230});
    rows.addRow(20, {0, 231});
    // The stored range runs from the first to the last row stamp, 00:10 to 00:20. It misses the
    // first row's own ten minutes, which the table has to add at the front.
    const Vtl15CmtDateTimeRange stored(AggregatedRows::timeOf(10), AggregatedRows::timeOf(20));
    Forms forms(rows.reader(false, stored), 0, 2 * kHourNs, 1);
    QCOMPARE(forms.html.rowCount(), 2);
    QCOMPARE(forms.html.timeShift(), 2 * kHourNs);
    QCOMPARE(forms.html.timeShiftMode(), 1);
    // timeOf counts minutes from the start of the day, so the second row at 20 plus the shift of
    // 120 is expected at 140.
    QCOMPARE(forms.html.rowDateTime(1), AggregatedRows::timeOf(140));
    QCOMPARE(forms.txt.cellText(1, 1), QStringLiteral("2026-03-02 02:20:00.000"));
    QCOMPARE(forms.raw.cellText(0, 0), QStringLiteral(" 2026-03-02 02:10:00.000"));
    // A ten-minute row stamped at 00:10 stands for 00:00 to 00:10: the table covers its two rows'
    // twenty minutes, from 00:00 (02:00 shifted) on.
    const Vtl15CmtDateTimeRange range = forms.html.dateTimeRange();
    QCOMPARE(range.begin(), AggregatedRows::timeOf(120));
    QCOMPARE(range.end(), AggregatedRows::timeOf(140));
    QCOMPARE(forms.html.rowBegin(0), AggregatedRows::timeOf(120));
    QCOMPARE(forms.html.rowBegin(1), AggregatedRows::timeOf(130));
    // A range that reaches back further than the first row's interval keeps its begin.
    const Vtl15CmtDateTime earlier(AggregatedRows::timeOf(0).nanoseconds() - 60ULL * 1000000000);
    Forms wider(rows.reader(false, Vtl15CmtDateTimeRange(earlier, AggregatedRows::timeOf(20))));
    QCOMPARE(wider.html.dateTimeRange().begin(), earlier);

    // Without a reader the table must still answer each question: no rows, no columns even though
    // the mask 3 asks for two, empty cells and an invalid time that callers can test with
    // isValid().
    Vtl15CmaAggregatedDataHtml empty(nullptr, nullptr, 3, true, 0, 0, 0, 0, 0, false, false, 0);
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.columnCount(0), 0);
    QCOMPARE(empty.cellText(0, 1), QString());
    QVERIFY(!empty.rowDateTime(0).isValid());
}

VTL_TEST_MAIN_CORE(TstVtl15CmaAggregatedData)

#include "tst_vtl15cmaaggregateddata.moc"
