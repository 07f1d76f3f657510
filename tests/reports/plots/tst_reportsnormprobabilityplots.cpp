// The norm report's probability pictures by norm family over a data set filled here: which
// items each family shows, in which order, with which titles, rows, values and limits, the
// status and no-data rows, the phase names, the harmonics titles and the GOST scale.

#include "VtlTest.h"

#include "ReportsChileNormProbabilityPlot.h"
#include "ReportsData.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataControlSignal.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataFrequency.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataSet.h"
#include "ReportsDataVoltage.h"
#include "ReportsDataVoltagePercentile.h"
#include "ReportsEcuadorianNormProbabilityPlot.h"
#include "ReportsGostNormProbabilityPlot.h"
#include "ReportsIEEE519NormProbabilityPlot.h"
#include "ReportsMicroinstallationData.h"
#include "ReportsMicroinstallationSettings.h"
#include "ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot.h"
#include "ReportsMicroinstallationsNormProbabilityStandardAverangePlot.h"
#include "ReportsTypicalNormProbabilityPlot.h"
#include "ReportsValueKeys.h"

#include <QtTest/QtTest>

#include <cmath>
#include <memory>

using namespace Reports;

namespace {

// Passed as the last argument of the record setters. The microinstallation test passes
// powerUnderZero in the same place, and values stored under one of the two do not show up in a
// plot built for the other.
constexpr int kAll = standardReport;

// Reduces the items to their titles in display order, so that one QCOMPARE against a literal list
// checks which items are present, how many there are and how they are ordered.
QStringList titles(const QVector<ReportsProbabilityPlotItem>& items)
{
    QStringList list;
    for (const ReportsProbabilityPlotItem& item : items)
        list << item.title();
    return list;
}

// Unlabelled rows contribute an empty string, so the length of the list still equals the number of
// rows.
QStringList labels(const ReportsProbabilityPlotItem& item)
{
    QStringList list;
    for (const ReportsProbabilityPlotEntry& entry : item.entries())
        list << entry.label();
    return list;
}

// Returns a pointer into the caller's vector, or nullptr when no title matches exactly. The
// pointer is valid only while that vector lives and is not reassigned, so callers check it with
// QVERIFY and use it before they build the next list. With duplicate titles the first one wins.
const ReportsProbabilityPlotItem* findItem(const QVector<ReportsProbabilityPlotItem>& items,
                                           const QString& title)
{
    for (const ReportsProbabilityPlotItem& item : items) {
        if (item.title() == title)
            return &item;
    }
    return nullptr;
}

// A report of a three-phase recording whose frequency was evaluated.
struct Report
{
    // Mains type 3 is the wye system with neutral, whose rows are named L1, L2 and L3. Tests for
    // other systems overwrite it before they build a plot.
    Report()
    {
        set()->generalInfo().setMainsType(3);
        ReportsDataFrequency* frequency = set()->frequency();
        frequency->setNotEvaluated(false, 0, kAll);
        // The Time cell holds the required share and the InTolerance cell the measured one: 99.5
        // comes back as the row's limit and 99.8 as its value. The second index gets no Time value
        // here, yet its item in the typical plot has the limit 100.
        frequency->setValue(0, Time, 99.5, kAll);
        frequency->setValue(0, InTolerance, 99.8, kAll);
        frequency->setValue(1, InTolerance, 100.0, kAll);
    }

    // The pointer stays owned by data, so it must not be used after this Report is gone. The
    // method is const but still hands out a set that tests may change.
    ReportsDataSet* set() const { return data.dataSet(); }

    // Makes one band of a voltage record complete: the check is switched on, the required share
    // goes into the Time cell of phase 0, and each phase gets a share and loses its no-data mark.
    // Tests that want a gap in a phase must make it after this call, because the call would fill
    // it again.
    void requireVoltage(ReportsDataVoltage* record, int band, double required)
    {
        record->setCheckRequired(true, band, kAll);
        record->setValue(required, band, Time, 0, kAll);
        // Phases are bit values, so L3 is 4 and not 3. The shares differ per phase to expose
        // swapped rows: 96 + 1 = 97 for L1, 96 + 2 = 98 for L2 and 96 + 4 = 100 for L3.
        for (const int phase : {1, 2, 4}) {
            record->setValue(96.0 + phase, band, InTolerance, phase, kAll);
            record->setNoData(false, band, phase, kAll);
        }
    }

