// The norm report builder over a data set filled here: the value formatting and marking rules,
// the sample counts against the expected counts of a full evaluation period, the report header,
// and the text operations of the general information, voltage, frequency, harmonics, flicker,
// unbalance, events, power, RVC and control-signal cells, and the cells the records keep no
// value for, which are answered without asking the records; and the voltage cells of a small
// recording that the real evaluation judged, worked out by hand.
// ctest-links: vtl_reports_evaluation

#include "VtlTest.h"

#include "NormData.h"
#include "ReportAdditionalData.h"
#include "ReportRowsSource.h"
#include "ReportsAnalyzerCharacteristics.h"
#include "ReportsData.h"
#include "ReportsDataAdditional.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataChannelValues.h"
#include "ReportsDataControlSignal.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataFrequency.h"
#include "ReportsDataGeneralInfo.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataLimits.h"
#include "ReportsDataLoader.h"
#include "ReportsDataNominalValues.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataPower.h"
#include "ReportsDataPowerFactor.h"
#include "ReportsDataSet.h"
#include "ReportsDataTangentPhi.h"
#include "ReportsDataUser.h"
#include "ReportsDataVoltage.h"
#include "ReportsGeneratorData.h"
#include "ReportsGeneratorWithProgressBar.h"
#include "ReportsMicroinstallationData.h"
#include "ReportsMicroinstallationSettings.h"
#include "ReportsNorm.h"
#include "VoltageEventTables.h"
#include "Vtl15Wire.h"

#include <QtTest/QtTest>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace Reports;

namespace {

// Stands for a value that was not measured or not set. The formatting functions are expected to
// write it as "---", and comparisons with it are false, so it must not lead to a red cell.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The class of all samples, as an int because the builder and the records take the power class as
// one. Tests that need a split class use powerOverZero beside it.
constexpr int kAll = standardReport;

// Builds the expected colour markup alone. The asterisk of a broken limit is not added here:
// callers write it into the text, as in red("97.50*"), because sample counts turn red without an
// asterisk.
QString red(const QString& text)
{
    return QStringLiteral("<font color=\"red\">") + text + QStringLiteral("</font>");
}

// A report data object with a three-phase recording and a builder in a grouping locale.
struct Report
{
    // Which phase cells have a value depends on the mains system, so every report starts with a
    // system that has L1, L2 and L3. Tests of other systems overwrite the type before they read a
    // cell.
    Report() { set()->generalInfo().setMainsType(3); }

    // The pointer is borrowed from the data member, so it must not be used after the Report is
    // gone.
    ReportsDataSet* set() const { return data.dataSet(); }

    // Built on demand, after the test filled the data set.
    ReportsNorm& norm()
    {
        // The builder is created at the first call and then kept, so a locale set later has no
        // effect on it. The data set is passed by address, and counts changed between two calls do
        // show up in the second one. The three names differ on purpose: "EN 50160" appears in the
        // header, "GOST 32144" and "EN 50160 norm" in the footnote.
        if (!builder)
            builder = std::make_unique<ReportsNorm>(
                QStringLiteral("Vantrel 4.7.1"), &data, QStringLiteral("EN 50160"),
                QStringLiteral("GOST 32144"), QStringLiteral("EN 50160 norm"), locale, 1);
        return *builder;
    }

    // A test that needs another locale has to assign it before its first call of norm(), which
    // hands it to the builder.
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    ReportsData data;
    // Declared after data so that it is destroyed before it: members are destroyed in reverse
    // order, and the builder was given the address of data.
    std::unique_ptr<ReportsNorm> builder;
};

// Counts the warnings written while it lives.
class WarningCount
{
public:
    // The counter and the former handler are static, so use one object at a time. A second one
    // created while the first lives would get handle itself as the former handler, and handle
    // would then call itself without end.
    WarningCount()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&WarningCount::handle);
    }
    // Restoring in the destructor covers the early return of a failing QCOMPARE as well, so later
    // tests do not run with this handler.
    ~WarningCount() { qInstallMessageHandler(s_previous); }
    // A copy would install the former handler a second time when it is destroyed, possibly while
    // the first object is still meant to count.
    WarningCount(const WarningCount&) = delete;
    WarningCount& operator=(const WarningCount&) = delete;

    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg)
            ++s_count;
        // Messages are passed on, so the test framework still logs them and can match them against
        // ignoreMessage. The check covers the time before a former handler is known.
        if (s_previous)
            s_previous(type, context, text);
    }

    // Static because a message handler is a plain function without an object; the constructor sets
    // it back to 0 for each new use.
    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

// A day of twenty ten-minute phase voltages of a 230 V wye system, evaluated against an
// EN 50160 style norm (+-10 % for 95 % of the values, +10/-15 % for all of them) by the report
// evaluation of the report window.
std::unique_ptr<ReportsDataSet> evaluatedDaySet(const QVector<QVector<float>>& phaseVoltages)
{
    using Norms::NormParameters;
    // Positions of the upper and the lower tolerance of a norm parameter. The lower one is passed
    // as a negative percentage: -15 on 230 V gives 230 * 0.85 = 195.5 V.
    constexpr int kPlus = 0;
    constexpr int kMinus = 1;
    QVector<quint64> minutes;
    // One row for each value of a phase, so each vector passed in has to hold twenty floats to
    // match the rows made here.
    for (int m = 1; m <= 20; ++m)
        minutes << quint64(m);
    auto rows = std::make_unique<VtlTest::ReportRowsSource>(minutes);
    // The position in phaseVoltages becomes the channel number of the value type, so the caller's
    // order decides the phase: the first vector is read back as L1, the second as L2, the third as
    // L3.
    for (int channel = 0; channel < phaseVoltages.size(); ++channel)
        rows->setValues(
            Vtl15::Vtl15CmgValueTypeWithUnit(Vtl15::Vtl15CmgValueType(0, quint8(channel), 130, -1),
                                             Vtl15::Averaging_10min, 0),
            phaseVoltages.at(channel));
    // Starting from the empty norm, the test sets up just the two voltage criteria. VoltagePartial
    // gives band 0 of the voltage cells, 207 to 253 V, and VoltageWeek gives band 1, 195.5 to 253
    // V.
    Norms::NormData norm = Norms::NormData::empty();
    norm.availability().setAvailable(NormParameters::VoltageWeek, true);
    norm.availability().setAvailable(NormParameters::VoltagePartial, true);
    norm.tolerances().setTolerance(NormParameters::VoltageWeek, kPlus, 10);
    norm.tolerances().setTolerance(NormParameters::VoltageWeek, kMinus, -15);
    norm.tolerances().setTolerance(NormParameters::VoltagePartial, kPlus, 10);
    norm.tolerances().setTolerance(NormParameters::VoltagePartial, kMinus, -10);
    // A share is set for the partial criterion alone. The other band is still expected to report a
    // requirement of 100.00, which therefore does not come from a value set here.
    norm.timeIntervals().setTimeInterval(NormParameters::VoltagePartial, 95);
    ReportsGeneratorData generatorData;
    generatorData.set(QStringLiteral("Point 1"), 3, 0, 1, 230, false, true, 0.0, 0.0, 50.0, {}, 0,
                      0.0, 0.0, false, true);
    ReportsAdapter::Options options;
    options.timeRange = Vtl15::Vtl15CmtDateTimeRange(VtlTest::AggregatedRows::timeOf(0),
                                                     VtlTest::AggregatedRows::timeOf(24 * 60));
    auto set = std::make_unique<ReportsDataSet>();
    // The rows move into the loader, so the local pointer is empty from here on. The loader is
    // declared before the generator that works with it and is therefore destroyed after it.
    const Vtl15::ReportsDataLoader loader(options.timeRange, std::move(rows), kNaN, kNaN, nullptr);
    // Handed to the generator by address, so it must be declared before the generator and outlive
    // it.
    std::atomic_bool running{true};
    ReportsGeneratorWithProgressBar generator(*set, loader, generatorData, nullptr, norm, options,
                                              &running);
    // A failed evaluation is answered with a null pointer instead of a half-filled set.
    // evaluatedDay() passes the null on, and the QVERIFY in the test turns it into a failure.
    if (generator.evaluate() != Vtl15::Status_Ok)
        return nullptr;
    // The generator wrote into the set through the reference it was given; ownership stayed here
    // and goes to the caller now.
    return set;
}

// The events statistics of a report, empty until a test fills them.
ReportsDataAdditional* additional(Report& report)
{
    // Puts a new, empty record into the data set, which takes ownership, and returns a borrowed
    // pointer to it. Call it once per report: a second call would replace the record and leave the
    // first pointer dangling.
    report.set()->setAdditional(std::make_unique<ReportsDataAdditional>(Norms::NormData::empty()));
    return report.set()->additional();
}

using Cell = std::function<QString(const ReportsNorm&)>;

} // namespace

// QTest stores column values as QVariant, so the function type has to be known to the meta-type
// system. The macro specialises a template of Qt's and therefore has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Cell)

