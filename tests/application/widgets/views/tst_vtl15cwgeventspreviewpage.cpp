// ctest-labels: gui
// The events page: the types it lists for the requested ones by wires, polyphase mode and
// mains type, the types of the value/duration and ANSI/CBEMA plots, the polyphase group, and
// what clicks on the table ask for, over an archive of recorded dips; the event plots with their
// previous/next walk, the value/duration and ANSI/CBEMA data and the user report.
#include "ConfiguredColour.h"
#include "EventPlotData.h"
#include "FakePlotScreens.h"
#include "RecordedEvents.h"
#include "RecordedMessages.h"
#include "RecordedWaveforms.h"
#include "ReportsUserGeneratorGui.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CegValueTypeUnit.h"
#include "Vtl15CegrGraphAnalysisAnsiCbema.h"
#include "Vtl15CegrGraphAnalysisDualOscillograms.h"
#include "Vtl15CegrGraphAnalysisPeriodValue.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmgrCurveANSI.h"
#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15CmgrCurvePoint.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CmstOscillogramPlotModel.h"
#include "Vtl15CmstPeriodValuePlotModel.h"
#include "Vtl15CpaConfiguration.h"
#include "Vtl15CpaPlot.h"
#include "Vtl15CpaPlotEvent.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcCurves.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CwgEventsPreviewPage.h"
#include "Vtl15CwgEventsTableView.h"
#include "Vtl15CwgWireSelector.h"
#include "Vtl15CwgpCompositePlotMarkers.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15VoltageEventCodes.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>

#include <memory>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;
using VtlTest::RecordedEvent;
using VtlTest::RecordedEvents;
using Types = QSet<Vtl15CmgValueMacroType>;