    // Builds a plot of the given family over this report, renders the wide picture and returns the
    // items by value, since the plot itself ends with the call. Extra arguments go to the plot's
    // constructor after the data and the locale, as the IEEE 519 and microinstallation plots need.
    template <typename Plot, typename... Args>
    QVector<ReportsProbabilityPlotItem> items(Args... args)
    {
        Plot plot(&data, locale, args...);
        // The picture is generated before the items are read. A wrong width only prints a warning:
        // QCOMPARE leaves its function with a bare return, which does not compile in a function
        // that returns a value.
        const QImage image = plot.generatePlotImage(true);
        if (image.width() != 900)
            qWarning("unexpected picture width");
        return plot.items();
    }

    // The locale is fixed so that the numbers in the titles have a decimal point, as in "99.50%",
    // whatever the settings of the machine that runs the test.
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    ReportsData data;
};

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the table
// for the slot of the same name. Each test fills its own data, so none relies on what another has
// set.
class TestReportsNormProbabilityPlots : public QObject
{
    Q_OBJECT

private slots:
    // Checks the whole list for a wye recording with both voltage bands required. The voltage
    // titles carry no "L-N" because no line-to-line band is required;
    // typicalLineToLineAndPercentiles covers the other case. THD, harmonics, PLT and unbalance are
    // listed although nothing was stored for them.
    void typicalItemsInOrder()
    {
        Report report;
        report.requireVoltage(report.set()->voltage(), 0, 95.0);
        report.requireVoltage(report.set()->voltage(), 1, 100.0);
        const QVector<ReportsProbabilityPlotItem> items =
            report.items<ReportsTypicalNormProbabilityPlot>();
        QCOMPARE(titles(items),
                 (QStringList{QStringLiteral("Frequency (99.50% of measurements)"),
                              QStringLiteral("Frequency (100.00% of measurements)"),
                              QStringLiteral("Voltage (95.00% of measurements)"),
                              QStringLiteral("Voltage (100.00% of measurements)"),
                              QStringLiteral("THD"), QStringLiteral("Harmonics [to 25]"),
                              QStringLiteral("PLT"), QStringLiteral("Voltage Unbalance")}));
        // The reference points into items, which stays unchanged until the end of the test. A
        // frequency has no phases, so its item has a single row with an empty label.
        const ReportsProbabilityPlotItem& frequency = items.at(0);
        QCOMPARE(frequency.entryCount(), 1);
        QCOMPARE(frequency.entry(0).label(), QString());
        QCOMPARE(frequency.entry(0).value(), 99.8);
        QCOMPARE(frequency.entry(0).limit(), 99.5);
        QCOMPARE(items.at(1).entry(0).limit(), 100.0);
        QCOMPARE(labels(items.at(2)),
                 (QStringList{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")}));
        // Row 2 is L3, phase bit 4, whose share was filled as 96 + 4 = 100.
        QCOMPARE(items.at(2).entry(2).value(), 100.0);
        QCOMPARE(items.at(2).entry(0).limit(), 95.0);
    }

    // A phase none of whose orders holds a share has no value: its row is painted as missing,
    // not as a full bar that passes.
    void harmonicsWithoutSharesHaveNoValue_data()
    {
        // The family name selects the plot class in the test below, and the title selects the one
        // item to look at, since families name their harmonics items differently.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("title");
        QTest::newRow("typical") << "typical" << QStringLiteral("Harmonics [to 25]");
        QTest::newRow("Ecuadorian") << "ecuadorian" << QStringLiteral("Harmonics [to 50]");
        // The GOST family lists two harmonics items, one titled with the missing required share
        // and one with 100 %. This row looks at the second.
        QTest::newRow("GOST") << "gost" << QStringLiteral("Harmonics (100.00% of measurements)");
        QTest::newRow("Chile, current") << "chile" << QStringLiteral("Current harmonics");
    }

    void harmonicsWithoutSharesHaveNoValue()
    {
        QFETCH(QString, family);
        QFETCH(QString, title);
        Report report;
        QVector<ReportsProbabilityPlotItem> items;
        // The last branch takes every name that is not matched before it, so a new family in the
        // table needs its own branch here or it would be tested with the Chile plot.
        if (family == QLatin1String("typical"))
            items = report.items<ReportsTypicalNormProbabilityPlot>();
        else if (family == QLatin1String("ecuadorian"))
            items = report.items<ReportsEcuadorianNormProbabilityPlot>();
        else if (family == QLatin1String("gost"))
            items = report.items<ReportsGostNormProbabilityPlot>();
        else
            items = report.items<ReportsChileNormProbabilityPlot>();
        const ReportsProbabilityPlotItem* item = findItem(items, title);
        QVERIFY(item);
        // All three phases keep their rows even though no order was filled. The loop below would
        // pass on an empty item, so the count is checked first.
        QCOMPARE(item->entryCount(), 3);
        for (const ReportsProbabilityPlotEntry& entry : item->entries()) {
            QVERIFY(!entry.hasMessage());
            // NaN compares unequal even to itself, hence isnan instead of a comparison. The second
            // argument prints the value that was found when the check fails.
            QVERIFY2(std::isnan(entry.value()), qPrintable(QString::number(entry.value())));
        }
    }

    // A status replaces the bar of a row by a text. The test covers a frequency that was not
    // evaluated and two different statuses on PLT phases.
    void typicalStatusRows()
    {
        Report report;
        // Undoes what the Report constructor set. This one call with index 0 is enough to turn
        // both frequency items, the 99.5 % and the 100 % one, into "No data" rows.
        report.set()->frequency()->setNotEvaluated(true, 0, kAll);
        // After these two calls L1 has status 2, shown as "All data excluded", and L2 has status
        // 1, shown as "No data". L3 is left alone and must stay a row without a message.
        report.set()->plt()->setStatus(2, 1, kAll);
        report.set()->plt()->setStatus(1, 2, kAll);
        const QVector<ReportsProbabilityPlotItem> items =
            report.items<ReportsTypicalNormProbabilityPlot>();
        for (int index : {0, 1}) {
            QVERIFY(items.at(index).entry(0).hasMessage());
            QCOMPARE(items.at(index).entry(0).message(), QStringLiteral("No data"));
        }
        const ReportsProbabilityPlotItem* plt = findItem(items, QStringLiteral("PLT"));
        QVERIFY(plt);
        QCOMPARE(plt->entry(0).message(), QStringLiteral("All data excluded"));
        QCOMPARE(plt->entry(0).label(), QStringLiteral("L1"));
        QCOMPARE(plt->entry(1).message(), QStringLiteral("No data"));
        QVERIFY(!plt->entry(2).hasMessage());
    }

    // Requiring a line-to-line band changes the titles: the phase voltages are now called "Voltage
    // L-N", to set them apart from the "Voltage L-L" item. The percentile record adds a pair of
    // items for the lower and the upper percentile.
    void typicalLineToLineAndPercentiles()
    {
        Report report;
        // Type 2 is the split-phase system. It replaces the wye type from the constructor and must
        // be in place before the plot is built.
        report.set()->generalInfo().setMainsType(2);
        report.requireVoltage(report.set()->voltage(), 0, 95.0);
        report.requireVoltage(report.set()->voltagePhaseToPhase(), 0, 99.0);
        ReportsDataVoltagePercentile* percentile = report.set()->voltagePercentile();
        percentile->setCheckRequired(true);
        // Index 1 is the lower percentile, which must not fall below 200, and index 2 the upper
        // one, which must not exceed 250. In setValue the second index is the phase. L1 has 210
        // and 260, so it passes below and fails above; L2 has 190 and 240, so it fails below and
        // passes above.
        percentile->setThreshold(1, 200.0);
        percentile->setThreshold(2, 250.0);
        percentile->setValue(1, 1, 210.0);
        percentile->setValue(2, 1, 260.0);
        percentile->setValue(1, 2, 190.0);
        percentile->setValue(2, 2, 240.0);
        const QVector<ReportsProbabilityPlotItem> items =
            report.items<ReportsTypicalNormProbabilityPlot>();
        QVERIFY(findItem(items, QStringLiteral("Voltage L-N (95.00% of measurements)")));
        const ReportsProbabilityPlotItem* lines =
            findItem(items, QStringLiteral("Voltage L-L (99.00% of measurements)"));
        QVERIFY(lines);
        // A split-phase system has a single line-to-line row without a label.
        QCOMPARE(labels(*lines), QStringList{QString()});
        const ReportsProbabilityPlotItem* lower = findItem(items, QStringLiteral("Voltage U1%"));
        const ReportsProbabilityPlotItem* upper = findItem(items, QStringLiteral("Voltage U99%"));
        QVERIFY(lower && upper);
        // The upper percentile must come directly after the lower one, so their positions differ
        // by exactly one.
        QCOMPARE(titles(items).indexOf(QStringLiteral("Voltage U1%")) + 1,
                 titles(items).indexOf(QStringLiteral("Voltage U99%")));
        // A percentile either holds or it does not, so there is no share between: a phase that
        // passes has the value 100 and one that fails has NaN, against a limit of 100.
        QCOMPARE(lower->entry(0).value(), 100.0);
        QVERIFY(std::isnan(lower->entry(1).value()));
        QVERIFY(std::isnan(upper->entry(0).value()));
        QCOMPARE(upper->entry(1).value(), 100.0);
        QCOMPARE(upper->entry(1).limit(), 100.0);
    }

    // A voltage the recording does not hold is no failure: its rows say "No data" instead of a
    // red bar, in the L-N items (here L2) and in the L-L items (a recording without L-L values
    // and the report's "Include U L-L").
    void typicalVoltageRowsWithoutValues()
    {
        Report report;
        for (const int band : {0, 1}) {
            report.requireVoltage(report.set()->voltage(), band, band == 0 ? 95.0 : 100.0);
            // These two calls must follow requireVoltage, which has just given L2 a share and
            // cleared its no-data mark. The neighbours L1 and L3 keep their shares, so the test
            // also shows that the gap stays in its own row.
            report.set()->voltage()->setValue(qQNaN(), band, InTolerance, 2, kAll);
            report.set()->voltage()->setNoData(true, band, 2, kAll);
            // The line-to-line bands are required and have a share for the title, but no phase
            // gets a value or a cleared no-data mark. The untouched record alone must lead to "No
            // data".
            ReportsDataVoltage* lines = report.set()->voltagePhaseToPhase();
            lines->setCheckRequired(true, band, kAll);
            lines->setValue(band == 0 ? 95.0 : 100.0, band, Time, 0, kAll);
        }
        const QVector<ReportsProbabilityPlotItem> items =
            report.items<ReportsTypicalNormProbabilityPlot>();
        // Both bands go through the same checks. The title is passed to QVERIFY2 so that a failure
        // tells which of the two was missing.
        for (const char* title :
             {"Voltage L-N (95.00% of measurements)", "Voltage L-N (100.00% of measurements)"}) {
            const ReportsProbabilityPlotItem* item = findItem(items, QLatin1String(title));
            QVERIFY2(item, title);
            QCOMPARE(item->entryCount(), 3);
            QVERIFY(!item->entry(0).hasMessage());
            QCOMPARE(item->entry(1).label(), QStringLiteral("L2"));
            QCOMPARE(item->entry(1).message(), QStringLiteral("No data"));
            QVERIFY(!item->entry(2).hasMessage());
        }
        for (const char* title :
             {"Voltage L-L (95.00% of measurements)", "Voltage L-L (100.00% of measurements)"}) {
            const ReportsProbabilityPlotItem* item = findItem(items, QLatin1String(title));
            QVERIFY2(item, title);
            // Unlike the split-phase system, the wye system has three line-to-line rows, each
            // named after the two conductors it lies between.
            QCOMPARE(
                labels(*item),
                (QStringList{QStringLiteral("L12"), QStringLiteral("L23"), QStringLiteral("L31")}));
            for (const ReportsProbabilityPlotEntry& entry : item->entries())
                QCOMPARE(entry.message(), QStringLiteral("No data"));
        }
    }

    // Maps the mains type to the names of the three phase rows. Systems without a neutral use the
    // conductor pairs even when lineToLine is false; for the wye with neutral the flag makes the
    // difference. The expected texts end with a space because the test appends one after each
    // label.
    void phaseLabels_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("lineToLine");
        QTest::addColumn<QString>("names");
        QTest::newRow("wye with neutral") << 3 << false << QStringLiteral("L1 L2 L3 ");
        QTest::newRow("wye, line to line") << 3 << true << QStringLiteral("L12 L23 L31 ");
        QTest::newRow("delta") << 4 << false << QStringLiteral("L12 L23 L31 ");
        QTest::newRow("inverter 3 wires") << 15 << false << QStringLiteral("L12 L23 L31 ");
        QTest::newRow("transducers 4 wires") << 10 << false << QStringLiteral("L1 L2 L3 ");
        QTest::newRow("wye without neutral") << 5 << false << QStringLiteral("L12 L23 L31 ");
        QTest::newRow("wye, Aron") << 7 << false << QStringLiteral("L12 L23 L31 ");
        // Type 8 is the exception among the reduced wye connections listed here: its neighbours 7
        // and 9 give line-to-line names, while this one gives L1, L2 and L3.
        QTest::newRow("wye without V2 keeps its neutral")
            << 8 << false << QStringLiteral("L1 L2 L3 ");
        QTest::newRow("open delta") << 9 << false << QStringLiteral("L12 L23 L31 ");
        QTest::newRow("transducers 2 PT") << 12 << false << QStringLiteral("L12 L23 L31 ");
        QTest::newRow("split phase") << 2 << false << QStringLiteral("L1 L2 L3 ");
    }

    void phaseLabels()
    {
        QFETCH(int, mains);
        QFETCH(bool, lineToLine);
        QFETCH(QString, names);
        Report report;
        report.set()->generalInfo().setMainsType(quint8(mains));
        // phaseLabel can be asked without rendering a picture. The mains type is set first, so
        // that the plot is built over the system under test.
        const ReportsTypicalNormProbabilityPlot plot(&report.data, report.locale);
        QString text;
        // Phase 8 lies beyond the three conductors and has an empty label, so it adds just its
        // space. For the wye system the text becomes "L1 L2 L3 " plus one more space, which is why
        // the comparison appends a space to the expected names.
        for (const int phase : {1, 2, 4, 8})
            text += plot.phaseLabel(phase, lineToLine) + QLatin1Char(' ');
        QCOMPARE(text, names + QLatin1Char(' '));
    }

    // The expected long titles keep the raw %1 marker, because harmonicsTitle returns the pattern
    // and does not fill in the share itself.
    void harmonicsTitles_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("noSync");
        QTest::addColumn<bool>("thresholds");
        QTest::addColumn<bool>("micro");
        QTest::addColumn<QString>("title");
        // For order 25 one of three flags is enough for the long title: extended harmonics,
        // missing synchronisation or the microinstallation norm. The first three rows set each of
        // them alone, and the fourth sets none and gets the plain title.
        QTest::newRow("25, extended")
            << 25 << true << false << false << false
            << QStringLiteral("Harmonics U [to 25] (%1% of measurements)");
        QTest::newRow("25, without synchronisation")
            << 25 << false << true << false << false
            << QStringLiteral("Harmonics U [to 25] (%1% of measurements)");
        QTest::newRow("25, micro") << 25 << false << false << false << true
                                   << QStringLiteral("Harmonics U [to 25] (%1% of measurements)");
        QTest::newRow("25, plain")
            << 25 << false << false << false << false << QStringLiteral("Harmonics");
        // For order 40 the thresholds flag is necessary but not sufficient: it must come together
        // with extended harmonics or missing synchronisation. The rows below drop one half of the
        // condition at a time, and the microinstallation norm does not stand in for the missing
        // half.
        QTest::newRow("40 with thresholds")
            << 40 << true << false << true << false << QStringLiteral("Harmonics [to 40]");
        QTest::newRow("40 without synchronisation, with thresholds")
            << 40 << false << true << true << false << QStringLiteral("Harmonics [to 40]");
        QTest::newRow("40 without thresholds")
            << 40 << true << false << false << false << QStringLiteral("Harmonics");
        QTest::newRow("40, thresholds alone")
            << 40 << false << false << true << false << QStringLiteral("Harmonics");
        QTest::newRow("40, micro with thresholds")
            << 40 << false << false << true << true << QStringLiteral("Harmonics");
        // With all four flags set, order 50 still gets the plain title, so none of the rules for
        // 25 and 40 may leak into it.
        QTest::newRow("50, everything set")
            << 50 << true << true << true << true << QStringLiteral("Harmonics");
    }

    void harmonicsTitles()
    {
        QFETCH(int, order);
        QFETCH(bool, extended);
        QFETCH(bool, noSync);
        QFETCH(bool, thresholds);
        QFETCH(bool, micro);
        QFETCH(QString, title);
        // The title depends on the order and the flags of the set alone, so a bare data set is
        // enough and no report or plot is built.
        ReportsDataSet set;
        set.setExtendedVoltageHarmonics(extended);
        set.setFrequencyNoSync(noSync);
        set.setExtendedVoltageHarmonicsThresholds(thresholds);
        set.setMicroinstallationsNorm(micro);
        QCOMPARE(ReportsNormProbabilityPlot::harmonicsTitle(order, set), title);
    }

    // Order range 2 stands for harmonics up to 50. Missing synchronisation then overrides the
    // range and cuts the limit to 25, although the range itself is not changed. The last check
    // feeds that limit into harmonicsTitle, which has to give the long title under the same flag.
    void harmonicOrderLimit()
    {
        ReportsDataSet set;
        set.voltageHarmonics(0)->setOrderRange(2);
        QCOMPARE(ReportsNormProbabilityPlot::harmonicOrderLimit(set), 50);
        set.setFrequencyNoSync(true);
        QCOMPARE(ReportsNormProbabilityPlot::harmonicOrderLimit(set), 25);
        QCOMPARE(ReportsNormProbabilityPlot::harmonicsTitle(25, set),
                 QStringLiteral("Harmonics U [to 25] (%1% of measurements)"));
    }

    // Separates three cases: a signal with values in some phases, a signal without values, and a
    // signal marked as having no data. The second keeps its item with zero rows, while the third
    // loses the item.
    void controlSignalItems()
    {
        Report report;
        ReportsDataControlSignal first;
        first.setValue(InTolerance, 1, 99.0);
        first.setValue(InTolerance, 4, 97.0);
        ReportsDataControlSignal second;
        ReportsDataControlSignal disabled;
        disabled.setHasData(false);
        // The trailing underscore is needed because Qt defines signals as a macro, so the plain
        // word cannot be a variable name.
        ReportsDataControlSignalsAll* signals_ = report.set()->controlSignals();
        signals_->setAvailable(true);
        // Slot 0 appears as UR1 and slot 1 as UR2.
        signals_->setSignal(first, 0);
        signals_->setSignal(second, 1);
        QVector<ReportsProbabilityPlotItem> items =
            report.items<ReportsTypicalNormProbabilityPlot>();
        const ReportsProbabilityPlotItem* ur1 =
            findItem(items, QStringLiteral("Control Signal UR1"));
        QVERIFY(ur1);
        // The phase without a value is left out; the bars are always green.
        QCOMPARE(labels(*ur1), (QStringList{QStringLiteral("L1"), QStringLiteral("L3")}));
        // The limit is 0, so a share such as the 97 stored for L3 is never below it.
        QCOMPARE(ur1->entry(1).limit(), 0.0);
        const ReportsProbabilityPlotItem* ur2 =
            findItem(items, QStringLiteral("Control Signal UR2"));
        QVERIFY(ur2);
        QCOMPARE(ur2->entryCount(), 0);

        signals_->setSignal(disabled, 1);
        // The new list replaces the old one, which makes ur1 and ur2 invalid; from here on items
        // have to be looked up again. The plot is built anew because a list already returned does
        // not follow later changes of the record.
        items = report.items<ReportsTypicalNormProbabilityPlot>();
        QVERIFY(!findItem(items, QStringLiteral("Control Signal UR2")));
        // Availability covers the whole record: UR1 disappears although its signal still holds
        // values.
        signals_->setAvailable(false);
        items = report.items<ReportsTypicalNormProbabilityPlot>();
        QVERIFY(!findItem(items, QStringLiteral("Control Signal UR1")));
    }

    // This test builds the plot itself instead of calling report.items, since it also needs the
    // plot's scale labels, title and short-bar texts.
    void gostScaleAndItems()
    {
        Report report;
        // Set before the plot is built, because the scale and the title are checked before a
        // picture is generated.
        report.set()->setGost(true);
        report.requireVoltage(report.set()->voltage(), 1, 100.0);
        // Gives two records a required share of 95 %. The first appears in the title of the
        // K<sub>2U</sub> item; the factors and harmonics without such a share show "nan%" in the
        // same place.
        report.set()->unbalanceNegative()->setValue(95.0, Time, 0, kAll);
        report.set()->pstSecondary()->setValue(95.0, Time, 0, kAll);
        ReportsGostNormProbabilityPlot plot(&report.data, report.locale);
        // The scale counts the share outside the tolerance, so it runs backwards: 80 % inside is
        // labelled 20 and 100 % inside is labelled 0.
        QCOMPARE(plot.scaleLabels(),
                 (QStringList{QStringLiteral("20"), QStringLiteral("15"), QStringLiteral("10"),
                              QStringLiteral("5"), QStringLiteral("0")}));
        QCOMPARE(plot.title(), QStringLiteral("Measurements in tolerance [%]"));
        // The text names the end of the scale, not the value. A share of 75 lies beyond the 20
        // mark and gets the "> 20%" form, while 85 lies on the scale and gets the plain "20%".
        QCOMPARE(plot.shortBarLabel(75.0), qMakePair(QColor(Qt::red), QStringLiteral("> 20%")));
        QCOMPARE(plot.shortBarLabel(85.0), qMakePair(QColor(Qt::red), QStringLiteral("20%")));
        plot.generatePlotImage(false);
        const QVector<ReportsProbabilityPlotItem> items = plot.items();
        // Voltage appears once, because only its 100 % band was required. The two frequency items
        // are listed in any case, as in the typical family.
        QCOMPARE(titles(items),
                 (QStringList{QStringLiteral("Frequency (99.50% of measurements)"),
                              QStringLiteral("Frequency (100.00% of measurements)"),
                              QStringLiteral("Voltage (100.00% of measurements)"),
                              QStringLiteral("K<sub>2U</sub> factor (95.00% of measurements)"),
                              QStringLiteral("K<sub>2U</sub> factor (100.00% of measurements)"),
                              QStringLiteral("K<sub>0U</sub> factor (nan% of measurements)"),
                              QStringLiteral("K<sub>0U</sub> factor (100.00% of measurements)"),
                              QStringLiteral("K<sub>U</sub> factor (nan% of measurements)"),
                              QStringLiteral("K<sub>U</sub> factor (100.00% of measurements)"),
                              QStringLiteral("Harmonics (nan% of measurements)"),
                              QStringLiteral("Harmonics (100.00% of measurements)"),
                              QStringLiteral("PST (100.00% of measurements)"),
                              QStringLiteral("PLT (100.00% of measurements)")}));
        // The flicker items are titled 100 % but keep their record's required share.
        QCOMPARE(items.at(11).entry(0).limit(), 95.0);
    }

    void chileCurrentItems_data()
    {
        QTest::addColumn<bool>("oddLimits");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("absent");
        QTest::newRow("odd-harmonic limits") << true << "TDD"
                                             << "THD I";
        QTest::newRow("without them") << false << "THD I"
                                      << "TDD";
    }

    void chileCurrentItems()
    {
        QFETCH(bool, oddLimits);
        QFETCH(QString, present);
        QFETCH(QString, absent);
        Report report;
        report.set()->setOddHarmonicsLimits(oddLimits);
        // Bands are required in both voltage records, the line-to-line one first, to show that the
        // L-N item leads the list whatever the order in which they were filled.
        report.requireVoltage(report.set()->voltagePhaseToPhase(), 1, 100.0);
        report.requireVoltage(report.set()->voltage(), 0, 95.0);
        const QVector<ReportsProbabilityPlotItem> items =
            report.items<ReportsChileNormProbabilityPlot>();
        QCOMPARE(items.at(0).title(), QStringLiteral("Voltage L-N (95.00% of measurements)"));
        QVERIFY(findItem(items, present));
        QVERIFY(!findItem(items, absent));
        QCOMPARE(items.last().title(), oddLimits ? present : QStringLiteral("Current harmonics"));
    }

    // This family puts no required share in its titles, so the 95 % can be seen only in the limit
    // of the voltage row. The frequency filled by the Report constructor gives no item here.
    void ecuadorianTitles()
    {
        Report report;
        report.requireVoltage(report.set()->voltage(), 0, 95.0);
        report.set()->unbalanceNegative()->setApplicable(0, true);
        const QVector<ReportsProbabilityPlotItem> items =
            report.items<ReportsEcuadorianNormProbabilityPlot>();
        QCOMPARE(titles(items),
                 (QStringList{QStringLiteral("Voltage"), QStringLiteral("THD"),
                              QStringLiteral("Harmonics [to 50]"), QStringLiteral("PST"),
                              QStringLiteral("Voltage Unbalance")}));
        QCOMPARE(items.at(0).entry(0).limit(), 95.0);
    }

    // The key selects the set of limits. Keys 0 and 2 give four items, key 4 leaves only two: the
    // current harmonics and TDD I.
    void ieee519Items_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("count");
        QTest::newRow("standard key") << 0 << 4;
        QTest::newRow("daily key") << 2 << 4;
        QTest::newRow("additional limits") << 4 << 2;
    }