class TestReportsNorm : public QObject
{
    Q_OBJECT

private slots:
    // Every accuracy in its shortest form with "." as the decimal separator, whatever the locale.
    void accuraciesAreWrittenInTheirShortestForm_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("voltage deviation") << 0 << QStringLiteral("&plusmn;0.123456789");
        QTest::newRow("frequency") << 1 << QStringLiteral("&plusmn;0.01");
        QTest::newRow("unbalance") << 2 << QStringLiteral("&plusmn;5");
        // 1.25 is the threshold and 1/3 the accuracy. The shortest text that reads back as the
        // same double has sixteen threes, so a fixed number of decimals would fail this row.
        QTest::newRow("total harmonics")
            << 3
            << QStringLiteral("K<sub>U</sub> &ge; &plusmn;1.25% U<sub>nom</sub> : "
                              "&plusmn;0.3333333333333333% * K<sub>U</sub>");
        QTest::newRow("harmonics below the threshold")
            << 4
            << QStringLiteral("K<sub>U</sub> (n) &lt; &plusmn;1% U<sub>nom</sub> : &plusmn;0.05% * "
                              "U<sub>nom</sub>");
        QTest::newRow("harmonics at the threshold")
            << 5
            << QStringLiteral("K<sub>U</sub> (n) &ge; &plusmn;1% U<sub>nom</sub> : &plusmn;5% * "
                              "K<sub>U</sub> (n)");
        // The Plt row expects 0.15 and the Pst row 0.1, while the record below is given 0.1 before
        // 0.15. Kinds and constructor arguments run in opposite order for these two, and swapping
        // either one shows up here.
        QTest::newRow("Plt") << 6 << QStringLiteral("&plusmn;0.15");
        QTest::newRow("Pst") << 7 << QStringLiteral("&plusmn;0.1");
        QTest::newRow("surges") << 8 << QStringLiteral("&plusmn;0.2 U<sub>nom</sub>");
        QTest::newRow("dips") << 9 << QStringLiteral("&plusmn;2.5 U<sub>nom</sub>");
        QTest::newRow("interruptions") << 10 << QStringLiteral("&plusmn;0.05 U<sub>nom</sub>");
        // A kind past the last one gives an empty text, not "---", so such a row leaves its cell
        // blank.
        QTest::newRow("no such kind") << 11 << QString();
    }
    void accuraciesAreWrittenInTheirShortestForm()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        const ReportsAnalyzerCharacteristics record(0.123456789, 0.01, 5, {1.25, 1.0 / 3},
                                                    {1, 0.05}, {1, 5}, 0.1, 0.15, 0.2, 2.5, 0.05);
        QCOMPARE(ReportsNorm::characteristicText(kind, record), text);
        // A default-constructed QLocale takes on the current default, so this keeps the locale to
        // go back to.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString inGerman = ReportsNorm::characteristicText(kind, record);
        // The default locale is shared by the whole process. It is put back before the comparison,
        // because a failing QCOMPARE returns at once and would leave later tests running in
        // German.
        QLocale::setDefault(before);
        QCOMPARE(inGerman, text);
    }

    void formatNumberReplacesGroupSeparators_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // The locale writes "1,234.50"; the comma between the groups becomes a space and the
        // decimal point stays.
        QTest::newRow("comma groups") << us << 1234.5 << 2 << QStringLiteral("1 234.50");
        // In French the comma is the decimal separator and must survive. Replacing commas whatever
        // the locale would break this row while the first one still passed.
        QTest::newRow("no-break space groups") << QLocale(QLocale::French, QLocale::France)
                                               << 1234.5 << 2 << QStringLiteral("1 234,50");
        // Two groups are separated here, so a replacement that stopped after the first dot would
        // give "1 234.567".
        QTest::newRow("dot groups") << QLocale(QLocale::German, QLocale::Germany) << 1234567.0 << 0
                                    << QStringLiteral("1 234 567");
        // 2.5 lies exactly between two integers and is written as 3, so a half goes up here and
        // not to the even neighbour 2.
        QTest::newRow("no decimals") << us << 2.5 << 0 << QStringLiteral("3");
    }

    void formatNumberReplacesGroupSeparators()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        Report report;
        // Must come before the call of norm() below, since the builder is created with the locale
        // the report has at that moment.
        report.locale = locale;
        QCOMPARE(report.norm().formatNumber(value, decimals), text);
    }

    void formatValueAndNegated_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("plusSign");
        QTest::addColumn<QString>("text");
        QTest::newRow("NaN with plus") << "value" << kNaN << 2 << true << QStringLiteral("---");
        // A plus sign is for values above zero; zero and the missing value are written without one
        // even when the caller asks for it.
        QTest::newRow("zero with plus") << "value" << 0.0 << 2 << true << QStringLiteral("0.00");
        QTest::newRow("positive with plus")
            << "value" << 1.5 << 1 << true << QStringLiteral("+1.5");
        QTest::newRow("negative with plus")
            << "value" << -1.5 << 1 << true << QStringLiteral("-1.5");
        // Negating 0.004 and rounding to two decimals would give "-0.00". The minus sign is left
        // out when nothing but zeros remain.
        QTest::newRow("negated rounds to zero")
            << "negated" << 0.004 << 2 << false << QStringLiteral("0.00");
        QTest::newRow("negated negative zero")
            << "negated" << -0.004 << 2 << false << QStringLiteral("0.00");
        QTest::newRow("negated positive")
            << "negated" << 0.3 << 2 << false << QStringLiteral("-0.30");
        // -0.3 comes out as -0.30, just as 0.3 does. The function writes the magnitude with a
        // minus sign and does not flip the sign of its argument.
        QTest::newRow("negated negative")
            << "negated" << -0.3 << 2 << false << QStringLiteral("-0.30");
        QTest::newRow("negated NaN") << "negated" << kNaN << 2 << false << QStringLiteral("---");
    }

    void formatValueAndNegated()
    {
        QFETCH(QString, form);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(bool, plusSign);
        QFETCH(QString, text);
        Report report;
        const QString result = form == QLatin1String("value")
            ? report.norm().formatValue(value, decimals, plusSign)
            : report.norm().formatNegated(value, decimals);
        QCOMPARE(result, text);
    }

    void formatPercentComplementsSharesForGost_data()
    {
        QTest::addColumn<bool>("gost");
        QTest::addColumn<int>("valueType");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // GOST reports show the share outside tolerance, 100 - 97.5 = 2.50. The change applies to
        // the InTolerance type: the required share (Time) and the maximum in the rows below stay
        // as they are, and a missing share stays "---".
        QTest::newRow("share, GOST") << true << int(InTolerance) << 97.5 << QStringLiteral("2.50");
        QTest::newRow("share, other")
            << false << int(InTolerance) << 97.5 << QStringLiteral("97.50");
        QTest::newRow("requirement, GOST") << true << int(Time) << 95.0 << QStringLiteral("95.00");
        QTest::newRow("maximum, GOST") << true << int(Maximum) << 3.0 << QStringLiteral("3.00");
        QTest::newRow("NaN share, GOST")
            << true << int(InTolerance) << kNaN << QStringLiteral("---");
    }

    void formatPercentComplementsSharesForGost()
    {
        QFETCH(bool, gost);
        QFETCH(int, valueType);
        QFETCH(double, value);
        QFETCH(QString, text);
        Report report;
        report.set()->setGost(gost);
        QCOMPARE(report.norm().formatPercent(valueType, value, 2), text);
    }

    void formatDurationChoosesUnitBeforeRounding_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("59.4 s") << 59.4 << QStringLiteral("59s");
        // The unit is chosen from the unrounded value: 59.6 is below 60 and stays in seconds, then
        // rounds to "60s". In the same way 3599.9 s is still below an hour and gives 59.998,
        // written as "60m".
        QTest::newRow("59.6 s") << 59.6 << QStringLiteral("60s");
        // 90 s is 1.5 minutes. Durations are written without decimals, so this becomes "2m".
        QTest::newRow("90 s") << 90.0 << QStringLiteral("2m");
        QTest::newRow("3599.9 s") << 3599.9 << QStringLiteral("60m");
        QTest::newRow("7200 s") << 7200.0 << QStringLiteral("2h");
    }

    void formatDurationChoosesUnitBeforeRounding()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        Report report;
        QCOMPARE(report.norm().formatDuration(seconds), text);
    }

    void markingAndFootnote()
    {
        Report report;
        QString exceeded = QStringLiteral("97.50");
        // The text is changed in place. The flag says whether the value is within its limits:
        // false appends the asterisk and wraps the text in red, true leaves it alone.
        report.norm().markExceeded(false, exceeded);
        QCOMPARE(exceeded, red(QStringLiteral("97.50*")));
        QString missing = QStringLiteral("---");
        report.norm().markExceeded(false, missing);
        // A missing value has no limit to break, so "---" stays unmarked even when the caller
        // passes false.
        QCOMPARE(missing, QStringLiteral("---"));
        QString within = QStringLiteral("1.00");
        report.norm().markExceeded(true, within);
        QCOMPARE(within, QStringLiteral("1.00"));
        // Both bounds are formatted on their own, so one missing bound does not hide the other.
        QCOMPARE(report.norm().formatRange(kNaN, 1.5, 2), QStringLiteral("--- - 1.50"));
        QCOMPARE(report.norm().countText(0), QStringLiteral("---"));
        // Counts keep the group separator of the locale, a comma here, whereas formatNumber
        // replaces it by a space. A count of 0 reads "---".
        QCOMPARE(report.norm().countText(604800), QStringLiteral("604,800"));
        // The argument tells whether everything is within the limits. With false the footnote
        // explains the asterisks; with true there are none to explain and the text is empty.
        QCOMPARE(report.norm().exceedFootnote(false),
                 QStringLiteral("* value exceeds EN 50160 norm limits."));
        QVERIFY(report.norm().exceedFootnote(true).isEmpty());

        Report gost;
        // The Moldovan flag makes the footnote use the GOST name instead of the norm name that the
        // first report shows.
        gost.set()->setMoldovanGost(true);
        QCOMPARE(gost.norm().exceedFootnoteText(),
                 QStringLiteral("* value exceeds GOST 32144 limits."));
    }

    // The footnote stands in the report's HTML: the norm's name in it is text, never markup.
    void footnoteNamesTheNormAsText_data()
    {
        QTest::addColumn<bool>("gost");
        QTest::addColumn<QString>("text");
        // "<", ">" and "&" in the name have to arrive as entities. Left as they are, "<LV & MV>"
        // would be taken for a tag and disappear from the displayed footnote.
        QTest::newRow("locative name")
            << false << QStringLiteral("* value exceeds EN 50160 &lt;LV &amp; MV&gt; limits.");
        QTest::newRow("GOST name")
            << true << QStringLiteral("* value exceeds GOST 32144 &lt;2013&gt; limits.");
    }

    void footnoteNamesTheNormAsText()
    {
        QFETCH(bool, gost);
        QFETCH(QString, text);
        ReportsData data;
        data.dataSet()->generalInfo().setMainsType(3);
        data.dataSet()->setGost(gost);
        // Built directly and not through Report, whose three names are fixed and hold no
        // characters that need escaping.
        const ReportsNorm norm(QStringLiteral("Vantrel 4.7.1"), &data, QStringLiteral("EN 50160"),
                               QStringLiteral("GOST 32144 <2013>"),
                               QStringLiteral("EN 50160 <LV & MV>"),
                               QLocale(QLocale::English, QLocale::UnitedStates), 1);
        QCOMPARE(norm.exceedFootnoteText(), text);
    }

    void headerAndIdentification()
    {
        Report report;
        report.set()->setUser(ReportsDataUser(QString(), QStringLiteral("OQT-R35"),
                                              QStringLiteral("1.60.0"), QStringLiteral("WA0001")));
        // Without a report number the header ends with the space after the norm name. The
        // comparison is exact, so trimming that space would fail here.
        QCOMPARE(report.norm().reportHeader(), QStringLiteral("REPORT: EN 50160 "));
        QCOMPARE(report.norm().analyzerIdentification(),
                 QStringLiteral("Type: OQT-R35 │ Version: 1.60.0 │ Serial number: WA0001"));
        QCOMPARE(report.norm().analyzerType(), QStringLiteral("OQT-R35"));

        Report numbered;
        // A local copy: the number set on it reaches the report when the copy is handed back two
        // lines below, and not before.
        ReportAdditionalData additional = numbered.data.standardReportAdditionalData();
        additional.setReportNumber(QStringLiteral("17/2026"));
        numbered.data.setStandardReportAdditionalData(additional);
        QCOMPARE(numbered.norm().reportHeader(), QStringLiteral("REPORT: EN 50160 No.: 17/2026"));
    }

    void sampleCountsAgainstTheFullPeriod_data()
    {
        QTest::addColumn<int>("averaging");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("moldovan");
        QTest::addColumn<bool>("extendedHarmonics");
        QTest::addColumn<int>("powerClass");
        QTest::addColumn<QString>("text");
        // A full week is 7 * 86,400 = 604,800 one-second values, so the count matches and stays
        // black. The thousands are grouped with the comma of the locale.
        QTest::newRow("one week of 1 s, grouped like the table")
            << 4 << 604800 << false << false << kAll << QStringLiteral("604,800");
        // 86,400 values fill one day, but the norm asks for a week. The count turns red without an
        // asterisk, because no limit of a measured value is broken.
        QTest::newRow("one day of 1 s under a weekly norm")
            << 4 << 86400 << false << false << kAll << red(QStringLiteral("86,400"));
        // Under the Moldovan flag the period is one day: 24 * 6 = 144 ten-minute values. The next
        // row shows that the same count is too small for a weekly norm.
        QTest::newRow("Moldovan day of 10 min")
            << 13 << 144 << true << false << kAll << QStringLiteral("144");
        QTest::newRow("same count under another norm")
            << 13 << 144 << false << false << kAll << red(QStringLiteral("144"));
        // A day has 96 quarter-hours, so 2,880 values are 30 days. The Moldovan flag, which
        // shortens the period of the other intervals, does not change this expectation.
        QTest::newRow("PQA 15 min expects 2880 whatever the norm")
            << 21 << 2880 << false << false << kAll << QStringLiteral("2,880");
        QTest::newRow("PQA 15 min under a Moldovan norm")
            << 21 << 2880 << true << false << kAll << QStringLiteral("2,880");
        // 604,800 s / 3 s = 201,600. The rows that follow are worked out the same way: 86,400 / 5
        // = 17,280 for the Moldovan day, 604,800 / 30 = 20,160, and 168 h / 2 h = 84.
        QTest::newRow("one week of 3 s")
            << 5 << 201600 << false << false << kAll << QStringLiteral("201,600");
        QTest::newRow("Moldovan day of 5 s")
            << 6 << 17280 << true << false << kAll << QStringLiteral("17,280");
        QTest::newRow("one week of 30 s")
            << 9 << 20160 << false << false << kAll << QStringLiteral("20,160");
        QTest::newRow("one week of 2 h")
            << 17 << 84 << false << false << kAll << QStringLiteral("84");
        QTest::newRow("no samples are never red")
            << 4 << 0 << false << false << kAll << QStringLiteral("---");
        // 672 is a full week of 7 * 96 quarter-hours, and it is stored. The cell still reads
        // "---", because this interval is shown just for norms with extended harmonics, as the
        // next row confirms.
        QTest::newRow("15 min without use for it")
            << 14 << 672 << false << false << kAll << QStringLiteral("---");
        QTest::newRow("15 min with extended harmonics")
            << 14 << 672 << false << true << kAll << QStringLiteral("672");
        // The count equals that of a full week and is red nevertheless: a split class has no
        // expected count that it could match.
        QTest::newRow("a split class is always unexpected")
            << 4 << 604800 << false << false << int(powerOverZero)
            << red(QStringLiteral("604,800"));
        QTest::newRow("an averaging without a slot has no samples")
            << 19 << 0 << false << false << kAll << QStringLiteral("---");
    }

    void sampleCountsAgainstTheFullPeriod()
    {
        QFETCH(int, averaging);
        QFETCH(int, count);
        QFETCH(bool, moldovan);
        QFETCH(bool, extendedHarmonics);
        QFETCH(int, powerClass);
        QFETCH(QString, text);
        Report report;
        report.set()->setMoldovanGost(moldovan);
        report.set()->setExtendedVoltageHarmonics(extendedHarmonics);
        // All channels are switched on so that the split class counts as evaluated. Without these
        // settings its cell would read "---" and the row for that class could not show a red
        // number.
        QList<bool> channels;
        for (int i = 0; i < 12; ++i)
            channels << true;
        ReportsMicroinstallationSettings settings;
        settings.set(false, 0, 0.0, 0.0, 0.0, channels);
        report.set()->setMicroinstallationData(
            std::make_unique<ReportsMicroinstallationData>(settings));
        // A count of 0 is not written, so the rows without samples see the untouched record. This
        // also keeps averaging 19, which has no slot, from being used to store anything.
        if (count != 0)
            report.set()->generalInfo().setSamplesCount(count, quint8(averaging), 1, powerClass);
        QCOMPARE(report.norm().sampleCountText(quint8(averaging), 1, powerClass, true), text);
        // Unmarked calls never colour.
        QVERIFY(!report.norm()
                     .sampleCountText(quint8(averaging), 1, powerClass, false)
                     .contains(QLatin1String("font")));
    }

    void frequencySampleCounts()
    {
        Report report;
        // A week holds 604,800 / 10 = 60,480 ten-second frequency values. The builder is kept
        // between the two checks, so this also shows that counts are read again at each call: one
        // value less and the same cell is red.
        report.set()->generalInfo().setFrequencySamplesCount(60480, kAll);
        QCOMPARE(report.norm().frequencySampleCountText(kAll, true), QStringLiteral("60,480"));
        report.set()->generalInfo().setFrequencySamplesCount(60479, kAll);
        QCOMPARE(report.norm().frequencySampleCountText(kAll, true), red(QStringLiteral("60,479")));
        // No channel of the split classes is evaluated without micro-installation settings.
        QCOMPARE(report.norm().frequencySampleCountText(powerOverZero, true),
                 QStringLiteral("---"));
    }

    void mainsSystemsAndPhases_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("phases");
        QTest::newRow("none") << 0 << QString() << QStringLiteral("L1 L2 L3");
        QTest::newRow("1-phase") << 1 << QStringLiteral("1-phase with N")
                                 << QStringLiteral("L1 L2 L3");
        // Systems without a neutral name their phases after the conductor pairs L12, L23 and L31.
        // The inverter rows differ in the same way: the three-wire one has pairs, the four-wire
        // one has single phases.
        QTest::newRow("delta") << 4 << QStringLiteral("3-phase 3-wire Delta")
                               << QStringLiteral("L12 L23 L31");
        QTest::newRow("2.5 element")
            << 8 << QStringLiteral("2&frac12; element (no V L2)") << QStringLiteral("L1 L2 L3");
        QTest::newRow("inverter 3 wires")
            << 15 << QStringLiteral("Inverter: 3-phase 3-wire with DC")
            << QStringLiteral("L12 L23 L31");
        QTest::newRow("inverter 4 wires")
            << 16 << QStringLiteral("Inverter: 3-phase 4-wire with DC")
            << QStringLiteral("L1 L2 L3");
    }

    void mainsSystemsAndPhases()
    {
        QFETCH(int, mains);
        QFETCH(QString, text);
        QFETCH(QString, phases);
        Report report;
        report.set()->generalInfo().setMainsType(quint8(mains));
        // Set before norm() is called, so this replaces the type that the constructor of Report
        // put there.
        QCOMPARE(report.norm().mainsSystemText(), text);
        QCOMPARE(QStringList({report.norm().phaseLabel1(), report.norm().phaseLabel2(),
                              report.norm().phaseLabel3()})
                     .join(QLatin1Char(' ')),
                 phases);
        // Labels exist for the indices 0 to 2. Any text for index 3 would stand for a fourth
        // phase, so it has to be empty.
        QVERIFY(report.norm().phaseLabel(3).isEmpty());
    }

    void unknownMainsSystemWarns()
    {
        Report report;
        report.set()->generalInfo().setMainsType(13);
        // Announces the warning of the next line; the test fails if it is not written. The text
        // for such a type is empty.
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch.");
        QVERIFY(report.norm().mainsSystemText().isEmpty());
    }

    void timeZones_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<qint64>("offsetNs");
        QTest::addColumn<QString>("text");
        // The record keeps the offset from UTC in nanoseconds. qint64 is needed, as one hour is
        // 3.6e12 and does not fit into 32 bits.
        constexpr qint64 kHourNs = 3600LL * 1000000000LL;
        QTest::newRow("east") << "OQT-R35" << kHourNs << QStringLiteral("UTC+01:00");
        // -1.5 hours has to become "-01:30". The sign belongs to the whole offset, so hours and
        // minutes are taken from the magnitude.
        QTest::newRow("west, half hours")
            << "OQT-R35" << -(3 * kHourNs / 2) << QStringLiteral("UTC-01:30");
        QTest::newRow("zero") << "OQT-R35" << qint64(0) << QStringLiteral("UTC±00:00");
        // The offset of one hour is set here as well and does not appear: for this model the text
        // is "local" whatever the offset.
        QTest::newRow("local-time model") << "OQT-R26" << kHourNs << QStringLiteral("local");
    }

    void timeZones()
    {
        QFETCH(QString, model);
        QFETCH(qint64, offsetNs);
        QFETCH(QString, text);
        Report report;
        report.set()->setUser(ReportsDataUser(QString(), model, QString(), QString()));
        report.set()->generalInfo().setTimeShift(offsetNs);
        QCOMPARE(report.norm().timeZoneText(), text);
    }

    void generalInformationValues()
    {
        Report report;
        ReportsDataGeneralInfo& info = report.set()->generalInfo();
        ReportsDataNominalValues nominal;
        // A nominal voltage of zero is shown as "---", whereas a zero frequency at index 2 is
        // written out as "0.00 Hz". Keep the two apart when changing the formatting.
        nominal.setValue(0, 0.0);
        nominal.setValue(1, 400.0);
        nominal.setValue(2, 0.0);
        info.setNominalValues(nominal);
        QCOMPARE(report.norm().nominalValueText(0), QStringLiteral("---"));
        QCOMPARE(report.norm().nominalValueText(1), QStringLiteral("400.00 V"));
        QCOMPARE(report.norm().nominalValueText(2), QStringLiteral("0.00 Hz"));
        // Each index outside the known range logs a warning and gives an empty text. The expected
        // message includes the index, so it shows which one was asked for.
        QTest::ignoreMessage(QtWarningMsg, "value not handled 3");
        QVERIFY(report.norm().nominalValueText(3).isEmpty());

        ReportsDataLimits limits;
        limits.setValue(ReportsDataLimits::Limit_Swells, 110.0);
        limits.setValue(ReportsDataLimits::Limit_ShortLong, 180.0);
        info.setLimits(limits);
        QCOMPARE(report.norm().limitText(0), QStringLiteral("110.00"));
        // This limit was not set and reads "---". The durations below are written as whole numbers
        // with their unit, unlike the voltage limits with two decimals.
        QCOMPARE(report.norm().limitText(1), QStringLiteral("---"));
        QCOMPARE(report.norm().limitText(3), QStringLiteral("180 short_seconds"));
        QTest::ignoreMessage(QtWarningMsg, "limit not handled 4");
        QVERIFY(report.norm().limitText(4).isEmpty());

        info.setExcludedSamplesCount(1234, 1, kAll);
        // Excluded samples are written without a group separator, "1234" and not "1,234" as for
        // the sample counts. The split class was given no count and reads "---".
        QCOMPARE(report.norm().excludedSampleCountText(1, kAll), QStringLiteral("1234"));
        QCOMPARE(report.norm().excludedSampleCountText(1, powerOverZero), QStringLiteral("---"));

        info.setAveraging(13);
        QCOMPARE(report.norm().averagingText(), QStringLiteral("10 long_minutes"));
        info.setAveraging(19);
        // Averaging 19 and averaging 20 both read "invalid", but a warning is expected just for
        // 20. 19 is thus a known code without an interval, and 20 is an unknown one.
        QCOMPARE(report.norm().averagingText(), QStringLiteral("invalid"));
        info.setAveraging(20);
        QTest::ignoreMessage(QtWarningMsg, "value not handled: 20");
        QCOMPARE(report.norm().averagingText(), QStringLiteral("invalid"));
    }

    void durationIsRedWhenTheRecordingMissesThePeriod()
    {
        Report report;
        // The constructor takes nanoseconds, so the seconds are multiplied by 10^9 in unsigned
        // 64-bit arithmetic. The date itself does not matter, since the test compares lengths.
        const Vtl15::Vtl15CmtDateTime start(quint64(1700000000) * 1000000000ULL);
        const auto week = Vtl15::Vtl15CmtDateTimeSpan::fromSeconds(604800);
        report.set()->generalInfo().setTimeRange(Vtl15::Vtl15CmtDateTimeRange(start, start + week));
        const QString full = report.norm().recordingDurationText();
        QVERIFY(!full.contains(QLatin1String("font")));
        // One second less than a week is enough to turn the duration red, so there is no tolerance
        // for recordings that are nearly complete.
        report.set()->generalInfo().setTimeRange(Vtl15::Vtl15CmtDateTimeRange(
            start, start + week - Vtl15::Vtl15CmtDateTimeSpan::fromSeconds(1)));
        QVERIFY(report.norm().recordingDurationText().startsWith(QLatin1String("<font")));
        // This static form gets the general information alone and has no norm to measure the
        // period against. It gives plain text although the range set above is still one second
        // short.
        QVERIFY(!ReportsNorm::recordingDurationText(report.set()->generalInfo())
                     .contains(QLatin1String("font")));
    }

    void frequencyTolerances_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<QString>("text");
        // The tolerances are stored as absolute frequencies and shown relative to the nominal one:
        // (50.5 - 50) / 50 = +1.00 %, (49.5 - 50) / 50 = -1.00 %.
        QTest::newRow("symmetric") << 49.5 << 50.5 << QStringLiteral("+1.00%/-1.00%");
        // 52 Hz is 4 % above and 47 Hz 6 % below 50 Hz, so a text that mirrored one bound for both
        // sides would fail here.
        QTest::newRow("asymmetric") << 47.0 << 52.0 << QStringLiteral("+4.00%/-6.00%");
    }

    void frequencyTolerances()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(QString, text);
        Report report;
        ReportsDataFrequency* frequency = report.set()->frequency();
        // The percentages are relative to this value, so it has to be set for the tolerance text
        // to have a base.
        frequency->setNominalFrequency(50.0);
        frequency->setTolerance(0, CommonRepresentations::ToleranceRange(lower, upper), kAll);
        QCOMPARE(report.norm().frequencyToleranceText(0, kAll), text);
    }

    void frequencyCellsAndCriterion()
    {
        Report report;
        report.set()->setGost(true);
        ReportsDataFrequency* frequency = report.set()->frequency();
        frequency->setNominalFrequency(50.0);
        frequency->setTolerance(0, CommonRepresentations::ToleranceRange(49.8, 50.2), kAll);
        frequency->setTolerance(1, CommonRepresentations::ToleranceRange(49.6, 50.4), kAll);
        frequency->setValue(0, Time, 95.0, kAll);
        frequency->setValue(0, InTolerance, 90.0, kAll);
        // GOST limits carry their sign, shares are shown outside tolerance.
        QCOMPARE(report.norm().frequencyUpperLimitText(0), QStringLiteral("+50.20"));
        // 90 % of the values lie in band 0 where 95 % must. The cell shows 100 - 90 = 10.00, but
        // the marking follows from 90 < 95, so comparing the displayed number would give the wrong
        // colour.
        QCOMPARE(report.norm().frequencyPercentText(0, InTolerance, false, kAll),
                 red(QStringLiteral("10.00*")));
        // The sentence keeps 95.00 although the report is a GOST one, since a required share is
        // not complemented. 0.2 Hz and 0.4 Hz on 50 Hz give the 0.40 % and 0.80 %.
        QCOMPARE(report.norm().frequencyCriteriaText(kAll),
                 QStringLiteral("At least 95.00% of values must be within tolerance 50.00Hz "
                                "+0.40%/-0.40%. All values must be within tolerance 50.00Hz "
                                "+0.80%/-0.80%."));
        QVERIFY(!report.norm().frequencyWithinLimitsOrMissing(0, InTolerance, kAll));
        // Band 1 was given a tolerance but no values. Missing data counts as within the limits, so
        // it does not bring the exceed footnote into the report.
        QVERIFY(report.norm().frequencyWithinLimitsOrMissing(1, InTolerance, kAll));
    }

    void voltageCellsOfASinglePhaseSystem()
    {
        Report report;
        report.set()->generalInfo().setMainsType(1);
        ReportsDataVoltage* voltage = report.set()->voltage();
        voltage->setNominalVoltage(230.0);
        voltage->setCheckRequired(true, 0, kAll);
        voltage->setTolerance(0, CommonRepresentations::ToleranceRange(207.0, 253.0), kAll);
        voltage->setValue(95.0, 0, Time, 0, kAll);
        // The phases are flags: 1, 2 and 4 stand for L1, L2 and L3. All three are filled with the
        // same share, so the "---" of L2 and L3 below comes from the mains system and not from
        // missing data.
        for (const int phase : {1, 2, 4}) {
            voltage->setNoData(false, 0, phase, kAll);
            voltage->setValue(99.0, 0, InTolerance, phase, kAll);
        }
        QCOMPARE(report.norm().voltagePercentText(0, InTolerance, 1, false, kAll),
                 QStringLiteral("99.00"));
        QCOMPARE(report.norm().voltagePercentText(0, InTolerance, 2, false, kAll),
                 QStringLiteral("---"));
        QCOMPARE(report.norm().voltagePercentText(0, InTolerance, 4, false, kAll),
                 QStringLiteral("---"));
        // Phase 0 stands for no single phase; the required share is stored there once for the
        // whole band.
        QCOMPARE(report.norm().voltagePercentText(0, Time, 0, false, kAll),
                 QStringLiteral("95.00"));
        // The complement keeps the marking of the cell itself.
        QCOMPARE(report.norm().voltagePercentText(0, InTolerance, 1, true, kAll),
                 QStringLiteral("1.00"));
        QCOMPARE(report.norm().voltageToleranceRangeText(0, kAll),
                 QStringLiteral("207.00 - 253.00"));
        // Band 1 was given no tolerance. Its range and its percentages have to read "---" instead
        // of showing numbers computed from unset bounds.
        QCOMPARE(report.norm().voltageToleranceRangeText(1, kAll), QStringLiteral("---"));
        QCOMPARE(report.norm().voltageUpperLimitText(0), QStringLiteral("253.00"));
        QCOMPARE(report.norm().voltageToleranceText(1, kAll), QStringLiteral("---%/---%"));
        QVERIFY(report.norm().voltageWithinLimits(0, InTolerance, {1}, kAll));
    }

    void voltageCriteriaForms_data()
    {
        QTest::addColumn<bool>("ecuadorian");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<bool>("shortVoltage");
        QTest::addColumn<bool>("shortPhaseToPhase");
        // The last two columns tell whether the sentence about all values is left out. The
        // Ecuadorian flag shortens the phase voltage text alone, while the reduced criterion
        // shortens the phase-to-phase text as well.
        QTest::newRow("long forms") << false << false << false << false;
        QTest::newRow("Ecuadorian norm") << true << false << true << false;
        QTest::newRow("only 95 % time for Un") << false << true << true << true;
        QTest::newRow("Ecuadorian norm, only 95 % time for Un") << true << true << true << true;
    }

    void voltageCriteriaForms()
    {
        QFETCH(bool, ecuadorian);
        QFETCH(bool, reduced);
        QFETCH(bool, shortVoltage);
        QFETCH(bool, shortPhaseToPhase);
        Report report;
        report.set()->setEcuadorian(ecuadorian);
        report.set()->setReducedVoltageCriterion(reduced);
        // MIN/MAX is no matter of the criterion.
        report.set()->setShowMinMax(!reduced);
        report.set()->voltage()->setNominalVoltage(230.0);
        report.set()->voltagePhaseToPhase()->setNominalVoltage(400.0);
        const QString allValues = QStringLiteral("All values must be within tolerance");
        const QString voltage = report.norm().voltageCriteriaText(kAll);
        const QString phaseToPhase = report.norm().phaseToPhaseCriteriaText();
        QCOMPARE(!voltage.contains(allValues), shortVoltage);
        QCOMPARE(!phaseToPhase.contains(allValues), shortPhaseToPhase);
        // The nominal voltages are set and the tolerances are not, so the sentence names the
        // voltage and leaves "---" for both percentages. This part has to be present in the short
        // form too.
        QVERIFY(voltage.contains(QLatin1String("230.00V ---%/---%")));
        QVERIFY(phaseToPhase.contains(QLatin1String("400.00V ---%/---%")));
    }

    void percentileCriterionWithoutData()
    {
        Report report;
        // Without percentile data the sentence is still written in full, with "---" in place of
        // the two voltages.
        QCOMPARE(report.norm().percentileCriteriaText(),
                 QStringLiteral("U1% percentile must be greater or equal ---V, U99% percentile "
                                "must be less or equal ---V."));
        QCOMPARE(report.norm().percentileValueText(1, 1), QStringLiteral("---"));
    }

    void harmonicsOrdersWithoutLimitAreHidden()
    {
        Report report;
        ReportsDataHarmonics* harmonics = report.set()->voltageHarmonics(0);
        // With this switch on, an order whose range is 0 to 0 counts as having no limit. Order 3
        // is such a case: its stored share of 100 is hidden along with its limit and range.
        harmonics->setSkipUnlimitedOrders(true);
        harmonics->setTolerance(3, CommonRepresentations::ToleranceRange(0.0, 0.0));
        harmonics->setTolerance(5, CommonRepresentations::ToleranceRange(0.0, 6.0));
        harmonics->setChannelEnabled(true, 1, kAll);
        harmonics->setValue(100.0, InTolerance, 3, kAll, 1, 0);
        // 94 % lie within the limit of order 5 where the required share, stored below under phase
        // 0, is 95. That makes this the one broken cell of the test.
        harmonics->setValue(94.0, InTolerance, 5, kAll, 1, 0);
        harmonics->setValue(95.0, Time, 5, kAll, 0, 0);
        QCOMPARE(report.norm().harmonicsValueText(InTolerance, 3, kAll, 1, 0, 0),
                 QStringLiteral("---"));
        QCOMPARE(report.norm().harmonicsLimitText(3, 0), QStringLiteral("---"));
        QCOMPARE(report.norm().harmonicsToleranceRangeText(3, 0), QStringLiteral("---"));
        QCOMPARE(report.norm().harmonicsValueText(InTolerance, 5, kAll, 1, 0, 0),
                 red(QStringLiteral("94.00*")));
        QCOMPARE(report.norm().harmonicsLimitText(5, 0), QStringLiteral("6.00"));
        // Phases 2 and 4 have no evaluated values and do not matter here; order 5 of phase 1 alone
        // makes the answer false.
        QVERIFY(!report.norm().harmonicsWithinLimits(0, InTolerance, {1, 2, 4}, kAll, 0));
        // A phase without evaluated values is not asked.
        QCOMPARE(report.norm().harmonicsValueText(InTolerance, 5, kAll, 2, 0, 0),
                 QStringLiteral("---"));
    }

    // A cell the records keep no value for is "---" without asking the record for it: the share
    // the norm asks for is kept once and not per phase, the records of shares and maxima keep no
    // least value, and the harmonics records end at their highest order.
    void cellsTheRecordsDoNotKeep_data()
    {
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QString>("text");
        const int l1 = Vtl15::Wire_L1;
        const int none = Vtl15::Wire_None;
        // This row and the next make the same call and differ in the wire. The required share is
        // stored under Wire_None, so asking for it under L1 must give "---" and not the 95.00 of
        // the band.
        QTest::newRow("voltage: required share of L1") << Cell([=](const ReportsNorm& n) {
            return n.voltagePercentText(0, Time, l1, false, kAll);
        }) << "---";
        QTest::newRow("voltage: the required share") << Cell([=](const ReportsNorm& n) {
            return n.voltagePercentText(0, Time, none, false, kAll);
        }) << "95.00";
        QTest::newRow("phase-to-phase voltage: required share of L1") << Cell(
            [=](const ReportsNorm& n) { return n.phaseToPhasePercentText(0, Time, l1, false); })
                                                                      << "---";
        // The harmonics record is filled for this order and phase, so "---" has to come from the
        // value type: Minimum is not kept there.
        QTest::newRow("harmonics: least value") << Cell([=](const ReportsNorm& n) {
            return n.harmonicsValueText(Minimum, 5, kAll, l1, 0, 0);
        }) << "---";
        QTest::newRow("harmonics: required share of L1") << Cell([=](const ReportsNorm& n) {
            return n.harmonicsValueText(Time, 5, kAll, l1, 0, 0);
        }) << "---";
        QTest::newRow("harmonics: the required share") << Cell([=](const ReportsNorm& n) {
            return n.harmonicsValueText(Time, 5, kAll, none, 0, 0);
        }) << "95.00";
        // The phase and the type are valid and the order lies past the end of the record. The cell
        // has to notice that before it reads; the next two rows ask the same of the limit and the
        // range.
        QTest::newRow("harmonics: order 50") << Cell([=](const ReportsNorm& n) {
            return n.harmonicsValueText(InTolerance, 50, kAll, l1, 0, 0);
        }) << "---";
        QTest::newRow("harmonics: limit of order 50")
            << Cell([](const ReportsNorm& n) { return n.harmonicsLimitText(50, 0); }) << "---";
        QTest::newRow("harmonics: range of order 50")
            << Cell([](const ReportsNorm& n) { return n.harmonicsToleranceRangeText(50, 0); })
            << "---";
        // The current harmonics repeat the cases of the voltage harmonics, but with the arguments
        // in another order: the phase comes right after the harmonic order, and the power class
        // follows later.
        QTest::newRow("current harmonics: least value") << Cell([=](const ReportsNorm& n) {
            return n.currentHarmonicsValueText(Minimum, 5, l1, 0, kAll, 0);
        }) << "---";
        QTest::newRow("current harmonics: required share of L1") << Cell([=](const ReportsNorm& n) {
            return n.currentHarmonicsValueText(Time, 5, l1, 0, kAll, 0);
        }) << "---";
        QTest::newRow("current harmonics: order 50") << Cell([=](const ReportsNorm& n) {
            return n.currentHarmonicsValueText(InTolerance, 50, l1, 0, kAll, 0);
        }) << "---";
        QTest::newRow("current harmonics: limit of order 50")
            << Cell([](const ReportsNorm& n) { return n.currentHarmonicsLimitText(50, 0); })
            << "---";
        QTest::newRow("TDD: least value")
            << Cell([=](const ReportsNorm& n) { return n.tddValueText(Minimum, 0, l1, kAll); })
            << "---";
        QTest::newRow("TDD: required share of L1")
            << Cell([=](const ReportsNorm& n) { return n.tddValueText(Time, 0, l1, kAll); })
            << "---";
        // The four flicker records share one type, and the rows take turns between the least value
        // and the required share of a phase, so each of the four functions is tried with a value
        // type it has to refuse.
        QTest::newRow("Plt: least value")
            << Cell([=](const ReportsNorm& n) { return n.pltValueText(Minimum, l1, kAll); })
            << "---";
        QTest::newRow("Pst: required share of L1")
            << Cell([=](const ReportsNorm& n) { return n.pstValueText(Time, l1, kAll); }) << "---";
        QTest::newRow("second Plt: required share of L1")
            << Cell([=](const ReportsNorm& n) { return n.pltSecondaryValueText(Time, l1, kAll); })
            << "---";
        QTest::newRow("second Pst: least value") << Cell([=](const ReportsNorm& n) {
            return n.pstSecondaryValueText(Minimum, l1, kAll);
        }) << "---";
        QTest::newRow("negative-sequence unbalance: least value") << Cell([](const ReportsNorm& n) {
            return n.unbalanceNegativeValueText(Minimum, 0, kAll);
        }) << "---";
        QTest::newRow("zero-sequence unbalance: least value")
            << Cell([](const ReportsNorm& n) { return n.unbalanceZeroValueText(Minimum, 0, kAll); })
            << "---";
    }
    void cellsTheRecordsDoNotKeep()
    {
        QFETCH(Cell, cell);
        QFETCH(QString, text);
        Report report;
        ReportsDataVoltage* voltage = report.set()->voltage();
        // The record is filled on purpose. An empty record could answer "---" by itself, and then
        // the rows would prove nothing about the cell functions.
        voltage->setValue(95.0, 0, Time, Vtl15::Wire_None, kAll);
        voltage->setValue(99.0, 0, InTolerance, Vtl15::Wire_L1, kAll);
        ReportsDataHarmonics* harmonics = report.set()->voltageHarmonics(0);
        harmonics->setChannelEnabled(true, Vtl15::Wire_L1, kAll);
        harmonics->setValue(94.0, InTolerance, 5, kAll, Vtl15::Wire_L1, 0);
        harmonics->setValue(95.0, Time, 5, kAll, Vtl15::Wire_None, 0);
        ReportsDataCurrentHarmonics* current = report.set()->currentHarmonicsTotal();
        current->setPhaseEvaluated(true, Vtl15::Wire_L1, kAll);
        current->setHarmonicValue(90.0, InTolerance, 5, Vtl15::Wire_L1, 0, kAll, 0);
        for (ReportsDataPltPst* flicker :
             {report.set()->plt(), report.set()->pst(), report.set()->pltSecondary(),
              report.set()->pstSecondary()})
            flicker->setValue(97.0, InTolerance, Vtl15::Wire_L1, kAll);
        for (ReportsDataAsymmetry* unbalance :
             {report.set()->unbalanceNegative(), report.set()->unbalanceZero()}) {
            // Index 0 is made applicable and given a share, so the "---" of the unbalance rows
            // comes from the requested value type and not from an unbalance that does not apply.
            unbalance->setApplicable(0, true);
            unbalance->setValue(98.0, InTolerance, 0, kAll);
        }
        const ReportsNorm& norm = report.norm();
        // Starts counting after the records are filled and the builder exists, so messages from
        // the set-up do not matter. The count of 0 at the end shows that the cell decided by
        // itself, without sending the record a request that it would warn about.
        const WarningCount warnings;
        QCOMPARE(cell(norm), text);
        QCOMPARE(warnings.count(), 0);
    }

    void harmonicsRequirementSentences()
    {
        Report report;
        // Both records get the same two shares: 95 under order 1 for the harmonics and 99 under
        // order 0 for the THD. The different sentences below therefore come from the first
        // argument and not from the data.
        for (const int key : {0, 1}) {
            ReportsDataHarmonics* harmonics = report.set()->voltageHarmonics(key);
            harmonics->setValue(95.0, Time, 1, kAll, 0, 0);
            harmonics->setValue(99.0, Time, 0, kAll, 0, 0);
        }
        // This form names the share of the harmonics alone, though 99 is stored for the THD as
        // well. The other form, below, quotes both.
        QCOMPARE(report.norm().harmonicsRequirementText(1, kAll),
                 QStringLiteral("All values must be in the range specified in the table for "
                                "95.00% time of measurment."));
        QCOMPARE(report.norm().harmonicsRequirementText(0, kAll),
                 QStringLiteral("At least 95.00% of harmonics values and 99.00% of THD values must "
                                "be within tolerance specified in the table."));
    }

    void currentHarmonicsCells_data()
    {
        QTest::addColumn<bool>("micro");
        QTest::addColumn<int>("valueType");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("powerClass");
        QTest::addColumn<QString>("text");
        // Order 0 holds the THD. Its maximum of 8.00 lies within the range of 0 to 10 and stays
        // unmarked.
        QTest::newRow("THD maximum, all samples")
            << false << int(Maximum) << 0 << kAll << QStringLiteral("8.00");
        // The same 8.0 is stored for this class too, so "---" is a rule of the cell and not a gap
        // in the data.
        QTest::newRow("THD maximum, consumption")
            << false << int(Maximum) << 0 << int(powerOverZero) << QStringLiteral("---");
        QTest::newRow("share below requirement")
            << false << int(InTolerance) << 5 << kAll << red(QStringLiteral("90.00*"));
        // 90 lies below the required 95 here as well, but under the micro-installation norm the
        // share is shown without colour or asterisk.
        QTest::newRow("micro-installation shares are never red")
            << true << int(InTolerance) << 5 << kAll << QStringLiteral("90.00");
    }

    void currentHarmonicsCells()
    {
        QFETCH(bool, micro);
        QFETCH(int, valueType);
        QFETCH(int, order);
        QFETCH(int, powerClass);
        QFETCH(QString, text);
        Report report;
        report.set()->setMicroinstallationsNorm(micro);
        ReportsDataCurrentHarmonics* current = report.set()->currentHarmonicsTotal();
        // Both classes are filled with equal values, so a difference between two rows can come
        // from the class rule alone.
        for (const int cls : {kAll, int(powerOverZero)}) {
            current->setPhaseEvaluated(true, 1, cls);
            current->setHarmonicValue(8.0, Maximum, 0, 1, 0, cls, 0);
            current->setHarmonicValue(90.0, InTolerance, 5, 1, 0, cls, 0);
            // The required share goes to phase 0; the cells of phase 1 are compared with it.
            current->setHarmonicValue(95.0, Time, 5, 0, 0, cls, 0);
        }
        current->setHarmonicRange(0, CommonRepresentations::ToleranceRange(0.0, 10.0), 0);
        current->setHarmonicRange(5, CommonRepresentations::ToleranceRange(0.0, 5.0), 0);
        QCOMPARE(report.norm().currentHarmonicsValueText(valueType, order, 1, 0, powerClass, 0),
                 text);
    }

    // The TDD record keeps the values of all samples; L1 was evaluated for all samples only, and
    // 97 % of its values lie in 0 - 5 % where 95 % must.
    void tddCellsOfAPowerClass_data()
    {
        QTest::addColumn<int>("powerClass");
        QTest::addColumn<QString>("share");
        QTest::addColumn<bool>("within");
        // The last column is the answer for the maximum, not for the share: 97.00 satisfies the
        // required 95, but the maximum of 6 breaks the limit of 5.
        QTest::newRow("all samples") << kAll << QStringLiteral("97.00") << false;
        QTest::newRow("consumption, not evaluated")
            << int(powerOverZero) << QStringLiteral("---") << true;
    }

    void tddCellsOfAPowerClass()
    {
        QFETCH(int, powerClass);
        QFETCH(QString, share);
        QFETCH(bool, within);
        Report report;
        ReportsDataCurrentHarmonics* tdd = report.set()->currentHarmonics(0);
        tdd->setTddRange(CommonRepresentations::ToleranceRange(0.0, 5.0));
        // The setter takes no power class. The same numbers would be there for the consumption
        // class, so the phase flag below is what keeps them out of its cells.
        tdd->setTddValue(95.0, Time, Vtl15::Wire_None, 0);
        tdd->setTddValue(97.0, InTolerance, Vtl15::Wire_L1, 0);
        // The maximum breaks the limit: it counts only where the class has values.
        tdd->setTddValue(6.0, Maximum, Vtl15::Wire_L1, 0);
        // With L1 marked as not evaluated for this class, its share reads "---" and its maximum of
        // 6.0 is left out of the limit check, which then answers true.
        tdd->setPhaseEvaluated(false, Vtl15::Wire_L1, powerOverZero);
        QCOMPARE(report.norm().tddValueText(InTolerance, 0, Vtl15::Wire_L1, powerClass), share);
        // The required share belongs to no phase, so it reads 95.00 for both classes, including
        // the one in which L1 was not evaluated.
        QCOMPARE(report.norm().tddValueText(Time, 0, Vtl15::Wire_None, powerClass),
                 QStringLiteral("95.00"));
        QCOMPARE(report.norm().tddWithinLimits(0, Maximum, {Vtl15::Wire_L1}, kAll, powerClass),
                 within);
    }

    void flickerCells()
    {
        Report report;
        report.set()->setGost(true);
        ReportsDataPltPst* plt = report.set()->plt();
        plt->setTolerance(CommonRepresentations::ToleranceRange(0.0, 1.0), kAll);
        plt->setValue(0.85, Maximum, 1, kAll);
        QCOMPARE(report.norm().pltValueText(Maximum, 1, kAll), QStringLiteral("0.85"));
        // Phase 2 of this record has a status and no value, and its cell reads "---". The Pst
        // record below gets the same status together with a value, and there the value is shown.
        plt->setStatus(1, 2, kAll);
        QCOMPARE(report.norm().pltValueText(Maximum, 2, kAll), QStringLiteral("---"));
        ReportsDataPltPst* pst = report.set()->pst();
        pst->setStatus(1, 2, kAll);
        pst->setValue(0.5, Maximum, 2, kAll);
        QCOMPARE(report.norm().pstValueText(Maximum, 2, kAll), QStringLiteral("0.50"));
        // Under GOST the share is turned around, 100 - 97.5 = 2.50. It stays unmarked because the
        // stored 97.5 reaches the required 95.
        report.set()->pltSecondary()->setValue(97.5, InTolerance, 1, kAll);
        report.set()->pltSecondary()->setValue(95.0, Time, 0, kAll);
        QCOMPARE(report.norm().pltSecondaryValueText(InTolerance, 1, kAll), QStringLiteral("2.50"));
        QCOMPARE(report.norm().pltLimitText(kAll), QStringLiteral("1.00"));
        // No tolerance was given to the second Plt record here, yet a limit is shown, with a plus
        // sign. The limit of the first record is written without one even though the report is a
        // GOST one.
        QCOMPARE(report.norm().pltSecondaryLimitText(kAll), QStringLiteral("+100.00"));
        // The three arguments go into the sentence as finished texts; nothing is formatted or
        // checked here.
        QCOMPARE(report.norm().rangeCriteriaText(QStringLiteral("95.00"), QStringLiteral("0 - 1"),
                                                 QStringLiteral("0 - 2")),
                 QStringLiteral("At least 95.00% of values must be within tolerance 0 - 1. All "
                                "values must be in the range 0 - 2."));
    }

    void unbalanceCells()
    {
        Report report;
        ReportsDataAsymmetry* negative = report.set()->unbalanceNegative();
        // Index 0 applies and index 1 does not. The pair shows that the cells, the limits and the
        // check all ask for this flag first.
        negative->setApplicable(0, true);
        negative->setRange(CommonRepresentations::ToleranceRange(0.0, 2.0), 0, kAll);
        negative->setValue(3.0, Maximum, 0, kAll);
        negative->setValue(95.0, Time, 0, kAll);
        negative->setApplicable(1, false);
        // The maximum of 3.0 lies above the upper bound of 2.0 and is marked, in contrast to the
        // share types, where a value below the requirement is the broken one.
        QCOMPARE(report.norm().unbalanceNegativeValueText(Maximum, 0, kAll),
                 red(QStringLiteral("3.00*")));
        QCOMPARE(report.norm().unbalanceNegativeValueText(Maximum, 1, kAll), QStringLiteral("---"));
        QCOMPARE(report.norm().unbalanceNegativeLimitText(1, kAll), QStringLiteral("---"));
        QCOMPARE(report.norm().unbalanceCriteriaText(0, kAll),
                 QStringLiteral("At least 95.00% of values must be within tolerance 0.00 - 2.00."));
        QVERIFY(!report.norm().unbalanceWithinLimitsOrMissing(*negative, 0, Maximum, kAll));
        // An unbalance that does not apply counts as within the limits, so it cannot bring a
        // footnote into the report.
        QVERIFY(report.norm().unbalanceWithinLimitsOrMissing(*negative, 1, Maximum, kAll));
    }

    void gostEventCounts()
    {
        Report report;
        VoltageEventTables tables;
        // Table 1 is the one the dip cells read, with a pair of class numbers as its key. A pair
        // without an entry reads "0" and not "---", because no event is a result as well.
        tables[1].insert(qMakePair(2, 4), 1234);
        report.set()->setVoltageEventTables(tables);
        QCOMPARE(report.norm().gostDipCountText(2, 4), QStringLiteral("1,234"));
        QCOMPARE(report.norm().gostDipCountText(2, 5), QStringLiteral("0"));
        QCOMPARE(report.norm().gostSurgeCountText(7, 4), QStringLiteral("0"));
        // A class of another event kind has no events: the tables are not asked for it.
        const WarningCount warnings;
        // Class 2 holds dips in the lines above, so it is foreign to the surge cells. The answer
        // is 0, and the count of warnings proves that no table was searched for it.
        QCOMPARE(report.norm().gostSurgeCountText(2, 4), QStringLiteral("0"));
        QCOMPARE(report.norm().gostInterruptionCountText(1, 1), QStringLiteral("0"));
        QCOMPARE(warnings.count(), 0);
    }

    void tangentCells_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QString>("text");
        // Capacitive values are stored without a sign and shown with a minus, while their limit is
        // stored as negative. The check compares magnitudes: 0.35 against 0.4 is within, 0.5 in
        // the next row is beyond.
        QTest::newRow("capacitive within") << 1 << 0.35 << -0.4 << QStringLiteral("-0.35");
        QTest::newRow("capacitive beyond") << 1 << 0.5 << -0.4 << red(QStringLiteral("-0.50*"));
        QTest::newRow("inductive within") << 0 << 0.3 << 0.4 << QStringLiteral("0.30");
        QTest::newRow("inductive beyond") << 0 << 0.5 << 0.4 << red(QStringLiteral("0.50*"));
        // A limit of 0 means that there is none. Read as a real bound it would mark every value
        // above zero, and 9.00 shows that this does not happen.
        QTest::newRow("no limit") << 2 << 9.0 << 0.0 << QStringLiteral("9.00");
        // A missing limit marks nothing; the value is written as it is.
        QTest::newRow("NaN limit") << 0 << 0.5 << qQNaN() << QStringLiteral("0.50");
        // A value equal to its limit is still within, on the inductive side here and on the
        // capacitive side in the next row.
        QTest::newRow("inductive at the limit") << 0 << 0.4 << 0.4 << QStringLiteral("0.40");
        QTest::newRow("capacitive at the limit") << 3 << 0.4 << -0.4 << QStringLiteral("-0.40");
    }

    void tangentCells()
    {
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(double, limit);
        QFETCH(QString, text);
        Report report;
        ReportsDataTangentPhi* tangent = report.set()->pairedValues();
        // The setter takes the class before the value and the averaging last, while
        // tangentValueText below takes the averaging before the class. All of them are numbers, so
        // the compiler would not notice a mix-up.
        tangent->setValue(type, kAll, value, 14);
        tangent->setLimit(type, kAll, limit);
        QCOMPARE(report.norm().tangentValueText(type, 14, kAll), text);
    }

    // Event cells of the events block by hand: counts as plain integers, extremes and durations
    // with two decimals, "---" for a kind that never occurred, an untouched extreme (the largest
    // double), a zero duration and a phase the mains system lacks.
    void eventCells_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("eventType");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("extreme");
        QTest::addColumn<QString>("duration");
        QTest::newRow("swells of L1") << 3 << 0 << 1 << QStringLiteral("2")
                                      << QStringLiteral("253.25") << QStringLiteral("1.50");
        // Nothing is stored for the dips. The count is a true 0, while the extreme and the
        // duration have no event to come from and read "---".
        QTest::newRow("dips never occurred")
            << 3 << 1 << 1 << QStringLiteral("0") << QStringLiteral("---") << QStringLiteral("---");
        QTest::newRow("ungrouped count, untouched extreme, zero duration")
            << 3 << 4 << 2 << QStringLiteral("1234") << QStringLiteral("---")
            << QStringLiteral("---");
        QTest::newRow("polyphase swells") << 3 << 0 << 0 << QStringLiteral("1")
                                          << QStringLiteral("260.00") << QStringLiteral("0.25");
        // The record does hold polyphase swells, but none under channel 2; what this row asks for
        // is "---" even in the count, because the system has no L2.
        QTest::newRow("L2 of a single-phase system")
            << 1 << 0 << 2 << QStringLiteral("---") << QStringLiteral("---")
            << QStringLiteral("---");
        // Channel 0 holds the polyphase events and belongs to no phase, so it is shown for a
        // single-phase system too.
        QTest::newRow("polyphase of a single-phase system")
            << 1 << 0 << 0 << QStringLiteral("1") << QStringLiteral("260.00")
            << QStringLiteral("0.25");
    }

    void eventCells()
    {
        QFETCH(int, mains);
        QFETCH(int, eventType);
        QFETCH(int, channel);
        QFETCH(QString, count);
        QFETCH(QString, extreme);
        QFETCH(QString, duration);
        Report report;
        report.set()->generalInfo().setMainsType(quint8(mains));
        ReportsDataAdditional* events = additional(report);
        events->setCount(0, 1, kAll, 2);
        // The second argument is the quantity: 0 is the extreme, 1 the duration in seconds. The
        // channel follows, then the power class.
        events->setValue(0, 0, 1, kAll, 253.25);
        events->setValue(0, 1, 1, kAll, 1.5);
        events->setCount(4, 2, kAll, 1234);
        events->setValue(4, 0, 2, kAll, std::numeric_limits<double>::max());
        events->setValue(4, 1, 2, kAll, 0.0);
        events->setCount(0, 0, kAll, 1);
        events->setValue(0, 0, 0, kAll, 260.0);
        events->setValue(0, 1, 0, kAll, 0.25);
        const ReportsNorm& norm = report.norm();
        QCOMPARE(norm.eventsStatisticsCountText(eventType, channel, kAll), count);
        QCOMPARE(norm.eventsStatisticsValueText(eventType, 0, channel, kAll), extreme);
        QCOMPARE(norm.eventsStatisticsValueText(eventType, 1, channel, kAll), duration);
        // For the other rows the cell gives "---" before it looks at the quantity. No warning
        // would be written then, and the announced message would make the test fail for not
        // appearing.
        if (count != QLatin1String("---") && count != QLatin1String("0")) {
            QTest::ignoreMessage(QtWarningMsg, "quantity not handled: 2");
            QVERIFY(norm.eventsStatisticsValueText(eventType, 2, channel, kAll).isEmpty());
        }
    }

    // The classification cells: the count of a class pair written by the locale, and the class
    // bounds of the fixed dip classes (90 > U >= 80 %, 0.01 <= t <= 0.2 s up to 5 < t <= 60 s).
    void eventClassCells()
    {
        Report report;
        ReportsDataAdditional* events = additional(report);
        // 85 % for 0.1 s lies in the first class of both scales, 80 to 90 % and 0.01 to 0.2 s, so
        // all 1,234 events end up in cell 0, 0 and its neighbours stay at 0.
        for (int i = 0; i < 1234; ++i)
            QVERIFY(events->addEvent(1, kAll, 85.0, 0.1));
        const ReportsNorm& norm = report.norm();
        // This count is grouped by the locale, whereas eventsStatisticsCountText writes the same
        // number as "1234".
        QCOMPARE(norm.eventsStatisticsCellText(1, kAll, 0, 0), QStringLiteral("1,234"));
        QCOMPARE(norm.eventsStatisticsCellText(1, kAll, 0, 1), QStringLiteral("0"));
        QCOMPARE(norm.eventsStatisticsCellText(1, kAll, 4, 0), QStringLiteral("0"));
        // The flag chooses the bound, false for the upper and true for the lower one, and the last
        // argument is the number of decimals: 90 with none, 80.0 with one.
        QCOMPARE(norm.eventsStatisticsValueBoundText(1, kAll, 0, false, 0), QStringLiteral("90"));
        QCOMPARE(norm.eventsStatisticsValueBoundText(1, kAll, 0, true, 1), QStringLiteral("80.0"));
        QCOMPARE(norm.eventsStatisticsDurationBoundText(1, kAll, 0, true, 2),
                 QStringLiteral("0.01"));
        QCOMPARE(norm.eventsStatisticsDurationBoundText(1, kAll, 4, false, 0),
                 QStringLiteral("60"));
        // Class numbers outside 0 to 4 give an empty text at both ends, which is tried here with 5
        // and -1.
        QVERIFY(norm.eventsStatisticsDurationBoundText(1, kAll, 5, false, 0).isEmpty());
        QVERIFY(norm.eventsStatisticsValueBoundText(1, kAll, -1, true, 0).isEmpty());
    }

    // The longest short- or long-term interruption over the phases the mains system has.
    void longestInterruption_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<double>("shortOfL1");
        QTest::addColumn<double>("longOfL2");
        QTest::addColumn<QString>("text");
        QTest::newRow("longest of the phases") << 3 << 0.5 << 200.0 << QStringLiteral("200.00");
        // The 200 s of L2 are stored but belong to a phase this system does not have, so the 0.5 s
        // of L1 remain as the longest.
        QTest::newRow("a phase the system lacks") << 1 << 0.5 << 200.0 << QStringLiteral("0.50");
        // NaN must not take part in the search for the largest value; with nothing else to
        // compare, the cell reads "---".
        QTest::newRow("none") << 3 << kNaN << kNaN << QStringLiteral("---");
        // A duration of zero is no interruption and reads "---" instead of "0.00".
        QTest::newRow("zero") << 3 << 0.0 << kNaN << QStringLiteral("---");
    }

    void longestInterruption()
    {
        QFETCH(int, mains);
        QFETCH(double, shortOfL1);
        QFETCH(double, longOfL2);
        QFETCH(QString, text);
        Report report;
        report.set()->generalInfo().setMainsType(quint8(mains));
        ReportsDataAdditional* events = additional(report);
        // Short interruptions are event type 2 and long ones type 3. Each is stored for one phase
        // alone, so the function has to search both types and all phases to find the larger one.
        events->setValue(2, 1, 1, kAll, shortOfL1);
        events->setValue(3, 1, 2, kAll, longOfL2);
        QCOMPARE(report.norm().longestEventDurationText(kAll), text);
    }

    void polyphaseEventsOfTheNorm_data()
    {
        QTest::addColumn<bool>("extendedHarmonics");
        QTest::addColumn<bool>("noSync");
        QTest::addColumn<bool>("ecuadorian");
        QTest::addColumn<bool>("percentile");
        QTest::addColumn<bool>("polyphase");
        QTest::newRow("none") << false << false << false << false << false;
        QTest::newRow("extended harmonics") << true << false << false << false << true;
        QTest::newRow("no-sync frequency") << false << true << false << false << true;
        // The no-sync frequency alone brings the polyphase events, but not together with the
        // Ecuadorian flag. That exception is tested for this one switch, not for the extended
        // harmonics or the percentiles.
        QTest::newRow("no-sync frequency, Ecuadorian") << false << true << true << false << false;
        QTest::newRow("percentiles") << false << false << false << true << true;
    }

    void polyphaseEventsOfTheNorm()
    {
        QFETCH(bool, extendedHarmonics);
        QFETCH(bool, noSync);
        QFETCH(bool, ecuadorian);
        QFETCH(bool, percentile);
        QFETCH(bool, polyphase);
        Report report;
        report.set()->setExtendedVoltageHarmonics(extendedHarmonics);
        report.set()->setFrequencyNoSync(noSync);
        report.set()->setEcuadorian(ecuadorian);
        report.set()->setVoltagePercentileNorm(percentile);
        QCOMPARE(report.norm().hasPolyphaseEvents(), polyphase);
    }

    // The Chilean cells in kilo units, the largest currents and the power factor against its
    // threshold.
    void chileAndPowerFactorCells()
    {
        Report report;
        ReportsDataPower* power = report.set()->measurementStatistics();
        // 1234567 / 1000 = 1234.567, rounded to two decimals and grouped with a space: "1 234.57".
        // The plain power cell in powerCells writes its value without this division.
        power->setValue(ReportsDataPower::Power_S, 1234567.0, 14, 13, kAll);
        QCOMPARE(report.norm().chilePowerValueText(ReportsDataPower::Power_S, 14),
                 QStringLiteral("1 234.57"));
        // An empty text means that this quantity has no such cell. It differs from "---", which
        // the invalid record gives below for a quantity that has one.
        QVERIFY(report.norm().chilePowerValueText(ReportsDataPower::Power_P, 14).isEmpty());
        power->setValid(false);
        QCOMPARE(report.norm().chilePowerValueText(ReportsDataPower::Power_S, 14),
                 QStringLiteral("---"));

        ReportsDataChannelValues* currents = report.set()->channelValues();
        currents->setValue(12.5, 7);
        // The value alone is not enough: the cell shows it while the record is marked valid and
        // goes back to "---" when the mark is removed, although the 12.5 is still stored.
        currents->setValid(true);
        QCOMPARE(report.norm().chileValueText(7), QStringLiteral("12.50"));
        currents->setValid(false);
        QCOMPARE(report.norm().chileValueText(7), QStringLiteral("---"));

        ReportsDataPowerFactor* factor = report.set()->powerFactor();
        factor->setThreshold(0.9);
        factor->setValue(0.85);
        // Threshold and value are stored, but the flag for having a threshold is not yet set, so
        // neither of them may appear.
        QCOMPARE(report.norm().powerFactorThresholdText(), QStringLiteral("---"));
        QCOMPARE(report.norm().powerFactorValueText(), QStringLiteral("---"));
        factor->setHasThreshold(true);
        QCOMPARE(report.norm().powerFactorThresholdText(), QStringLiteral("0.90"));
        // The threshold is a lower limit: 0.85 lies below 0.9 and is marked, 0.95 lies above it
        // and is not.
        QCOMPARE(report.norm().powerFactorValueText(), red(QStringLiteral("0.85*")));
        factor->setValue(0.95);
        QCOMPARE(report.norm().powerFactorValueText(), QStringLiteral("0.95"));
    }

    // L1 holds one value of 200 V, L2 one of 260 V among nineteen of 230 V, L3 only 230 V. The
    // bands are 207-253 V (95 %) and 195.5-253 V (100 %); the 95 % band's extremes are the 95th
    // and 5th percentiles of the twenty values.
    void voltageCellsOfAnEvaluatedDay_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("valueType");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("text");
        // Nineteen of twenty values are inside, 19 / 20 = 95 %. That is exactly the required share
        // and therefore not marked.
        QTest::newRow("95 %, L1 share") << 0 << int(InTolerance) << 1 << QStringLiteral("95.00");
        QTest::newRow("95 %, L2 share") << 0 << int(InTolerance) << 2 << QStringLiteral("95.00");
        QTest::newRow("95 %, L3 share") << 0 << int(InTolerance) << 4 << QStringLiteral("100.00");
        // One of twenty values is 5 % of them, so the 5th percentile is the single 200 V. It lies
        // below 207 V and is marked although the share of the same phase is sufficient.
        QTest::newRow("95 %, L1 5th percentile")
            << 0 << int(Minimum) << 1 << red(QStringLiteral("200.00*"));
        QTest::newRow("95 %, L1 95th percentile")
            << 0 << int(Maximum) << 1 << QStringLiteral("230.00");
        QTest::newRow("95 %, requirement") << 0 << int(Time) << 0 << QStringLiteral("95.00");
        // The lower bound of this band is 195.5 V, so the 200 V that fell out of the first band
        // count as inside here.
        QTest::newRow("100 %, L1 share") << 1 << int(InTolerance) << 1 << QStringLiteral("100.00");
        // The same 95.00 as in the first band is marked here, because this band asks for 100 %.
        // The 260 V lie above 253 V in both bands.
        QTest::newRow("100 %, L2 share")
            << 1 << int(InTolerance) << 2 << red(QStringLiteral("95.00*"));
        QTest::newRow("100 %, L1 minimum") << 1 << int(Minimum) << 1 << QStringLiteral("200.00");
        QTest::newRow("100 %, L2 maximum")
            << 1 << int(Maximum) << 2 << red(QStringLiteral("260.00*"));
        QTest::newRow("100 %, requirement") << 1 << int(Time) << 0 << QStringLiteral("100.00");
    }

    void voltageCellsOfAnEvaluatedDay()
    {
        QFETCH(int, band);
        QFETCH(int, valueType);
        QFETCH(int, phase);
        QFETCH(QString, text);
        // The pointer belongs to the test object and is shared by all rows, so a row must not
        // change the data.
        ReportsData* data = evaluatedDay();
        QVERIFY(data);
        const ReportsNorm norm(QStringLiteral("Vantrel 4.7.1"), data, QStringLiteral("EN 50160"),
                               QStringLiteral("EN 50160"), QStringLiteral("EN 50160"),
                               QLocale(QLocale::English, QLocale::UnitedStates), 1);
        QCOMPARE(norm.voltagePercentText(band, valueType, phase, false, kAll), text);
        // The norm orders the sentence by band: first the 95 % band with +-10 %, then the band for
        // all values with +10 and -15 %. The wording does not depend on the row and is checked
        // with each of them.
        QCOMPARE(norm.voltageCriteriaText(kAll),
                 QStringLiteral("At least 95.00% of values must be within tolerance 230.00V "
                                "+10.00%/-10.00%. All values must be within tolerance 230.00V "
                                "+10.00%/-15.00%."));
        QCOMPARE(norm.voltageToleranceRangeText(0, kAll), QStringLiteral("207.00 - 253.00"));
        QCOMPARE(norm.voltageToleranceRangeText(1, kAll), QStringLiteral("195.50 - 253.00"));
        // The shares of the three phases are 95, 95 and 100 where 95 is asked. In the second band
        // L2 has 95 where 100 is asked, so one phase is enough to make the whole answer false.
        QVERIFY(norm.voltageWithinLimits(0, InTolerance, {1, 2, 4}, kAll));
        QVERIFY(!norm.voltageWithinLimits(1, InTolerance, {1, 2, 4}, kAll));
        QCOMPARE(norm.mainsSystemText(), QStringLiteral("3-phase 4-wire Wye"));
        QCOMPARE(norm.nominalValueText(0), QStringLiteral("230.00 V"));
        QCOMPARE(norm.nominalValueText(1), QStringLiteral("400.00 V"));
        QCOMPARE(norm.nominalValueText(2), QStringLiteral("50.00 Hz"));
        QCOMPARE(norm.averagingText(), QStringLiteral("10 long_minutes"));
    }

    void powerCells()
    {
        Report report;
        report.set()->measurementStatistics()->setValue(ReportsDataPower::Power_P, 1234.5, 14, 13,
                                                        kAll);
        QCOMPARE(report.norm().powerValueText(ReportsDataPower::Power_P, 14, 13, kAll),
                 QStringLiteral("1 234.50"));
        // The power factor has no cell in this function: it warns and gives an empty text. "---"
        // is kept for known quantities of an invalid record, as the last check shows.
        QTest::ignoreMessage(QtWarningMsg, "value not handled 6");
        QVERIFY(
            report.norm().powerValueText(ReportsDataPower::Power_Factor, 14, 13, kAll).isEmpty());
        QVERIFY(report.norm().powerValueText(9, 14, 13, kAll).isEmpty());
        report.set()->measurementStatistics()->setValid(false);
        QCOMPARE(report.norm().powerValueText(ReportsDataPower::Power_P, 14, 13, kAll),
                 QStringLiteral("---"));
    }

    void rvcDayCounts_data()
    {
        QTest::addColumn<bool>("unspecified");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // With the limits marked as not specified a day may have 12 changes, otherwise 24. The
        // count itself may reach the limit: 12 of 12 stays unmarked, and 13 is red under one limit
        // and plain under the other.
        QTest::newRow("13 over 12") << true << 13 << red(QStringLiteral("13*"));
        QTest::newRow("12 at 12") << true << 12 << QStringLiteral("12");
        QTest::newRow("13 under 24") << false << 13 << QStringLiteral("13");
        QTest::newRow("25 over 24") << false << 25 << red(QStringLiteral("25*"));
    }

    void rvcDayCounts()
    {
        QFETCH(bool, unspecified);
        QFETCH(int, count);
        QFETCH(QString, text);
        Report report;
        report.set()->setLimitsNotSpecified(unspecified);
        QMap<QPair<int, int>, int> day;
        // The key is the phase together with the power class. A pair that is not in the map reads
        // "0", as the last check shows for phase 2.
        day.insert(qMakePair(1, kAll), count);
        QCOMPARE(report.norm().rvcDayCountText(day, 1, kAll), text);
        // This form writes the bare number for the same entry, without colour or asterisk even
        // when the day has too many changes.
        QCOMPARE(report.norm().rvcDayCountPlainText(day, 1, kAll), QString::number(count));
        QCOMPARE(report.norm().rvcDayCountPlainText(day, 2, kAll), QStringLiteral("0"));
    }

    void controlSignals()
    {
        Report report;
        // The trailing underscore is needed because Qt's headers define signals as a macro, which
        // would break a variable of that name.
        ReportsDataControlSignalsAll* signals_ = report.set()->controlSignals();
        // Asked before any signal is stored, the text keeps its colon and unit around the "---".
        QCOMPARE(report.norm().controlSignalFrequencyText(0), QStringLiteral(": ---Hz"));
        ReportsDataControlSignal first;
        first.setFrequency(216.4);
        first.setRequiredPercentage(99.0);
        first.setRange(CommonRepresentations::ToleranceRange(0.0, 9.0));
        first.setValue(Maximum, 1, 12.0);
        // The signal is filled completely before it is stored in slot 0. The record also has to be
        // marked as available before the cells below are read.
        signals_->setSignal(first, 0);
        signals_->setAvailable(true);
        // 216.4 is written without decimals, so the heading shows a rounded frequency.
        QCOMPARE(report.norm().controlSignalFrequencyText(0), QStringLiteral(": 216Hz"));
        QCOMPARE(report.norm().controlSignalValueText(Maximum, 1, 0),
                 red(QStringLiteral("12.00*")));
        QCOMPARE(report.norm().controlSignalValueText(Maximum, 2, 0), QStringLiteral("---"));
        // The limit cell shows the share of the values that must comply, 99, and not the upper
        // bound of 9 that the maximum is compared with.
        QCOMPARE(report.norm().controlSignalLimitText(0), QStringLiteral("99.00"));
        // Signal 1 was not stored and phases 2 and 4 have no values; neither counts as a
        // violation. The maximum of 12 on phase 1 makes this answer false, and without that phase
        // the next line is true.
        QVERIFY(!report.norm().controlSignalsWithinLimits(Maximum, {1, 2, 4}, {0, 1}));
        QVERIFY(report.norm().controlSignalsWithinLimits(Maximum, {2, 4}, {0, 1}));
    }