namespace {

// Tests the events page on two levels. Type selection, series reading, zones and point collection
// are called directly with made-up values, while the page tests build a chain from recorded
// archive through selection and table model to the page, then follow its signals and the windows
// it opens. The model has to be set before the filter, since a filter on a page without a model
// lists nothing. FakePlotScreens takes in the opened windows, so a test can count them and look
// inside. In the plot tests the selected table row and the page's navigation decide together which
// event is shown.
const Vtl15CmgValueMacroType kDip(0, 1, 1);
// Two records of one type at far apart offsets. Tests that use both expect two rows in the table
// and in the user report.
const QVector<RecordedEvent> kDips{{0, 0, 1, 1, 1000, 2000, 0},
                                   {0, 0, 1, 1, 36005000, 36006000, 0}};
// Twelve wires. The number matters: a quantity such as measure 5 is expected once per wire, so
// this set yields 12 types and kL1 yields 3.
const QSet<quint8> kAllWires{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
const QSet<quint8> kL1{0, 4, 7};
constexpr quint8 kThreePhase = 2;

// Narrows a set to one measure, so a test can judge the types of one quantity without listing what
// the others were spread into. The result is empty when no type matches, which several tests use
// to prove that a measure was dropped.
Types ofMeasure(const Types& types, quint8 measure)
{
    Types result;
    for (const Vtl15CmgValueMacroType& type : types) {
        if (type.measureType() == measure)
            result.insert(type);
    }
    return result;
}

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds, and each run fetches its
// columns by name. A column name or type changed in one of the two must therefore be changed in
// the other.
class TstVtl15CwgEventsPreviewPage : public QObject
{
    Q_OBJECT

private slots:
    void rvcTypesByModeAndMains_data();
    void rvcTypesByModeAndMains();
    void voltageTypesByMode();
    void plotTypes();
    void modeNamesAndPolyphaseGroup();
    void clicksAskForMarkOrPlot();
    void navigationSkipsEventsWithoutWaveform();
    void eventPlotFillsPanesAndWalks();
    void eventSeries_data();
    void eventSeries();
    void eventZones_data();
    void eventZones();
    void periodValueKeys_data();
    void periodValueKeys();
    void periodValueSeriesLimitAndStop();
    void valueDurationCollectsItsTypes();
    void userReportOpensAWatchedWindow();
    void doubleClickPicksTheEventsOfADot();
    void aDotPicksOnlyTheEventsOfItsOwnSeries();
};

// The grouped values are built as 3 + 32 * phase mask, on channel 3. For L1 the masks 1, 3, 5 and
// 7 give 35, 99, 163 and 227; for L2 the masks 2, 3, 6 and 7 give 67, 99, 195 and 227. Both lists
// hold 99 and 227, because those masks contain both phases.
void TstVtl15CwgEventsPreviewPage::rvcTypesByModeAndMains_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mains");
    QTest::addColumn<QSet<quint8>>("wires");
    QTest::addColumn<Types>("rvc");
    // With mains type 1 the mode makes no difference: both rows expect the single type on channel
    // 0, although all wires are given.
    QTest::newRow("single phase, grouped")
        << 0 << 1 << kAllWires << Types{Vtl15CmgValueMacroType(37, 0, 2)};
    QTest::newRow("single phase, separate")
        << 1 << 1 << kAllWires << Types{Vtl15CmgValueMacroType(37, 0, 2)};
    // Separate mode crosses the three channels of kL1 with the values 2 and 3, which makes six
    // types, though just value 2 on channel 0 was requested.
    QTest::newRow("separate, L1") << 1 << int(kThreePhase) << kL1
                                  << Types{Vtl15CmgValueMacroType(37, 0, 2),
                                           Vtl15CmgValueMacroType(37, 0, 3),
                                           Vtl15CmgValueMacroType(37, 4, 2),
                                           Vtl15CmgValueMacroType(37, 4, 3),
                                           Vtl15CmgValueMacroType(37, 7, 2),
                                           Vtl15CmgValueMacroType(37, 7, 3)};
    // Every phase mask holding L1: 1, 3, 5, 7.
    QTest::newRow("grouped, L1") << 0 << int(kThreePhase) << kL1
                                 << Types{Vtl15CmgValueMacroType(37, 3, 35),
                                          Vtl15CmgValueMacroType(37, 3, 99),
                                          Vtl15CmgValueMacroType(37, 3, 163),
                                          Vtl15CmgValueMacroType(37, 3, 227)};
    // Every phase mask holding L2: 2, 3, 6, 7.
    QTest::newRow("grouped, L2") << 0 << int(kThreePhase) << QSet<quint8>{1, 5, 8}
                                 << Types{Vtl15CmgValueMacroType(37, 3, 67),
                                          Vtl15CmgValueMacroType(37, 3, 99),
                                          Vtl15CmgValueMacroType(37, 3, 195),
                                          Vtl15CmgValueMacroType(37, 3, 227)};
    QTest::newRow("all codes") << 2 << int(kThreePhase) << kAllWires << Types{};
}

void TstVtl15CwgEventsPreviewPage::rvcTypesByModeAndMains()
{
    QFETCH(int, mode);
    QFETCH(int, mains);
    QFETCH(QSet<quint8>, wires);
    QFETCH(Types, rvc);
    // The second type is a control. Measure 5 has to be spread over the wires in each mode, even
    // in mode 2 where measure 37 yields nothing.
    const Types requested{Vtl15CmgValueMacroType(37, 0, 2), Vtl15CmgValueMacroType(5, 0, 0)};
    const Types types =
        Vtl15CwgEventsPreviewPage::effectiveTypesOf(requested, wires, mode, quint8(mains));
    QCOMPARE(ofMeasure(types, 37), rvc);
    // Other quantities are spread over the wires.
    QCOMPARE(ofMeasure(types, 5).size(), wires.size());
    // Channel 3 carries the grouped types, so none of them may turn up in separate mode. This also
    // covers the single-phase row that uses mode 1.
    if (mode == 1) {
        for (const Vtl15CmgValueMacroType& type : ofMeasure(types, 37))
            QVERIFY(type.channel() != 3);
    }
}

void TstVtl15CwgEventsPreviewPage::voltageTypesByMode()
{
    // Both requested types sit on channel 1, yet the expected ones lie on other channels: the
    // wires decide, not the requested channel. Channel 8 is expected although kL1 holds just 0, 4
    // and 7, so voltage channels must not be read as plain wire numbers.
    const Types requested{kDip, Vtl15CmgValueMacroType(0, 1, 5)};
    const Types separate =
        Vtl15CwgEventsPreviewPage::effectiveTypesOf(requested, kL1, 1, kThreePhase);
    QVERIFY(separate.contains(Vtl15CmgValueMacroType(0, 0, 1)));
    QVERIFY(separate.contains(Vtl15CmgValueMacroType(0, 8, 1)));
    QVERIFY(separate.contains(Vtl15CmgValueMacroType(0, 4, 17)));
    const Types grouped =
        Vtl15CwgEventsPreviewPage::effectiveTypesOf(requested, kL1, 0, kThreePhase);
    QVERIFY(grouped.contains(Vtl15CmgValueMacroType(0, 0, 1)));
    // Value 17 is 1 + 16. That bit marks a component of a polyphase event, which separate mode
    // lists and grouped mode leaves out.
    QVERIFY(!grouped.contains(Vtl15CmgValueMacroType(0, 0, 17)));
    // Dips on L1 alone and on L1 with L2 (phase masks 1 and 3, per-phase bit 8).
    QVERIFY(grouped.contains(Vtl15CmgValueMacroType(0, 0, 1 + 8 + 32)));
    // The value is 1 + 8 + 32 * mask. Mask 3 gives 105 and contains L1, so it is listed; mask 2 on
    // the next line gives 73, which is L2 without L1, and must be missing.
    QVERIFY(grouped.contains(Vtl15CmgValueMacroType(0, 1, 1 + 8 + 96)));
    QVERIFY(!grouped.contains(Vtl15CmgValueMacroType(0, 1, 1 + 8 + 64)));
    // The low three bits hold the kind of event. For example 105 & 7 and 17 & 7 are both 1. The
    // request also held value 5, whose low bits are 5, so this loop proves that no such kind comes
    // out in either mode.
    for (const Types& types : {separate, grouped}) {
        for (const Vtl15CmgValueMacroType& type : types)
            QVERIFY2((type.value() & 7) == 1, qPrintable(QString::number(type.value())));
    }
    QVERIFY(Vtl15CwgEventsPreviewPage::effectiveTypesOf(requested, kL1, 2, kThreePhase).isEmpty());
}

void TstVtl15CwgEventsPreviewPage::plotTypes()
{
    // One type for each of four measures, so each plot's choice shows in what is left: the
    // value/duration plot drops 50 and keeps 5, while the ANSI/CBEMA plot keeps 0 and 35 alone.
    const Types effective{Vtl15CmgValueMacroType(0, 0, 1), Vtl15CmgValueMacroType(35, 0, 2),
                          Vtl15CmgValueMacroType(50, 0, 1), Vtl15CmgValueMacroType(5, 0, 0)};
    const Types valueDuration = Vtl15CwgEventsPreviewPage::plotTypesOf(effective, kL1, false);
    QVERIFY(ofMeasure(valueDuration, 50).isEmpty());
    QVERIFY(!ofMeasure(valueDuration, 5).isEmpty());
    // Channel 4 is not in the input set. It comes from spreading the dip type over the wires of
    // kL1.
    QVERIFY(valueDuration.contains(Vtl15CmgValueMacroType(0, 4, 1)));
    const Types ansi = Vtl15CwgEventsPreviewPage::plotTypesOf(effective, kL1, true);
    for (const Vtl15CmgValueMacroType& type : ansi)
        QVERIFY(type.measureType() == 0 || type.measureType() == 35);
    // The loop above would also pass on an empty set, so these two checks make sure that both
    // permitted measures are really there.
    QVERIFY(!ofMeasure(ansi, 35).isEmpty());
    QVERIFY(ansi.contains(Vtl15CmgValueMacroType(0, 0, 1)));
}

void TstVtl15CwgEventsPreviewPage::modeNamesAndPolyphaseGroup()
{
    QCOMPARE(Vtl15CwgEventsPreviewPage::modeName(0), QStringLiteral("Grouped"));
    QCOMPARE(Vtl15CwgEventsPreviewPage::modeName(1), QStringLiteral("Separate"));
    // The expected warning has to be announced before the call that prints it. Qt Test also fails
    // the test if the message never comes, so this checks the warning as well as the empty name.
    QTest::ignoreMessage(QtWarningMsg, "Unsupported mode: 7");
    QCOMPARE(Vtl15CwgEventsPreviewPage::modeName(7), QString());

    Vtl15CwgEventsPreviewPage page;
    // The page is never shown here, so isVisible() would be false in any case. isHidden() reports
    // the explicit state of the group itself and can tell the two settings apart.
    QVERIFY(page.polyphaseModeGroup()->isHidden());
    QVERIFY(page.polyphaseModeBox()->isHidden());
    // The mode box starts empty. Its two entries come with the events model, as the click test
    // checks.
    QCOMPARE(page.polyphaseModeBox()->count(), 0);
    page.setPolyphaseAvailable(true);
    QVERIFY(!page.polyphaseModeGroup()->isHidden());
    page.setPolyphaseAvailable(false);
    QVERIFY(page.polyphaseModeGroup()->isHidden());
}

void TstVtl15CwgEventsPreviewPage::clicksAskForMarkOrPlot()
{
    RecordedEvents recorded(QVector<Vtl15CmgValueMacroType>{kDip}, kDips);
    QVERIFY(recorded.ok);
    auto selection = QSharedPointer<Vtl15CpaSelection>::create();
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    selection->setRange(recording);
    selection->setSelectedRange(recording.begin(), recording.end());
    auto markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    auto model = QSharedPointer<Vtl15CmstEventsQTableModel>::create(
        selection, recorded.reader, markers, nullptr, nullptr, nullptr, nullptr);

    Vtl15CwgEventsPreviewPage page;
    // The spies are attached before the first filter, so the zero count of button updates covers
    // the call without a model too.
    QSignalSpy marked(&page, &Vtl15CwgEventsPreviewPage::signalEventMarked);
    QSignalSpy plot(&page, &Vtl15CwgEventsPreviewPage::signalOpenPlotEvent);
    QSignalSpy buttons(&page, &Vtl15CwgEventsPreviewPage::signalUpdateButtons);
    // Without a model nothing is listed and nothing asked.
    page.setFilter(recording, Types{kDip});
    QVERIFY(!page.hasRows());
    QCOMPARE(buttons.count(), 0);

    // Setting the model fills the mode box, with Grouped (data 0) as the current entry. The filter
    // has to be given again afterwards, since the earlier call had nothing to apply to.
    page.setEventsModel(model);
    QCOMPARE(page.polyphaseModeBox()->count(), 2);
    QCOMPARE(page.polyphaseModeBox()->currentData().toInt(), 0);
    page.setFilter(recording, Types{kDip});
    QVERIFY(page.hasRows());
    QCOMPARE(model->rowCount(), kDips.size());
    QVERIFY(page.valueDurationAvailable());
    QVERIFY(!buttons.isEmpty());

    // Indexes are taken from the model the view shows, because a QModelIndex is meaningful just
    // for the model that made it. The resulting event is still compared through the source model.
    QAbstractItemModel* shown = page.tableView()->model();
    page.slotTableEventMarked(shown->index(0, 0));
    QCOMPARE(marked.count(), 1);
    QCOMPARE(marked.first().first().value<Vtl15CmstSingleEvent>(), model->eventAt(0));
    QCOMPARE(plot.count(), 0);
    // Column 0 asks for a mark and the last column for a plot, while column 2 does neither. The
    // counters are read after each click, so a click that raised both signals would be noticed.
    // The plot is asked for here although the model was given no waveform sources.
    page.slotTableEventMarked(shown->index(1, model->columnCount() - 1));
    QCOMPARE(marked.count(), 1);
    QCOMPARE(plot.count(), 1);
    page.slotTableEventMarked(shown->index(1, 2));
    QCOMPARE(marked.count(), 1);
    QCOMPARE(plot.count(), 1);
    // A dip on one phase is no polyphase event.
    QSignalSpy components(&page,
                          &Vtl15CwgEventsPreviewPage::signalOpenPolyphaseEventComponentsTable);
    page.slotTableEventDoubleClicked(shown->index(0, 2));
    QCOMPARE(components.count(), 0);

    // Unchecking every wire lists nothing.
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
        page.wireSelector()->slotSetWireSelected(false, wire);
    // No new setFilter call is made: unchecking the wires has to refill the table by itself. With
    // all four off no type is left, so the rows go and the value/duration plot becomes
    // unavailable.
    QVERIFY(!page.hasRows());
    QVERIFY(!page.valueDurationAvailable());
}

void TstVtl15CwgEventsPreviewPage::navigationSkipsEventsWithoutWaveform()
{
    // Rapid voltage changes on L1, whose waveform is the oscillogram at their begin.
    const Vtl15CmgValueMacroType rvc(37, 0, 2);
    const QVector<RecordedEvent> dips{
        {0, 37, 0, 2, 1000, 2000, 0}, {0, 37, 0, 2, 5000, 6000, 0}, {0, 37, 0, 2, 9000, 9500, 0}};
    RecordedEvents recorded(QVector<Vtl15CmgValueMacroType>{rvc}, dips);
    QVERIFY(recorded.ok);
    // Waveforms of the first and the last change only.
    auto waveforms = QSharedPointer<VtlTest::InstantWaveforms>::create();
    for (int i : {0, 2}) {
        waveforms->instants.insert(EventArchiveFixture::at(0, dips.at(i).begin).nanoseconds());
        waveforms->instants.insert(EventArchiveFixture::at(0, dips.at(i).end).nanoseconds());
    }
    auto selection = QSharedPointer<Vtl15CpaSelection>::create();
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    selection->setRange(recording);
    selection->setSelectedRange(recording.begin(), recording.end());
    auto model = QSharedPointer<Vtl15CmstEventsQTableModel>::create(
        selection, recorded.reader, QSharedPointer<Vtl15CmstEventsMarkers>::create(), waveforms,
        waveforms, waveforms, waveforms);
    Vtl15CwgEventsPreviewPage page;
    page.setEventsModel(model);
    // The entry is found by its data, 1 for Separate, and not by its position. Under three-phase
    // mains, grouped mode would ask for channel 3 types in place of the recorded (37, 0, 2), so
    // the mode is chosen before the filter is set.
    page.polyphaseModeBox()->setCurrentIndex(page.polyphaseModeBox()->findData(1));
    QCOMPARE(page.polyphaseMode(), 1);
    page.setFilter(recording, Types{rvc});
    QCOMPARE(model->rowCount(), 3);
    const int waveformColumn = model->columnCount() - 1;
    QVector<bool> shown;
    // The marker cell holds text, and toBool() turns an empty string into false and an X into
    // true. The vector thus shows at a glance which rows the navigation may stop at.
    for (int row = 0; row < 3; ++row)
        shown.append(model->index(row, waveformColumn).data().toBool());
    QCOMPARE(shown, (QVector<bool>{true, false, true}));

    QVERIFY(!page.canOpenSelectedEventPlot());
    page.tableView()->selectRow(2);
    QVERIFY(page.canOpenSelectedEventPlot());
    // Called after the row is selected so that the navigation starts from it. At row 2 there is a
    // previous event, row 0, and no next one.
    page.updatePreviousNext();
    QVERIFY(page.navigation().hasPrevious());
    QVERIFY(!page.navigation().hasNext());
    QCOMPARE(page.navigation().currentRow(), 2);

    // The steps are made on a local navigation object, with no plot window involved. From row 2 a
    // step back passes row 1, which has no waveform, and lands on row 0; the later step forward
    // goes from 0 straight to 2.
    Vtl15CwgEventsPreviewPagePlots navigation = page.navigation();
    QCOMPARE(navigation.previousEvent(), model->eventAt(0));
    QCOMPARE(navigation.currentRow(), 0);
    QVERIFY(!navigation.hasPrevious());
    QVERIFY(navigation.hasNext());
    // Nothing before the first waveform: a default event, the selection kept.
    QCOMPARE(navigation.previousEvent(), Vtl15CmstSingleEvent());
    QCOMPARE(navigation.currentRow(), 0);
    QCOMPARE(navigation.nextEvent(), model->eventAt(2));

    // The middle row has no waveform, so no plot can be opened from it.
    page.tableView()->selectRow(1);
    QVERIFY(!page.canOpenSelectedEventPlot());
}

namespace {

// Makes an event without an archive. Begin and end are offsets within day 0 of the fixture. The
// default extreme 230.5 and the fixed 220.25 are exact in binary floating point, so tests can
// compare them with double values without a rounding difference.
Vtl15CmstSingleEvent eventOf(quint8 measure, quint8 channel, quint8 value, quint32 begin,
                             quint32 end, float extreme = 230.5f)
{
    const Vtl15CmstEventId id(0, measure, channel, EventStatus_WholeEvent, false, false, value,
                              begin, end, extreme, 220.25f);
    return Vtl15CmstSingleEvent(id, EventArchiveFixture::day(0), EventArchiveFixture::day(0));
}

// The value type of an event's record, whose harmonic-order byte is 0.
Vtl15CmgValueType eventType(quint8 measure, quint8 channel, qint32 value)
{
    return Vtl15CmgValueType(measure, channel, value, 0);
}

// The static_cast checks nothing: the model passed in must really be an oscillogram plot model, as
// the series of an event are expected to be.
QVector<qint64> xsOf(const QSharedPointer<Vtl15ImstBoundedDataPlotModel>& model)
{
    QVector<qint64> xs;
    for (const Vtl15SmgrDot& dot :
         static_cast<Vtl15CmstOscillogramPlotModel*>(model.data())->dots())
        xs.append(dot.x);
    return xs;
}

// Expected sample times come from the same generator that fills the sources, so both sides share
// one spacing. For example ticks(0, 10, 5) gives 0, 10, 20, 30 and 40.
QVector<qint64> ticks(qint64 x0, qint64 step, int count)
{
    QVector<qint64> xs;
    for (const Vtl15SmgrDot& dot : VtlTest::RecordedWaveforms::samples(x0, step, count))
        xs.append(dot.x);
    return xs;
}

} // namespace

void TstVtl15CwgEventsPreviewPage::eventPlotFillsPanesAndWalks()
{
    // Rapid voltage changes on L1; the first and the last have waveforms at their begin.
    const Vtl15CmgValueMacroType rvc(37, 0, 2);
    const QVector<RecordedEvent> changes{
        {0, 37, 0, 2, 1000, 2000, 0}, {0, 37, 0, 2, 5000, 6000, 0}, {0, 37, 0, 2, 9000, 9500, 0}};
    RecordedEvents recorded(QVector<Vtl15CmgValueMacroType>{rvc}, changes);
    QVERIFY(recorded.ok);
    auto waveforms = QSharedPointer<VtlTest::RecordedWaveforms>::create();
    // The event's own type and two channels of measure 0. All three get a record at the same
    // instants, and the plot is expected to show one series for each.
    const QVector<Vtl15CmgValueType> channels{
        Vtl15CmgValueType(37, 0, 2), Vtl15CmgValueType(0, 0, 0), Vtl15CmgValueType(0, 1, 0)};
    // Each record has 40 samples 1 ms apart and starts at the event's begin. Nothing is stored at
    // the end, so the plot can succeed just if this kind of event is read at its begin. Index 1
    // gets no record and must be refused.
    for (int i : {0, 2}) {
        const Vtl15CmtDateTime begin = EventArchiveFixture::at(0, changes.at(i).begin);
        for (const Vtl15CmgValueType& channel : channels)
            waveforms->add(
                channel, begin,
                VtlTest::RecordedWaveforms::samples(qint64(begin.nanoseconds()), 1000000, 40));
    }
    auto selection = QSharedPointer<Vtl15CpaSelection>::create();
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    selection->setRange(recording);
    selection->setSelectedRange(recording.begin(), recording.end());
    auto model = QSharedPointer<Vtl15CmstEventsQTableModel>::create(
        selection, recorded.reader, QSharedPointer<Vtl15CmstEventsMarkers>::create(), waveforms,
        waveforms, waveforms, waveforms);
    Vtl15CwgEventsPreviewPage page;
    page.setEventsModel(model);
    page.polyphaseModeBox()->setCurrentIndex(page.polyphaseModeBox()->findData(1));
    page.setFilter(recording, Types{rvc});
    QCOMPARE(model->rowCount(), 3);

    // Has to exist before a plot is opened, since the windows are counted and looked up through
    // it. The count stays 0 after the attempt on row 1.
    VtlTest::FakePlotScreens screens;
    page.tableView()->selectRow(1);
    // The middle change has no waveform: nothing opens.
    page.openSelectedEventPlot(false, QStringLiteral("50 N, 14 E"));
    QCOMPARE(screens.plotScreenCount(), 0);

    page.tableView()->selectRow(2);
    // Brings the navigation to row 2 before the plot opens. The window's Previous and Next actions
    // are checked against that position below: one enabled, the other not.
    page.updatePreviousNext();
    page.openSelectedEventPlot(false, QStringLiteral("50 N, 14 E"));
    QCOMPARE(screens.plotScreenCount(), 2);
    // One event opens two windows, waveform and RMS. The pointers are kept because the later steps
    // must show that these same windows are filled again and not replaced.
    Vtl15CwiPlot* waveform = screens.window(0);
    Vtl15CwiPlot* rms = screens.window(1);
    QCOMPARE(waveform->shownEvent(), model->eventAt(2));
    QVERIFY(waveform->name().startsWith(QStringLiteral("Waveform (")));
    QVERIFY(rms->name().startsWith(QStringLiteral("RMS (")));
    auto* graph = qobject_cast<Vtl15CegrGraphAnalysisOscillograms*>(waveform->scene().data());
    QVERIFY(graph != nullptr);
    // The graph for a pair of records is a subclass of the plain oscillogram graph, so the first
    // cast would accept it as well. This second cast rules it out: one record per channel needs no
    // pair.
    QVERIFY(qobject_cast<Vtl15CegrGraphAnalysisDualOscillograms*>(graph) == nullptr);
    // A rapid voltage change reads every channel at its begin and shades its begin only.
    QCOMPARE(graph->series().size(), channels.size());
    QCOMPARE(graph->eventZones().size(), 1);
    QVERIFY(!graph->eventZones().first().atEnd);
    QCOMPARE(screens.locationTexts.value(waveform), QStringLiteral("50 N, 14 E"));
    QCOMPARE(screens.locationTexts.value(rms), QStringLiteral("50 N, 14 E"));
    QCOMPARE(screens.shown.value(waveform), 1);
    QCOMPARE(waveform->reportData().locationText(), QStringLiteral("50 N, 14 E"));
    QVERIFY(waveform->action(Vtl15CwiPlot::Previous)->isEnabled());
    QVERIFY(!waveform->action(Vtl15CwiPlot::Next)->isEnabled());

    // Marks travel both ways: the window asks the page, the page's answer checks the window.
    QSignalSpy marked(&page, &Vtl15CwgEventsPreviewPage::signalEventMarked);
    // Toggling the mark in the window changes nothing by itself here; it becomes a request on the
    // page's signal. The answer is given by hand below, as the owner would, and must reach both
    // windows although just one of them asked.
    waveform->slotEventMarkToggle(true);
    QCOMPARE(marked.count(), 1);
    QCOMPARE(marked.first().first().value<Vtl15CmstSingleEvent>(), model->eventAt(2));
    const Vtl15CmstSingleEvent shownEvent = model->eventAt(2);
    page.emitEventMarkedCheckBox(shownEvent, true);
    QVERIFY(waveform->setMarkCheckBox()->isChecked());
    QVERIFY(rms->setMarkCheckBox()->isChecked());

    // The window asks for the previous event through the page; the page's own walk then
    // refills the same two windows.
    QSignalSpy previous(&page, &Vtl15CwgEventsPreviewPage::signalPreviousEventPlot);
    QSignalSpy newWindow(&page, &Vtl15CwgEventsPreviewPage::signalSetNewWindow);
    // slotPrevious() merely raises the request. The step is made by showPreviousEventPlot(),
    // called here in the owner's place, so the two halves are checked apart.
    waveform->slotPrevious();
    QCOMPARE(previous.count(), 1);
    page.showPreviousEventPlot();
    // Still two windows after the step. Both are now on row 0, where there is no previous event,
    // so the Previous action is off in each, and the page has announced false for the new-window
    // choice.
    QCOMPARE(screens.plotScreenCount(), 2);
    QCOMPARE(waveform->shownEvent(), model->eventAt(0));
    QCOMPARE(page.navigation().currentRow(), 0);
    QVERIFY(!waveform->action(Vtl15CwiPlot::Previous)->isEnabled());
    QVERIFY(waveform->action(Vtl15CwiPlot::Next)->isEnabled());
    QVERIFY(!rms->action(Vtl15CwiPlot::Previous)->isEnabled());
    QCOMPARE(newWindow.count(), 1);
    QCOMPARE(newWindow.first().first().toBool(), false);
    // Reused windows were not connected again.
    waveform->slotNext();
    QCOMPARE(previous.count(), 1);
    // Nothing before the first waveform: no plot, the tool box keeps its choice.
    page.showPreviousEventPlot();
    QCOMPARE(newWindow.count(), 1);
    QCOMPARE(waveform->shownEvent(), model->eventAt(0));
    // From row 0 the next event with a waveform is row 2, so the walk skips the middle change here
    // as well.
    page.showNextEventPlot();
    QCOMPARE(waveform->shownEvent(), model->eventAt(2));

    // Asked for new windows, a new pair opens.
    page.openSelectedEventPlot(true, QString());
    // The argument true adds a pair to the two windows already open, hence 4.
    QCOMPARE(screens.plotScreenCount(), 4);
}

// The columns first and second hold the expected sample times of the first series and the number
// of series in the second half. Joining needs the end record to start before the last sample of
// the begin record. With begin samples 0 to 40, an end record from 30 to 70 is joined to 0 to 70,
// eight samples with 30 and 40 kept once. One from 40 fails the test 40 < 40 and stays apart.
void TstVtl15CwgEventsPreviewPage::eventSeries_data()
{
    QTest::addColumn<quint8>("measure");
    QTest::addColumn<bool>("atBegin");
    QTest::addColumn<bool>("emptyEnd");
    QTest::addColumn<qint64>("endFrom");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVector<qint64>>("first");
    QTest::addColumn<int>("second");

    // Records of five samples 10 ns apart; the end record starts at endFrom.
    QTest::newRow("overlapping records are joined without repeats")
        << quint8(0) << true << false << qint64(30) << true << ticks(0, 10, 8) << 0;
    QTest::newRow("records apart make a pair")
        << quint8(0) << true << false << qint64(100) << true << ticks(0, 10, 5) << 1;
    // The end record starts at the begin record's last sample, not before it: still a pair.
    QTest::newRow("records that touch make a pair")
        << quint8(0) << true << false << qint64(40) << true << ticks(0, 10, 5) << 1;
    QTest::newRow("an empty end record fails")
        << quint8(0) << true << true << qint64(100) << false << QVector<qint64>() << 0;
    QTest::newRow("without a record at the begin nothing is read")
        << quint8(0) << false << false << qint64(100) << false << QVector<qint64>() << 0;
    // No record is stored at the begin, and the reading still succeeds, unlike the row above for
    // measure 0: measure 33 depends on the end record alone.
    QTest::newRow("mains signalling reads the end")
        << quint8(33) << false << false << qint64(500) << true << ticks(500, 10, 5) << 0;
    // A record at the end exists too, but it must not be used: just the begin samples are
    // expected, and no second series.
    QTest::newRow("a transient reads the begin")
        << quint8(35) << true << false << qint64(500) << true << ticks(0, 10, 5) << 0;
}

void TstVtl15CwgEventsPreviewPage::eventSeries()
{
    QFETCH(quint8, measure);
    QFETCH(bool, atBegin);
    QFETCH(bool, emptyEnd);
    QFETCH(qint64, endFrom);
    QFETCH(bool, ok);
    QFETCH(QVector<qint64>, first);
    QFETCH(int, second);

    const Vtl15CmstSingleEvent event = eventOf(measure, 1, 2, 1000, 3000);
    const Vtl15CmgValueType channel(measure, 1, 0);
    VtlTest::RecordedWaveforms source;
    // Records are found by channel and instant. The sample times are independent of the event's
    // own 1000 and 3000, which keeps the expected numbers small.
    if (atBegin)
        source.add(channel, event.begin(), VtlTest::RecordedWaveforms::samples(0, 10, 5));
    // In the emptyEnd case a record without samples is stored, which differs from storing none. It
    // must make the whole reading fail, even though the begin record is complete.
    source.add(channel, event.end(),
               emptyEnd ? Vtl15SmgrDots() : VtlTest::RecordedWaveforms::samples(endFrom, 10, 5));

    const EventWaveformSeries series = readEventSeries(source, event, 1, false);
    QCOMPARE(series.ok, ok);
    // On failure the list may be empty, and first() on an empty Qt list is not allowed, so the
    // comparison then falls back to an empty vector. The check on second guards the last
    // comparison in the same way.
    QCOMPARE(series.first.isEmpty() ? QVector<qint64>() : xsOf(series.first.first()), first);
    QCOMPARE(series.second.size(), second);
    if (second > 0)
        QCOMPARE(xsOf(series.second.first()), ticks(endFrom, 10, 5));
}

void TstVtl15CwgEventsPreviewPage::eventZones_data()
{
    QTest::addColumn<quint8>("measure");
    QTest::addColumn<quint8>("frequencyCode");
    QTest::addColumn<quint64>("instant");
    QTest::addColumn<quint64>("from");
    QTest::addColumn<quint64>("to");

    // The base instant is 10 s in nanoseconds. That is less than an hour, so it can serve as the
    // case where an hour subtracted would go below zero.
    constexpr quint64 t = 10000000000ull;
    constexpr quint64 hour = 3600ull * 1000000000ull;
    QTest::newRow("signalling, an hour each side")
        << quint8(34) << quint8(0) << t + hour << t << t + 2 * hour;
    // The instants are unsigned, so 10 s minus an hour would wrap to a huge number. The zone has
    // to begin at 0 instead and still reach a full hour past the instant.
    QTest::newRow("signalling near zero") << quint8(33) << quint8(0) << t << quint64(0) << t + hour;
    constexpr quint64 last = Vtl15CmtDateTimeSpan::kSaturatedNs;
    // The instant lies half an hour before the largest time. The begin moves back by the full
    // hour, while the end, which would pass the limit by half an hour, stops at kSaturatedNs.
    QTest::newRow("signalling near the largest time")
        << quint8(33) << quint8(0) << last - hour / 2 << last - hour / 2 - hour << last;
    QTest::newRow("transient at zero")
        << quint8(35) << quint8(0) << quint64(0) << quint64(0) << quint64(1);
    QTest::newRow("transient, a nanosecond") << quint8(35) << quint8(0) << t << t - 1 << t + 1;
    QTest::newRow("50 Hz, two half periods") << quint8(0) << quint8(0) << t << t - 20000000 << t;
    // For measure 0 the zone ends at the instant and reaches two half periods back. At 50 Hz that
    // is 2 * 10000000 ns. At 60 Hz the half period of 8333333.33 ns is rounded up to 8333334
    // before doubling, hence 16666668 and not 16666667.
    QTest::newRow("60 Hz") << quint8(0) << quint8(1) << t << t - 16666668 << t;
    QTest::newRow("direct current as 50 Hz") << quint8(0) << quint8(2) << t << t - 20000000 << t;
    // An unknown code gives a zone of zero length at the instant, so begin and end are equal.
    QTest::newRow("unknown frequency, no span") << quint8(0) << quint8(3) << t << t << t;
    QTest::newRow("not below zero")
        << quint8(0) << quint8(0) << quint64(5) << quint64(0) << quint64(5);
}

void TstVtl15CwgEventsPreviewPage::eventZones()
{
    QFETCH(quint8, measure);
    QFETCH(quint8, frequencyCode);
    QFETCH(quint64, instant);
    QFETCH(quint64, from);
    QFETCH(quint64, to);
    const Vtl15CmtDateTimeRange zone = eventZone(Vtl15CmtDateTime(instant), measure, frequencyCode);
    QCOMPARE(zone.begin().nanoseconds(), from);
    QCOMPARE(zone.end().nanoseconds(), to);
}

// The key decides which events share a series, so it drops the parts that should not split them.
// The swell 2 + 8 + 32 * 3 = 106 loses its phase mask and becomes 10 on channel 254. The component
// 3 + 16 = 19 loses the 16 and becomes 3 on its own channel. The polyphase change 99 keeps channel
// 3 and takes the value 254.
void TstVtl15CwgEventsPreviewPage::periodValueKeys_data()
{
    QTest::addColumn<quint8>("measure");
    QTest::addColumn<quint8>("channel");
    QTest::addColumn<quint8>("value");
    QTest::addColumn<Vtl15CmgValueType>("key");

    QTest::newRow("a single-phase dip keeps its type")
        << quint8(0) << quint8(1) << quint8(1) << eventType(0, 1, 1);
    QTest::newRow("a polyphase swell goes to the common channel")
        << quint8(0) << quint8(2) << quint8(2 + 8 + 32 * 3) << eventType(0, 254, 10);
    QTest::newRow("a component keeps its channel")
        << quint8(0) << quint8(2) << quint8(3 + 16) << eventType(0, 2, 3);
    QTest::newRow("the polyphase rapid voltage change")
        << quint8(37) << quint8(3) << quint8(99) << eventType(37, 3, 254);
    QTest::newRow("a rapid voltage change on L1")
        << quint8(37) << quint8(0) << quint8(2) << eventType(37, 0, 2);
}

void TstVtl15CwgEventsPreviewPage::periodValueKeys()
{
    QFETCH(quint8, measure);
    QFETCH(quint8, channel);
    QFETCH(quint8, value);
    QFETCH(Vtl15CmgValueType, key);
    QCOMPARE(periodValueKey(eventOf(measure, channel, value, 1000, 2000).eventId()), key);
}

void TstVtl15CwgEventsPreviewPage::periodValueSeriesLimitAndStop()
{
    // 25 value types: dips of kinds 1 to 3 on channels 0 to 7 and one transient; the order puts
    // the transient last.
    QVector<Vtl15CmstSingleEvent> events;
    // Added first although its key sorts last. When the limit later drops it, that shows the cut
    // is made in key order and not in order of arrival.
    events.append(eventOf(35, 0, 2, 100, 200));
    for (quint8 kind = 1; kind <= 3; ++kind) {
        for (quint8 channel = 0; channel < 8; ++channel)
            events.append(eventOf(0, channel, kind, 1000 + channel, 2000 + 10 * kind));
    }
    // Same type as the first dip but with NaN as its value. It brings the events to 26, while the
    // types stay at 25: 3 kinds * 8 channels + 1 transient.
    events.append(eventOf(0, 0, 1, 5000, 9000, qQNaN()));
    QCOMPARE(events.size(), 26);

    const PeriodValueSeries limited =
        collectPeriodValueSeries(events, false, 230.0, nullptr, nullptr);
    QVERIFY(limited.limited);
    QVERIFY(!limited.cancelled);
    // Of 25 types the first 24 in key order remain, from (0, 0, 1) to (0, 7, 3). The limited flag
    // tells the caller that something was left out, which is different from a cancelled
    // collection.
    QCOMPARE(limited.series.size(), kMaximumPeriodValueSeries);
    QCOMPARE(limited.series.first().first, eventType(0, 0, 1));
    QCOMPARE(limited.series.last().first, eventType(0, 7, 3));
    for (int i = 1; i < limited.series.size(); ++i)
        QVERIFY(periodValueKeyLess(limited.series.at(i - 1).first, limited.series.at(i).first));
    // The event without a value is left out; the points are (duration, value).
    QCOMPARE(limited.series.first().second.size(), 1);
    const Vtl15CmstPeriodValuePlotModel::Point& point = limited.series.first().second.first();
    QCOMPARE(point.dot.x, qint64(events.at(1).duration().nanoseconds()));
    QCOMPARE(point.dot.y, 230.5);
    // The tag carries the begin of the event. Without it a point would hold just duration and
    // value.
    QCOMPARE(point.tag, events.at(1).begin());

    // 24 types are all kept; ANSI values are percentages of the nominal voltage.
    const PeriodValueSeries all =
        collectPeriodValueSeries(events.mid(1), true, 230.5, nullptr, nullptr);
    QVERIFY(!all.limited);
    QCOMPARE(all.series.size(), kMaximumPeriodValueSeries);
    QCOMPARE(all.series.first().second.first().dot.y, 100.0);

    // Cleared on the third event: nothing at all.
    int asked = 0;
    // The callback returns true to go on. It answers true, true, false, and the counter must stay
    // at 3, so it is not asked again after the refusal. Points already collected are thrown away
    // and not returned as a partial result.
    const PeriodValueSeries stopped = collectPeriodValueSeries(
        events, false, 230.0, [&asked]() { return ++asked < 3; }, nullptr);
    QCOMPARE(asked, 3);
    QVERIFY(stopped.cancelled);
    QVERIFY(stopped.series.isEmpty());

    // Events the formatter refuses are skipped.
    const PeriodValueSeries filtered = collectPeriodValueSeries(
        events, false, 230.0, nullptr,
        [](const Vtl15CmstSingleEvent& event) { return event.eventId().measureType() == 35; });
    QCOMPARE(filtered.series.size(), 1);
    QCOMPARE(filtered.series.first().first, eventType(35, 0, 2));
}

void TstVtl15CwgEventsPreviewPage::valueDurationCollectsItsTypes()
{
    const Vtl15CmgValueMacroType momentary(50, 1, 1);
    const Vtl15CmgValueMacroType transient(35, 1, 2);
    const QVector<RecordedEvent> events{{0, 0, 1, 1, 1000, 2000, 0},
                                        {0, 50, 1, 1, 3000, 4000, 0},
                                        {0, 35, 1, 2, 5000, 5001, 0},
                                        {0, 0, 1, 1, 36005000, 36006000, 0}};
    QVector<Vtl15CmgValueMacroType> measures;
    for (const Vtl15CmgValueMacroType& measure : {kDip, momentary, transient})
        measures.append(measure);
    RecordedEvents recorded(measures, events);
    QVERIFY(recorded.ok);
    auto selection = QSharedPointer<Vtl15CpaSelection>::create();
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    selection->setRange(recording);
    selection->setSelectedRange(recording.begin(), recording.end());
    auto model = QSharedPointer<Vtl15CmstEventsQTableModel>::create(
        selection, recorded.reader, QSharedPointer<Vtl15CmstEventsMarkers>::create(), nullptr,
        nullptr, nullptr, nullptr);
    // The fixture keeps ownership of the archive, so the shared pointer has a deleter that does
    // nothing; a normal one would delete the archive a second time. The fixture is declared
    // earlier than the page and therefore outlives it.
    const QSharedPointer<Vtl15IeaArchiver> archive(recorded.fixture.archive.get(),
                                                   [](Vtl15IeaArchiver*) {});
    Vtl15CwgEventsPreviewPage page;
    page.setEventsModel(model);
    page.setArchiver(archive);
    page.setFilter(recording, Types{kDip, momentary, transient});
    QCOMPARE(model->rowCount(), events.size());

    const auto keys = [](const PeriodValueSeries& collected) {
        QVector<Vtl15CmgValueType> result;
        for (const auto& entry : collected.series)
            result.append(entry.first);
        return result;
    };
    VtlTest::RecordedMessages messages;
    // The momentary type 50 is never a value/duration series.
    const PeriodValueSeries values = page.collectPeriodValues(false);
    QCOMPARE(keys(values), (QVector<Vtl15CmgValueType>{eventType(0, 1, 1), eventType(35, 1, 2)}));
    // The two dips lie far apart in time but have the same key, so they are two points of one
    // series.
    QCOMPARE(values.series.first().second.size(), 2);
    QCOMPARE(values.series.first().second.first().dot.y, 230.5);
    QVERIFY(messages.asked.isEmpty());

    // ANSI/CBEMA: only dips and transients, in percent of the nominal voltage.
    const double nominal =
        Vtl15CestGeneralPresentationProvider(*archive).general().nominalVoltageOfMains();
    const PeriodValueSeries ansi = page.collectPeriodValues(true);
    QCOMPARE(keys(ansi), keys(values));
    QCOMPARE(ansi.series.first().second.first().dot.y, 230.5 / nominal * 100.0);
    // With measure 50 alone in the filter, nothing remains that the ANSI/CBEMA plot accepts: it is
    // reported as unavailable, and collecting for it yields an empty result.
    page.setFilter(recording, Types{momentary});
    QVERIFY(!page.ansiCbemaAvailable());
    QVERIFY(page.collectPeriodValues(true).series.isEmpty());

    // A cancel during the walk over the events stops the collection, and no plot opens.
    page.setFilter(recording, Types{kDip, momentary, transient});
    VtlTest::FakePlotScreens screens;
    Vtl15CegProgressManager* manager = Vtl15CegProgressManager::instance();
    int buttons = 0;
    // The cancel is posted with a zero timer instead of being emitted inside the handler. It
    // arrives when the running collection next lets the event loop work, much as a press on the
    // button would.
    const QMetaObject::Connection cancel =
        connect(manager, &Vtl15CegProgressManager::signalShowButton, this, [&buttons, manager]() {
            // The second button belongs to the walk over the events.
            if (++buttons == 2)
                QTimer::singleShot(0, manager,
                                   [manager]() { emit manager->signalActionCanceled(); });
        });
    QVERIFY(page.openValueDurationPlot(false, QString()) == nullptr);
    // The progress manager is shared and outlives this test, while the lambda refers to the local
    // counter. The connection must go before the function ends, and before the plots below show
    // buttons again.
    disconnect(cancel);
    QVERIFY(!page.isContinuing());
    QCOMPARE(screens.plotScreenCount(), 0);

    // Without a cancel the plot opens with its graph, outside the event navigation, over the
    // tolerance curves of the program options as they are when it opens.
    Vtl15CmgrCurveLimits& program =
        Vtl15CagPresenterConfiguration::instance()->configuration()->curves().curveLimits();
    const Vtl15CmgrCurvePoint ansiPoint(0.5F, 0.625F);
    const Vtl15CmgrCurvePoint cbemaPoint(0.25F, 0.375F);
    // These points go into the program-wide configuration, so they are taken out again at the end
    // of the test. ansiCount is read after the append, which puts the test's own point at index
    // ansiCount - 1.
    program.ansi().upperCurve().appendPoint(ansiPoint);
    program.cbema().lowerCurve().appendPoint(cbemaPoint);
    const int ansiCount = program.ansi().upperCurve().pointCount();
    Vtl15CegrGraphAnalysisAnsiCbema* curves = page.openAnsiCbemaPlot(false, QStringLiteral("---"));
    QVERIFY(curves != nullptr);
    // The page was not continuing after the cancelled attempt, so this flag separates an opened
    // plot from an abandoned one.
    QVERIFY(page.isContinuing());
    QCOMPARE(curves->series().size(), 2);
    QCOMPARE(curves->drawMode(), int(Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeAnsi));
    // The points take the colours the analysis plot settings give their event types; dips,
    // swells and interruptions those of their event styles 2, 1 and 3, as the events band.
    const Vtl15CpaPlot& plotSettings =
        Vtl15CagPresenterAnalysisConfiguration::instance()->configuration()->plot();
    const Vtl15CpaPlotEvent& eventStyles =
        Vtl15CagPresenterAnalysisConfiguration::instance()->configuration()->plotEvent();
    QCOMPARE(curves->waveformInfos().size(), 2);
    for (const QSharedPointer<Vtl15CpcWaveformInfo>& info : curves->waveformInfos()) {
        const Vtl15CmgValueType& type = info->valueTypeWithUnit().valueType();
        // Style 0 stands for no event style and leads to the colour configured for the value type.
        // Measure 0 is sorted by kind: the dip series is expected in the colour of style 2, and
        // the transient series, of measure 35, in its configured one.
        const int style = type.measureType() != 0               ? 0
            : eventKind(type.value()) == kEventKindSwell        ? 1
            : eventKind(type.value()) == kEventKindDip          ? 2
            : eventKind(type.value()) == kEventKindInterruption ? 3
                                                                : 0;
        QCOMPARE(info->color(),
                 style ? eventStyles.eventStyle(style).color()
                       : configuredEventColour(plotSettings, info->valueTypeWithUnit()));
    }
    // The values are percentages of the nominal voltage, and the curves a copy of those of the
    // program configuration.
    QCOMPARE(Vtl15CegValueTypeUnit::makeValueTypeUnit(curves->series().first()->valueType()),
             MeasureUnitKey::percent());
    QCOMPARE(screens.plotScreenCount(), 1);
    QCOMPARE(screens.window(0)->name(), QStringLiteral("ANSI/CBEMA"));
    QVERIFY(!screens.window(0)->action(Vtl15CwiPlot::Previous)->isVisible());
    // The cast brings both sides to the same pointer type, so the comparison is one of object
    // identity: the returned graph is the very scene the window shows.
    QCOMPARE(screens.window(0)->scene().data(), static_cast<Vtl15IegeScene*>(curves));
    const auto* ansiPlot =
        qobject_cast<Vtl15CwgpCompositePlotMarkers*>(screens.window(0)->centralWidget());
    QVERIFY(ansiPlot);
    // The user may switch between the ANSI and the CBEMA curve; the value/duration plot has no
    // such choice.
    QVERIFY(ansiPlot->curveTypeVisible());
    // Asked for a new window, so the ANSI/CBEMA window stays open and curves can still be used
    // below. window(0) is looked up again afterwards, as it is now expected to be the
    // value/duration plot.
    QVERIFY(page.openValueDurationPlot(true, QString()) != nullptr);
    QCOMPARE(screens.plotScreenCount(), 2);
    const auto* valuePlot =
        qobject_cast<Vtl15CwgpCompositePlotMarkers*>(screens.window(0)->centralWidget());
    QVERIFY(valuePlot);
    QVERIFY(!valuePlot->curveTypeVisible());
    const Vtl15CmgrCurveLimits* shown = curves->curveLimits();
    QVERIFY(shown != nullptr);
    // A different address from the program's limits, with equal contents. Both conditions are
    // needed: the address shows a copy was made, the last points show it was made after the test's
    // points were added.
    QVERIFY(shown != &program);
    QCOMPARE(shown->ansi().upperCurve().pointCount(), ansiCount);
    QCOMPARE(shown->ansi().upperCurve().pointAt(ansiCount - 1), ansiPoint);
    QCOMPARE(shown->cbema().lowerCurve().pointAt(shown->cbema().lowerCurve().pointCount() - 1),
             cbemaPoint);
    // A later edit in the options does not reach the open plot; the copy goes with the graph.
    program.ansi().upperCurve().removePoint(ansiCount - 1);
    // The program's curve has just lost a point, while the open plot still counts the old number.
    QCOMPARE(shown->ansi().upperCurve().pointCount(), ansiCount);
    program.cbema().lowerCurve().removePoint(program.cbema().lowerCurve().pointCount() - 1);
}

void TstVtl15CwgEventsPreviewPage::userReportOpensAWatchedWindow()
{
    RecordedEvents recorded(QVector<Vtl15CmgValueMacroType>{kDip}, kDips);
    QVERIFY(recorded.ok);
    auto selection = QSharedPointer<Vtl15CpaSelection>::create();
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    selection->setRange(recording);
    selection->setSelectedRange(recording.begin(), recording.end());
    auto model = QSharedPointer<Vtl15CmstEventsQTableModel>::create(
        selection, recorded.reader, QSharedPointer<Vtl15CmstEventsMarkers>::create(), nullptr,
        nullptr, nullptr, nullptr);
    Vtl15CwgEventsPreviewPage page;
    page.setEventsModel(model);
    // As in the value/duration test, the archive is lent with an empty deleter and stays the
    // fixture's property.
    page.setArchiver(
        QSharedPointer<Vtl15IeaArchiver>(recorded.fixture.archive.get(), [](Vtl15IeaArchiver*) {}));
    page.setFilter(recording, Types{kDip});

    VtlTest::FakePlotScreens screens;
    page.openUserReport(true, Reports::ReportAdditionalData());
    QCOMPARE(screens.reportWindows.size(), 1);
    auto* window = qobject_cast<Vtl15CwiReportUser*>(screens.reportWindows.first());
    QVERIFY(window != nullptr);
    QCOMPARE(window->reportKind(), int(Vtl15CwiReportUser::ReportKind_Events));
    QVERIFY(window->generator() != nullptr);
    // The report generator must cover both recorded dips, the same rows the table lists under this
    // filter.
    QCOMPARE(window->generator()->rowCount(), kDips.size());
    QVERIFY(page.isIdle());
    // The signal is emitted by hand in place of a real generation, so the test controls when the
    // page counts as busy and needs no waiting.
    emit window->signalBusy(true);
    QVERIFY(!page.isIdle());
    emit window->signalBusy(false);
    QVERIFY(page.isIdle());

    // A second report while the first still generates: both are watched.
    emit window->signalBusy(true);
    page.openUserReport(false, Reports::ReportAdditionalData());
    QCOMPARE(screens.reportWindows.size(), 2);
    emit screens.reportWindows.last()->signalBusy(true);
    emit window->signalBusy(false);
    // The first report has ended and the second has not. A page that kept one shared flag would
    // already report idle here; it has to follow each window on its own.
    QVERIFY(!page.isIdle());
    emit screens.reportWindows.last()->signalBusy(false);
    QVERIFY(page.isIdle());
}

void TstVtl15CwgEventsPreviewPage::doubleClickPicksTheEventsOfADot()
{
    // Three dips of one type; the second and a twin share one dot.
    const QVector<Vtl15CmstSingleEvent> events{
        eventOf(0, 1, 1, 1000, 1010, 100.0f), eventOf(0, 1, 1, 2000, 3000, 150.0f),
        eventOf(0, 1, 1, 5000, 6000, 150.0f), eventOf(0, 1, 1, 7000, 57000, 80.0f)};
    const PeriodValueSeries collected =
        collectPeriodValueSeries(events, false, 230.0, nullptr, nullptr);
    // All four events have the same key and form one series. The second and third both last 1000
    // with value 150, so their dots coincide, while the first and last differ in duration as well
    // as value.
    QCOMPARE(collected.series.size(), 1);
    Vtl15CegrGraphAnalysisPeriodValue::Series series;
    series.append(QSharedPointer<Vtl15CmstPeriodValuePlotModel>::create(
        Vtl15CmgValueTypeWithUnit(collected.series.first().first, Averaging_Undefined, 0),
        collected.series.first().second));
    Vtl15CegrGraphAnalysisPeriodValue graph(series, QPair<int, int>(0, 0), Qt::white, Qt::black,
                                            [](bool) { return 1; });
    // The ids come from the same collection as the points. The graph needs them to answer a press
    // with events, since a dot gives just a position.
    graph.setEventIds(collected.eventIds);
    QSignalSpy selected(&graph, &Vtl15CegrGraphAnalysisPeriodValue::signalEventsSelected);
    const Vtl15CegeCoordinateMatrix view(QRectF(0, 0, 600, 400), graph.sceneRect());

    Vtl15SmgrDot dot;
    QPointF devicePoint;
    Vtl15ImgrWaveform* waveform = nullptr;
    double distance = 0.0;
    // Searches from the middle of the 600 x 400 view. The shared dot at 150 must be the nearest,
    // and its place on the device is returned in devicePoint, so the presses below need no
    // hard-coded pixels.
    QVERIFY(graph.findNearestPoint(dot, devicePoint, waveform, distance, QPointF(300, 200), view));
    QCOMPARE(dot.y, 150.0);
    // The press is 2 pixels off in each direction, about 2.8 in all, to show that a near hit is
    // enough. Both events of the dot are expected, compared as a set because their order does not
    // matter.
    graph.pressAt(devicePoint + QPointF(2, 2), view);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().value<QSet<Vtl15CmstEventId>>(),
             (QSet<Vtl15CmstEventId>{events.at(1).eventId(), events.at(2).eventId()}));
    // Farther than the pick distance from every dot: nothing.
    graph.pressAt(devicePoint + QPointF(0, 3 * Vtl15CegrGraphAnalysisPeriodValue::kPickDistancePx),
                  view);
    // A miss sends no signal at all, not one with an empty set, so the count stays at 1.
    QCOMPARE(selected.count(), 1);
}