    void ieee519Items()
    {
        QFETCH(int, key);
        QFETCH(int, count);
        Report report;
        const QVector<ReportsProbabilityPlotItem> items =
            report.items<ReportsIEEE519NormProbabilityPlot>(key, 0);
        // The count is checked first, because QCOMPARE leaves the test on a mismatch and the index
        // count - 1 below would otherwise reach outside the list.
        QCOMPARE(items.size(), count);
        QVERIFY(items.at(count - 1).title() == QStringLiteral("TDD I"));
        // The current harmonics come second among four items and first among two. Only the start
        // of the title is compared, so what follows it is left open.
        QVERIFY(
            items.at(count == 4 ? 1 : 0).title().startsWith(QStringLiteral("Harmonics I [to 50]")));
        // Nothing was evaluated for the day: every row says so.
        for (const ReportsProbabilityPlotItem& item : items) {
            QCOMPARE(item.entryCount(), 3);
            QCOMPARE(item.entry(0).message(), QStringLiteral("No data"));
        }
    }

    // Averaging 7 is the 10 s interval and 6 the 5 s one. Frequency items need the 10 s interval;
    // the unbalance item needs both the total channel and a wye system, so each of the last two
    // rows takes away one of these conditions.
    void microinstallationItems_data()
    {
        QTest::addColumn<int>("averaging");
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("totalEnabled");
        QTest::addColumn<bool>("frequency");
        QTest::addColumn<bool>("unbalance");
        QTest::newRow("10 s, wye, total") << 7 << 3 << true << true << true;
        QTest::newRow("5 s") << 6 << 3 << true << false << true;
        QTest::newRow("total off") << 7 << 3 << false << true << false;
        QTest::newRow("delta") << 7 << 4 << true << true << false;
    }