private:
    // The day of voltageCellsOfAnEvaluatedDay, evaluated once for all its rows.
    ReportsData* evaluatedDay()
    {
        // QTest calls the test function once per data row on the same object, so the evaluation
        // runs for the first row and later rows reuse its result.
        if (!m_evaluatedDay) {
            // Twenty values to match the twenty rows of evaluatedDaySet. Changing the number would
            // shift the shares and percentiles, since each value is worth 5 % here.
            QVector<float> first(20, 230.0f);
            first[7] = 200.0f;
            QVector<float> second(20, 230.0f);
            second[12] = 260.0f;
            std::unique_ptr<ReportsDataSet> set =
                evaluatedDaySet({first, second, QVector<float>(20, 230.0f)});
            // The member stays empty after a failure, so each row tries again and fails on its own
            // QVERIFY instead of working with a report that has no evaluated data.
            if (!set)
                return nullptr;
            m_evaluatedDay = std::make_unique<ReportsData>();
            // The report takes over the evaluated set here; the local pointer is empty afterwards.
            m_evaluatedDay->setDataSet(std::move(set));
        }
        return m_evaluatedDay.get();
    }

    std::unique_ptr<ReportsData> m_evaluatedDay;
};

VTL_TEST_MAIN_CORE(TestReportsNorm)
#include "tst_reportsnorm.moc"