// Two current events of different channels begin at one instant and last as long: each channel
// is a series of its own, and a dot picks the event of its series alone, not every event that
// begins at that instant.
void TstVtl15CwgEventsPreviewPage::aDotPicksOnlyTheEventsOfItsOwnSeries()
{
    // The two events share begin and duration and differ just in channel and value. Matching by
    // begin alone would therefore return both.
    const QVector<Vtl15CmstSingleEvent> events{eventOf(kEventMeasureRms, 7, 1, 2000, 3000, 150.0f),
                                               eventOf(kEventMeasureRms, 8, 1, 2000, 3000, 50.0f)};
    const PeriodValueSeries collected =
        collectPeriodValueSeries(events, false, 230.0, nullptr, nullptr);
    QCOMPARE(collected.series.size(), 2);
    Vtl15CegrGraphAnalysisPeriodValue::Series series;
    for (const auto& entry : collected.series)
        series.append(QSharedPointer<Vtl15CmstPeriodValuePlotModel>::create(
            Vtl15CmgValueTypeWithUnit(entry.first, Averaging_Undefined, 0), entry.second));
    Vtl15CegrGraphAnalysisPeriodValue graph(series, QPair<int, int>(0, 0), Qt::white, Qt::black,
                                            [](bool) { return 1; });
    graph.setEventIds(collected.eventIds);
    QSignalSpy selected(&graph, &Vtl15CegrGraphAnalysisPeriodValue::signalEventsSelected);
    const Vtl15CegeCoordinateMatrix view(QRectF(0, 0, 600, 400), graph.sceneRect());

    Vtl15SmgrDot dot;
    QPointF devicePoint;
    Vtl15ImgrWaveform* waveform = nullptr;
    double distance = 0.0;
    QVERIFY(graph.findNearestPoint(dot, devicePoint, waveform, distance, QPointF(300, 200), view));
    graph.pressAt(devicePoint, view);
    QCOMPARE(selected.count(), 1);
    // Which of the two dots is nearer to the middle of the view depends on the scaling of the
    // graph, so the test does not fix it. The value of the dot found, 150 or 50, tells which
    // single event must be reported.
    const Vtl15CmstEventId picked = events.at(dot.y == 150.0 ? 0 : 1).eventId();
    QCOMPARE(selected.first().first().value<QSet<Vtl15CmstEventId>>(),
             QSet<Vtl15CmstEventId>{picked});
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class; without it the meta-object code would be missing at link time.
VTL_TEST_MAIN(TstVtl15CwgEventsPreviewPage)
#include "tst_vtl15cwgeventspreviewpage.moc"