    void microinstallationItems()
    {
        QFETCH(int, averaging);
        QFETCH(int, mains);
        QFETCH(bool, totalEnabled);
        QFETCH(bool, frequency);
        QFETCH(bool, unbalance);
        Report report;
        report.set()->setMicroinstallationsNorm(true);
        report.set()->setAveraging(quint8(averaging));
        report.set()->generalInfo().setMainsType(quint8(mains));
        // Generation (class 2) keeps L1 and L3 (in the order L1, L2, L3, total per state), and the
        // total when asked.
        QList<bool> channels;
        // Adds four flags for each of three states, twelve in all. States 0 and 1 give true, true,
        // true, false; state 2 gives true, false, true and then totalEnabled.
        for (int state = 0; state < 3; ++state)
            channels << true << (state != 2) << true << (state == 2 && totalEnabled);
        ReportsMicroinstallationSettings settings;
        settings.set(false, 0, 0.0, 0.0, 0.0, channels);
        // The data set takes over the ownership of the microinstallation data.
        report.set()->setMicroinstallationData(
            std::make_unique<ReportsMicroinstallationData>(settings));
        // The required shares are stored under powerUnderZero and differ by band, 95 and 96, so
        // that the two voltage items can be told apart by their titles.
        for (const int band : {0, 1}) {
            report.set()->unbalanceNegative()->setApplicable(band, true);
            report.set()->voltage()->setValue(95.0 + band, band, Time, 0, powerUnderZero);
        }
        // Only L1 gets a value in band 0. L3 is an enabled channel without one, so its row must
        // stay and say "No data", while the switched-off L2 must have no row at all.
        report.set()->voltage()->setNoData(false, 0, 1, powerUnderZero);
        report.set()->voltage()->setValue(99.0, 0, InTolerance, 1, powerUnderZero);

        const QVector<ReportsProbabilityPlotItem> items =
            report.items<ReportsMicroinstallationsNormProbabilityStandardAverangePlot>(
                int(powerUnderZero));
        // The title says "nan%" because the Report constructor stored the frequency share of 99.5
        // under kAll, and this plot is built for powerUnderZero.
        QCOMPARE(titles(items).contains(QStringLiteral("Frequency (nan% of measurements)")),
                 frequency);
        // When frequency is shown its two items lead the list, which moves the voltage items from
        // positions 0 and 1 to 2 and 3.
        QCOMPARE(items.at(frequency ? 2 : 0).title(),
                 QStringLiteral("Voltage L-N (95.00% of measurements)"));
        QCOMPARE(items.at(frequency ? 3 : 1).title(),
                 QStringLiteral("Voltage L-N (96.00% of measurements)"));
        const ReportsProbabilityPlotItem& voltage = items.at(frequency ? 2 : 0);
        // The row names follow the mains type, so the remaining phases 1 and 4 become L12 and L31
        // in a delta system, while the item's title keeps "L-N".
        QCOMPARE(labels(voltage),
                 mains == 3 ? (QStringList{QStringLiteral("L1"), QStringLiteral("L3")})
                            : (QStringList{QStringLiteral("L12"), QStringLiteral("L31")}));
        QCOMPARE(voltage.entry(0).value(), 99.0);
        QCOMPARE(voltage.entry(1).message(), QStringLiteral("No data"));
        QCOMPARE(titles(items).contains(
                     QStringLiteral("Voltage unbalance U2/U1 (nan% of measurements)")),
                 unbalance);

        const QVector<ReportsProbabilityPlotItem> additional =
            report.items<ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot>(
                int(powerUnderZero));
        // The unbalance accounts for two items here, so the list shrinks from eight to six without
        // it. Unlike the frequency in the standard plot, the averaging does not change the count.
        QCOMPARE(additional.size(), unbalance ? 8 : 6);
        // The shares 95 and 96 set above belong to the standard plot; they do not reach the
        // voltage title of the additional one.
        QCOMPARE(additional.at(0).title(), QStringLiteral("Voltage L-N (nan% of measurements)"));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in a source file and not
// in a header. Without that line its meta-object code would be missing when linking.
VTL_TEST_MAIN(TestReportsNormProbabilityPlots)
#include "tst_reportsnormprobabilityplots.moc"
