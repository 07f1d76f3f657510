// ctest-labels: gui
// The events preview over an archive of recorded dips: the event-type rows of the bound
// projection, "Select all" against the single rows, marking an event from a page into the
// analysis' markers and the "Marker" tab, and the tool box following the current tab. The
// archive holds no recording settings, so the band's lines come from a table of the dips and a
// frequency measure, given to the preview's projection before its presentation is rebuilt.
#include "ArchiveEntryNames.h"
#include "CebGrainReader.h"
#include "FakePlotScreens.h"
#include "RecordedEvents.h"
#include "ReportsUserGeneratorGui.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CdaSelectedEvents.h"
#include "Vtl15CegColorModifier.h"
#include "Vtl15CegrGraphAnalysisPeriodValue.h"
#include "Vtl15CeimEventTimeWriter.h"
#include "Vtl15CestDotLinesReaderTable.h"
#include "Vtl15CestExplicitDotReader.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryProjectionEvents.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CpaConfiguration.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgCheckBoxHtml.h"
#include "Vtl15CwgEventsPreviewPage.h"
#include "Vtl15CwgEventsPreviewToolbox.h"
#include "Vtl15CwgEventsTableView.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwvEventsPreview.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;
using VtlTest::RecordedEvent;
using VtlTest::RecordedEvents;

namespace {

// The three numbers are measure type, channel and value, in the order in which componentTypes()
// reads them back into an event id.
const Vtl15CmgValueMacroType kDip(0, 1, 1);
const Vtl15CmgValueMacroType kFrequency(5, 0, 0);
// The third and fourth numbers of each record repeat the channel and value of kDip, followed by
// begin and end. The dips lie far apart, at 1000 and at 36005000, so one cannot be taken for the
// other.
const QVector<RecordedEvent> kDips{{0, 0, 1, 1, 1000, 2000, 0},
                                   {0, 0, 1, 1, 36005000, 36006000, 0}};
// Two dips on L1 and a swell on L2, recorded with the dips and swells of both phases.
const QVector<Vtl15CmgValueMacroType> kPhaseMeasures{
    Vtl15CmgValueMacroType(0, 0, 1), Vtl15CmgValueMacroType(0, 0, 2),
    Vtl15CmgValueMacroType(0, 1, 1), Vtl15CmgValueMacroType(0, 1, 2)};
// The order of kPhaseMeasures is dips on L1, swells on L1, dips on L2, swells on L2.
// eachRowListsItsOwnEvents_data() names its rows by these positions, so reordering that list means
// changing the indexes there.
const QVector<RecordedEvent> kDipsAndSwell{
    {0, 0, 0, 1, 1000, 2000, 0}, {0, 0, 1, 2, 5000, 6000, 0}, {0, 0, 0, 1, 36005000, 36006000, 0}};

// Event times in this file count from the start of day 0 of the fixture, so the same number can be
// used for a record and for the expected instant.
Vtl15CmtDateTime tick(quint32 t)
{
    return EventArchiveFixture::at(0, t);
}

} // namespace

// init() builds a recording, an analysis context over it and an unbound preview; a test then calls
// bind() when it needs rows and events. The context and the preview both lean on the recording,
// which therefore has to be released last.
class TstVtl15CwvEventsPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unboundListsNothing();
    void rowsOfTheProjection();
    void rowsTakeTheConfiguredEventColours();
    void historyLinesTakeTheConfiguredEventColours();
    void selectAllAndSingleRows();
    void eachRowListsItsOwnEvents_data();
    void eachRowListsItsOwnEvents();
    void markingReachesTheMarkerTab();
    void toolboxFollowsTheTab();
    void polyphaseTypes_data();
    void polyphaseTypes();
    void reportsAndPlotsAreEnclosed();
    void componentTypes_data();
    void componentTypes();
    void pickedTypes_data();
    void pickedTypes();
    void polyphaseComponentsInTheDialog();
    void pickedPointsInTheDialog();

private:
    void bind(const QVector<Vtl15CmgValueMacroType>& measures = {kDip, kFrequency});
    // Collected from the layout at each call, since a new binding replaces the boxes. A list kept
    // across bind() would hold the former ones.
    QVector<Vtl15CwgCheckBoxHtml*> rows() const
    {
        return Vtl15CwvEventsPreview::typeCheckBoxes(m_preview->eventTypesLayout());
    }

    // Declared in the order of dependence: members are destroyed in reverse, so the preview goes
    // first and the recording last, just as in cleanup().
    std::unique_ptr<RecordedEvents> m_recorded;
    QSharedPointer<Vtl15CmaAnalysisContex> m_context;
    std::unique_ptr<Vtl15CwvEventsPreview> m_preview;
};

void TstVtl15CwvEventsPreview::init()
{
    m_recorded = std::make_unique<RecordedEvents>(QVector<Vtl15CmgValueMacroType>{kDip}, kDips);
    QVERIFY(m_recorded->ok);
    // The instants of the dips, from which the band's lines are built.
    Vtl15CeimEventTimeWriter times(*m_recorded->fixture.archive, EventArchiveFixture::day(0));
    const Vtl15CmgValueType dip(0, 1, 1);
    for (const RecordedEvent& event : kDips)
        QCOMPARE(times.count(dip, tick(event.begin), false), Status_Ok);
    QCOMPARE(times.finishCount(), Status_Ok);
    for (const RecordedEvent& event : kDips)
        QCOMPARE(times.append(dip, tick(event.begin), false), Status_Ok);
    QCOMPARE(times.finish(), Status_Ok);

    // The fixture keeps ownership of the archive, so the shared pointer gets a deleter that does
    // nothing; the default one would delete the archive a second time. In return the pointer does
    // not keep the archive alive.
    const QSharedPointer<Vtl15IeaArchiver> archive(m_recorded->fixture.archive.get(),
                                                   [](Vtl15IeaArchiver*) {});
    m_context = QSharedPointer<Vtl15CmaAnalysisContex>::create(archive, 0, 0,
                                                               Vtl15CmaAnalysisContex::Periods());
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    m_context->selection()->setRange(recording);
    // The selection covers the whole recording, so both dips fall inside it and an empty table
    // later in a test comes from the chosen types, not from the time range.
    m_context->selection()->setSelectedRange(recording.begin(), recording.end());
    m_preview = std::make_unique<Vtl15CwvEventsPreview>();
}

// The order is needed: the preview uses the context, and the context reaches the archive through a
// pointer that does not own it.
void TstVtl15CwvEventsPreview::cleanup()
{
    m_preview.reset();
    m_context.reset();
    m_recorded.reset();
}

// Binds the preview, then gives its projection one line for each measure and rebuilds the
// presentation. A failed check in here returns from this helper alone, and the calling test goes
// on.
void TstVtl15CwvEventsPreview::bind(const QVector<Vtl15CmgValueMacroType>& measures)
{
    // Has to come first, because the projection that takes the lines is created by this binding:
    // before it, historyProjection() is null.
    m_preview->bindAnalysis(m_context, m_recorded->reader, nullptr, nullptr, nullptr, nullptr);
    auto* projection =
        qobject_cast<Vtl15CmaHistoryProjectionEvents*>(m_preview->historyProjection());
    QVERIFY(projection != nullptr);
    QVector<Vtl15IestDotLinesReader::Line> lines;
    for (const Vtl15CmgValueMacroType& measure : measures) {
        // The measure is captured by value, since the reader goes on asking for entry names after
        // this loop variable is gone.
        const auto grains = QSharedPointer<CebGrainReader>::create(
            *m_recorded->fixture.archive,
            [measure](int level) { return eventTypeGrainEntryName(measure, level); });
        lines.append({measure, QSharedPointer<Vtl15CestExplicitDotReader>::create(grains)});
    }
    // The table of lines stands in for the recording settings. Reader, markers and selection are
    // those of the same context, so the band and the event tables work on the same data.
    projection->bindLines(std::make_unique<Vtl15CestDotLinesReaderTable>(lines), m_recorded->reader,
                          m_context->eventsMarkers(), m_context->selection(), 0);
    // The rows were laid out by bindAnalysis() before the lines existed, so the presentation is
    // rebuilt to give each line its box.
    m_preview->slotPresentationChanged();
}

// init() leaves the preview unbound, so this is its state before any analysis: both tabs exist,
// the point tab is current, and neither reports nor plots are offered.
void TstVtl15CwvEventsPreview::unboundListsNothing()
{
    QVERIFY(m_preview->historyProjection() == nullptr);
    QVERIFY(rows().isEmpty());
    QVERIFY(m_preview->chosenEventTypes().isEmpty());
    QCOMPARE(m_preview->tabWidget()->count(), 2);
    QCOMPARE(m_preview->tabWidget()->currentIndex(), int(Vtl15CwvEventsPreview::kTabPoints));
    QCOMPARE(m_preview->tabWidget()->tabText(0), QStringLiteral("Point"));
    QCOMPARE(m_preview->tabWidget()->tabText(1), QStringLiteral("Marker"));
    QVERIFY(!m_preview->toolbox()->reportButton()->isEnabled());
    QVERIFY(!m_preview->toolbox()->plotButton()->isEnabled());
}

void TstVtl15CwvEventsPreview::rowsOfTheProjection()
{
    bind();
    auto* projection =
        qobject_cast<Vtl15CmaHistoryProjectionEvents*>(m_preview->historyProjection());
    QVERIFY(projection != nullptr);
    // One line for the dips and one for the frequency, as in the default measures of bind().
    QCOMPARE(projection->lineCount(), 2u);
    QCOMPARE(uint(rows().size()), projection->lineCount());
    for (int i = 0; i < rows().size(); ++i) {
        QVERIFY(rows().at(i)->isChecked());
        // The property carries the number of the projection's line, which here equals the position
        // of the box. selectAllAndSingleRows() relies on this when it uses a line number as an
        // index into rows().
        QCOMPARE(rows().at(i)->property(Vtl15CwvEventsPreview::kRowProperty).toInt(), i);
        QCOMPARE(rows().at(i)->text(), projection->lineName(uint(i)));
    }
    QVERIFY(m_preview->chosenEventTypes().contains(kDip));
    // The frequency line has a row of its own but brings no events, so the table holds just the
    // two dips.
    QCOMPARE(m_preview->pointsPage()->eventsModel()->rowCount(), kDips.size());
    QVERIFY(!m_preview->isPolyphase());

    // Binding again replaces the projection, the rows and both models: the old projection is
    // released with the binding, so only the preview's present one may be asked.
    const QPointer<Vtl15CmaHistoryProjectionEvents> old(projection);
    const auto before = m_preview->pointsPage()->eventsModel();
    bind();
    // QPointer turns null when its object is destroyed, so this shows the release without touching
    // the old projection.
    QVERIFY(old.isNull());
    projection = qobject_cast<Vtl15CmaHistoryProjectionEvents*>(m_preview->historyProjection());
    QVERIFY(projection != nullptr);
    QCOMPARE(uint(rows().size()), projection->lineCount());
    for (int i = 0; i < rows().size(); ++i)
        QCOMPARE(rows().at(i)->text(), projection->lineName(uint(i)));
    QVERIFY(m_preview->pointsPage()->eventsModel() != before);
}

void TstVtl15CwvEventsPreview::rowsTakeTheConfiguredEventColours()
{
    // A dip (kind 1) is painted with the pale colour of event style 2 of the user's analysis
    // configuration, on both pages.
    Vtl15CpaPlotEvent& colours =
        Vtl15CagPresenterAnalysisConfiguration::instance()->configuration()->plotEvent();
    // The configuration is a singleton shared with the other tests, so the former style is kept as
    // a copy for the guard below. The changed style starts from that copy and differs in its
    // colour alone.
    const Vtl15CpaPlotMeasurePhaseType kept = colours.eventStyle(2);
    Vtl15CpaPlotMeasurePhaseType style = kept;
    style.setColor(QColor(200, 0, 0));
    colours.setEventStyle(2, style);
    // Captures the old style by value and restores it even when a check returns early.
    const auto restore = qScopeGuard([&colours, kept] { colours.setEventStyle(2, kept); });
    bind();
    // The marker page is empty after binding. Marking the first dip gives it a row 0, so that both
    // pages can be asked for the same cell.
    m_context->eventsMarkers()->addEvent(m_preview->pointsPage()->eventsModel()->eventAt(0));
    // The table shows the pale form of the configured colour, so the expected value goes through
    // the same modifier. Comparing rgba() avoids differences in how a QColor stores its
    // components.
    const QRgb expected = Vtl15CegColorModifier().pale(QColor(200, 0, 0)).rgba();
    for (Vtl15CwgEventsPreviewPage* page : {m_preview->pointsPage(), m_preview->markersPage()}) {
        const auto model = page->eventsModel();
        QCOMPARE(model->data(model->index(0, 1), Qt::BackgroundRole).value<QBrush>().color().rgba(),
                 expected);
    }
}

void TstVtl15CwvEventsPreview::historyLinesTakeTheConfiguredEventColours()
{
    // The history band's dip line (kind 1) is drawn in event style 2 of the user's analysis
    // configuration, not in the default styles.
    Vtl15CpaPlotEvent& colours =
        Vtl15CagPresenterAnalysisConfiguration::instance()->configuration()->plotEvent();
    const Vtl15CpaPlotMeasurePhaseType kept = colours.eventStyle(2);
    Vtl15CpaPlotMeasurePhaseType style = kept;
    style.setColor(QColor(200, 0, 0));
    colours.setEventStyle(2, style);
    const auto restore = qScopeGuard([&colours, kept] { colours.setEventStyle(2, kept); });
    // Bound after the style was changed, so the projection is built with the new colour already in
    // place.
    bind();
    auto* projection =
        qobject_cast<Vtl15CmaHistoryProjectionEvents*>(m_preview->historyProjection());
    QVERIFY(projection != nullptr);
    QStringList seen;
    bool found = false;
    // The position of the dip line is not assumed: any line in the configured colour will do. The
    // line takes the full colour, unlike the pale cells of the tables.
    for (uint line = 0; line < projection->lineCount(); ++line) {
        seen << projection->lineColor(line).name();
        found = found || projection->lineColor(line) == QColor(200, 0, 0);
    }
    // The names of the colours found are put into the failure message, which would otherwise just
    // say that none matched.
    QVERIFY2(found, qPrintable(seen.join(QLatin1Char(' '))));
}

void TstVtl15CwvEventsPreview::selectAllAndSingleRows()
{
    bind();
    QCheckBox* all = m_preview->selectAllBox();
    QVERIFY(all->isChecked());
    // Finds the box whose line contains the dip, whatever its position, and gives -1 if there is
    // none. The check that follows keeps that -1 from being used as an index.
    const int dipRow = [this] {
        for (Vtl15CwgCheckBoxHtml* row : rows()) {
            const int line = row->property(Vtl15CwvEventsPreview::kRowProperty).toInt();
            if (m_preview->historyProjection()
                && qobject_cast<Vtl15CmaHistoryProjectionEvents*>(m_preview->historyProjection())
                       ->lineMacroTypes(uint(line))
                       .contains(kDip))
                return line;
        }
        return -1;
    }();
    QVERIFY(dipRow >= 0);

    // Unchecking one row unchecks "Select all" silently, without unchecking the others.
    QSignalSpy allToggled(all, &QCheckBox::toggled);
    rows().at(dipRow)->setChecked(false);
    QVERIFY(!all->isChecked());
    // "Select all" passes its own toggling on to the rows, as its unchecking at the end of this
    // test shows. A signal here would therefore have unchecked the frequency row too.
    QCOMPARE(allToggled.count(), 0);
    for (int i = 0; i < rows().size(); ++i)
        QCOMPARE(rows().at(i)->isChecked(), i != dipRow);
    QVERIFY(!m_preview->chosenEventTypes().contains(kDip));
    // The frequency row is still checked but has no events to list, so the table is empty.
    QCOMPARE(m_preview->pointsPage()->eventsModel()->rowCount(), 0);

    // "Select all" checks every row and lists the dips again.
    all->setChecked(true);
    for (Vtl15CwgCheckBoxHtml* row : rows())
        QVERIFY(row->isChecked());
    QCOMPARE(m_preview->pointsPage()->eventsModel()->rowCount(), kDips.size());
    // Unchecked directly, "Select all" does take the rows along, and the table empties.
    all->setChecked(false);
    QCOMPARE(m_preview->pointsPage()->eventsModel()->rowCount(), 0);
}

// The rows of "Show data" are the recording's event measures, each on its channel: a row
// unchecked takes its own events out of the table, while another row of the same kind on another
// channel stays checked. The recording holds two dips on L1 and a swell on L2.
void TstVtl15CwvEventsPreview::eachRowListsItsOwnEvents_data()
{
    // The rows by the index of their measure in kPhaseMeasures.
    QTest::addColumn<QList<int>>("unchecked");
    // The number of table rows left out of the three recorded events.
    QTest::addColumn<int>("listed");
    const int dipsL1 = 0;
    const int swellsL1 = 1;
    const int dipsL2 = 2;
    const int swellsL2 = 3;
    QTest::newRow("every row") << QList<int>() << 3;
    // Both recorded dips are on L1, so 3 - 2 leaves the swell on L2.
    QTest::newRow("dips on L1 off") << QList<int>{dipsL1} << 1;
    // No dip was recorded on L2, so nothing leaves the table. With a filter by kind alone the two
    // dips on L1 would vanish and the count would be 1.
    QTest::newRow("dips on L2 off") << QList<int>{dipsL2} << 3;
    // The one swell goes and the two dips stay, 3 - 1 = 2.
    QTest::newRow("swells on L2 off") << QList<int>{swellsL2} << 2;
    QTest::newRow("swells on L1 off") << QList<int>{swellsL1} << 3;
    QTest::newRow("every dip off") << QList<int>{dipsL1, dipsL2} << 1;
    // The row left checked has no events of its own, so the table is empty although a box is still
    // ticked.
    QTest::newRow("all but the swells on L1") << QList<int>{dipsL1, dipsL2, swellsL2} << 0;
}

// Replaces the recording from init() with one that has two phases and two kinds of event. The
// times of the events need no separate writing, as the table takes its rows from the recording's
// reader.
void TstVtl15CwvEventsPreview::eachRowListsItsOwnEvents()
{
    QFETCH(QList<int>, unchecked);
    QFETCH(int, listed);
    // Preview and context are released before m_recorded is assigned, because the assignment
    // destroys the old archive, which the context refers to without owning it.
    m_preview.reset();
    m_context.reset();
    m_recorded = std::make_unique<RecordedEvents>(kPhaseMeasures, kDipsAndSwell);
    QVERIFY(m_recorded->ok);
    const QSharedPointer<Vtl15IeaArchiver> archive(m_recorded->fixture.archive.get(),
                                                   [](Vtl15IeaArchiver*) {});
    m_context = QSharedPointer<Vtl15CmaAnalysisContex>::create(archive, 0, 0,
                                                               Vtl15CmaAnalysisContex::Periods());
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    m_context->selection()->setRange(recording);
    m_context->selection()->setSelectedRange(recording.begin(), recording.end());
    m_preview = std::make_unique<Vtl15CwvEventsPreview>();
    bind(kPhaseMeasures);
    auto* projection =
        qobject_cast<Vtl15CmaHistoryProjectionEvents*>(m_preview->historyProjection());
    QVERIFY(projection != nullptr);
    QCOMPARE(rows().size(), kPhaseMeasures.size());
    QCOMPARE(m_preview->pointsPage()->eventsModel()->rowCount(), 3);

    for (Vtl15CwgCheckBoxHtml* row : rows()) {
        const auto types = projection->lineMacroTypes(
            uint(row->property(Vtl15CwvEventsPreview::kRowProperty).toInt()));
        QCOMPARE(types.size(), 1);
        // The box is matched by its measure and not by its position, so the expected indexes hold
        // even if the projection orders its lines differently from kPhaseMeasures.
        if (unchecked.contains(kPhaseMeasures.indexOf(types.first())))
            row->setChecked(false);
    }
    QCOMPARE(m_preview->pointsPage()->eventsModel()->rowCount(), listed);

    // Checked again, the rows list every event again.
    for (Vtl15CwgCheckBoxHtml* row : rows())
        row->setChecked(true);
    // Back to 3, so unchecking filters the list and does not lose events.
    QCOMPARE(m_preview->pointsPage()->eventsModel()->rowCount(), 3);
}

void TstVtl15CwvEventsPreview::markingReachesTheMarkerTab()
{
    bind();
    Vtl15CwgEventsPreviewPage* points = m_preview->pointsPage();
    Vtl15CwgEventsPreviewPage* markers = m_preview->markersPage();
    QCOMPARE(markers->eventsModel()->rowCount(), 0);
    QSignalSpy pointState(points, &Vtl15CwgEventsPreviewPage::signalEventMarkedCheckBox);
    QSignalSpy markerState(markers, &Vtl15CwgEventsPreviewPage::signalEventMarkedCheckBox);

    // Taken from the table before it is marked, and used afterwards to ask the shared markers and
    // to compare with the row of the marker page.
    const Vtl15CmstSingleEvent event = points->eventsModel()->eventAt(1);
    // The slot gets an index of the table view's own model, as a click in the table would deliver.
    // Row 1 is the second dip, so a handler that used the first row would be noticed.
    points->slotTableEventMarked(points->tableView()->model()->index(1, 0));
    QVERIFY(m_context->eventsMarkers()->isMarked(event));
    QCOMPARE(markers->eventsModel()->rowCount(), 1);
    QCOMPARE(markers->eventsModel()->eventAt(0), event);
    QCOMPARE(pointState.count(), 1);
    // The marker page announces the change as well, although the mark was set on the point page:
    // both follow the same markers of the context.
    QCOMPARE(markerState.count(), 1);

    // The same event again removes the mark.
    points->slotEventMarkedToToggle(event);
    QVERIFY(!m_context->eventsMarkers()->isMarked(event));
    QCOMPARE(markers->eventsModel()->rowCount(), 0);
    // One signal for the mark and one for its removal.
    QCOMPARE(pointState.count(), 2);
}

void TstVtl15CwvEventsPreview::toolboxFollowsTheTab()
{
    bind();
    Vtl15CwgEventsPreviewToolbox* box = m_preview->toolbox();
    // The point tab is current and lists the dips, so a report is possible.
    QVERIFY(box->reportButton()->isEnabled());
    QVERIFY(box->valueDurationAction()->isEnabled());
    QVERIFY(!box->waveformAction()->isEnabled());
    m_preview->tabWidget()->setCurrentIndex(Vtl15CwvEventsPreview::kTabMarkers);
    QCOMPARE(m_preview->currentPage(), m_preview->markersPage());
    // Nothing has been marked, so the marker tab has nothing for a report or a plot. Going back to
    // the point tab must enable the button again, which shows that the state is worked out per
    // tab.
    QVERIFY(!box->reportButton()->isEnabled());
    QVERIFY(!box->plotButton()->isEnabled());
    m_preview->tabWidget()->setCurrentIndex(Vtl15CwvEventsPreview::kTabPoints);
    QVERIFY(box->reportButton()->isEnabled());

    // Emitted on behalf of the page, to show that its setting reaches the shared tool box.
    m_preview->pointsPage()->signalSetNewWindow(true);
    QVERIFY(box->isNewWindow());
}

void TstVtl15CwvEventsPreview::polyphaseTypes_data()
{
    QTest::addColumn<Vtl15CmgValueMacroType>("type");
    QTest::addColumn<bool>("polyphase");
    QTest::newRow("dip on L1") << kDip << false;
    QTest::newRow("dip on L1 and L2") << Vtl15CmgValueMacroType(0, 0, 1 + 8 + 96) << true;
    // 2 + 16 = 18 is the polyphase swell code that also appears in pickedTypes_data(). The rows
    // for kinds 0 and 4 use the same kind of code and must still give false.
    QTest::newRow("polyphase swell") << Vtl15CmgValueMacroType(0, 0, 2 + 16) << true;
    // Only dips, swells and interruptions are grouped over the phases.
    QTest::newRow("per-phase code of kind 4") << Vtl15CmgValueMacroType(0, 0, 4 + 8 + 96) << false;
    QTest::newRow("polyphase code of kind 0") << Vtl15CmgValueMacroType(0, 0, 16) << false;
    // 1 + 8 + 240 = 249 contains the kind of a dip, so a test of the low bits alone would wrongly
    // take it for a polyphase dip.
    QTest::newRow("per-phase bit above the event codes")
        << Vtl15CmgValueMacroType(0, 0, 1 + 8 + 240) << false;
    QTest::newRow("RVC on L1") << Vtl15CmgValueMacroType(37, 0, 2) << false;
    QTest::newRow("polyphase RVC") << Vtl15CmgValueMacroType(37, 3, 35) << true;
    QTest::newRow("frequency") << Vtl15CmgValueMacroType(5, 3, 0) << false;
}

void TstVtl15CwvEventsPreview::polyphaseTypes()
{
    QFETCH(Vtl15CmgValueMacroType, type);
    QFETCH(bool, polyphase);
    // The single dip is not polyphase by itself, as the first row shows, so the result depends on
    // the second type, and one polyphase type among others is enough.
    QCOMPARE(Vtl15CwvEventsPreview::hasPolyphaseType({kDip, type}), polyphase);
}

void TstVtl15CwvEventsPreview::reportsAndPlotsAreEnclosed()
{
    bind();
    // Receives the windows that the preview opens, so the test can count and examine them without
    // real screens.
    VtlTest::FakePlotScreens screens;
    QSignalSpy generate(m_preview.get(), &Vtl15IwvPreview::signalReportPlotGenerate);
    QVERIFY(m_preview->isReady());
    QVERIFY(m_preview->toolbox()->reportButton()->isEnabled());
    emit m_preview->toolbox()->signalReportUser();
    // The signal comes as a pair, true before the work and false after it. Code that shows a busy
    // state relies on the closing false, so it has to come even when nothing is opened.
    QCOMPARE(generate.count(), 2);
    QCOMPARE(generate.at(0).first().toBool(), true);
    QCOMPARE(generate.at(1).first().toBool(), false);
    QCOMPARE(screens.reportWindows.size(), 1);
    auto* report = qobject_cast<Vtl15CwiReportUser*>(screens.reportWindows.first());
    QVERIFY(report != nullptr);
    QCOMPARE(report->generator()->rowCount(), kDips.size());

    // Busy while the report window generates, whichever tab is shown.
    emit report->signalBusy(true);
    QVERIFY(!m_preview->isReady());
    // Being busy belongs to the preview as a whole. Changing the tab must not make it ready while
    // the report is still generating.
    m_preview->tabWidget()->setCurrentIndex(Vtl15CwvEventsPreview::kTabMarkers);
    QVERIFY(!m_preview->isReady());
    emit report->signalBusy(false);
    QVERIFY(m_preview->isReady());

    // Nothing is marked: the value/duration plot of the "Marker" page has no series, opens
    // nothing, and still ends its pair of signals.
    generate.clear();
    emit m_preview->toolbox()->signalShowLevelPeriod();
    QCOMPARE(generate.count(), 2);
    QCOMPARE(generate.at(1).first().toBool(), false);
    QCOMPARE(screens.plotScreenCount(), 0);
    m_preview->tabWidget()->setCurrentIndex(Vtl15CwvEventsPreview::kTabPoints);
    // The same request on the point tab has two dips to draw, so now a plot screen opens.
    emit m_preview->toolbox()->signalShowLevelPeriod();
    QCOMPARE(screens.plotScreenCount(), 1);
    // The archive holds no position.
    QCOMPARE(screens.locationTexts.value(screens.window(0)), QStringLiteral("---"));
    QCOMPARE(screens.window(0)->reportData().locationText(), QStringLiteral("---"));
}

void TstVtl15CwvEventsPreview::componentTypes_data()
{
    using Types = QSet<Vtl15CmgValueMacroType>;
    QTest::addColumn<Vtl15CmgValueMacroType>("type");
    QTest::addColumn<Types>("components");
    // For a phase with channel p the components lie on channels p, p + 7 and p + 11: 0, 7 and 11
    // for L1, then 1, 8 and 12 for L2. Their value is 1 + 16 = 17.
    QTest::newRow("dip on L1 and L2: the components on the channels of both phases")
        << Vtl15CmgValueMacroType(0, 0, 1 + 8 + 96)
        << Types{{0, 0, 17}, {0, 7, 17}, {0, 11, 17}, {0, 1, 17}, {0, 8, 17}, {0, 12, 17}};
    // One phase gives three components: channels 2, 9 and 13, each with the value 3 + 16 = 19.
    QTest::newRow("interruption on L3")
        << Vtl15CmgValueMacroType(0, 2, 3 + 8 + 128) << Types{{0, 2, 19}, {0, 9, 19}, {0, 13, 19}};
    // Here the components stay on the phase channels 0 to 2, each with the values 2 and 3, which
    // makes six.
    QTest::newRow("polyphase RVC: both values on each phase")
        << Vtl15CmgValueMacroType(37, 3, 35)
        << Types{{37, 0, 2}, {37, 1, 2}, {37, 2, 2}, {37, 0, 3}, {37, 1, 3}, {37, 2, 3}};
    QTest::newRow("a single dip has none") << kDip << Types();
}

void TstVtl15CwvEventsPreview::componentTypes()
{
    using Types = QSet<Vtl15CmgValueMacroType>;
    QFETCH(Vtl15CmgValueMacroType, type);
    QFETCH(Types, components);
    // Just the three numbers of the type vary between the rows; times and magnitudes are the same
    // in each row.
    const Vtl15CmstEventId id(0, quint8(type.measureType()), quint8(type.channel()),
                              EventStatus_WholeEvent, false, false, quint8(type.value()), 1000,
                              2000, 230.5f, 220.25f);
    const Vtl15CmstSingleEvent event(id, EventArchiveFixture::day(0), EventArchiveFixture::day(0));
    QCOMPARE(Vtl15CwvEventsPreview::componentTypes(event), components);
}

// The types read for events picked on a value/duration or ANSI/CBEMA plot: a polyphase RVC asks
// for every phase combination, a voltage event for itself and the polyphase codes of its kind
// (none beyond dips, swells and interruptions), any other event for itself.
void TstVtl15CwvEventsPreview::pickedTypes_data()
{
    using Types = QSet<Vtl15CmgValueMacroType>;
    QTest::addColumn<Vtl15CmgValueMacroType>("type");
    QTest::addColumn<Types>("types");
    // The seven values are 3 + 32 * n for n from 1 to 7, from 3 + 32 = 35 up to 3 + 224 = 227. The
    // picked event has the first of them, and the others are still asked for.
    QTest::newRow("polyphase RVC: all seven phase masks")
        << Vtl15CmgValueMacroType(37, 3, 35)
        << Types{{37, 3, 35},  {37, 3, 67},  {37, 3, 99}, {37, 3, 131},
                 {37, 3, 163}, {37, 3, 195}, {37, 3, 227}};
    // Adding 16 to the value gives the polyphase code of the same kind: 1 and 17 for a dip, 2 and
    // 18 for a swell, 3 and 19 for an interruption. The channel stays the same.
    QTest::newRow("dip") << Vtl15CmgValueMacroType(0, 0, 1) << Types{{0, 0, 1}, {0, 0, 17}};
    QTest::newRow("swell") << Vtl15CmgValueMacroType(0, 1, 2) << Types{{0, 1, 2}, {0, 1, 18}};
    QTest::newRow("interruption") << Vtl15CmgValueMacroType(0, 2, 3)
                                  << Types{{0, 2, 3}, {0, 2, 19}};
    // The pair is found from the other side too: 19 - 16 = 3.
    QTest::newRow("polyphase interruption")
        << Vtl15CmgValueMacroType(0, 2, 19) << Types{{0, 2, 19}, {0, 2, 3}};
    // Kind 5 gets no 5 + 16 = 21, and kind 0 in the next row gets no 16.
    QTest::newRow("voltage event of another kind: itself only")
        << Vtl15CmgValueMacroType(0, 0, 5) << Types{{0, 0, 5}};
    QTest::newRow("voltage event of kind 0: itself only")
        << Vtl15CmgValueMacroType(0, 0, 0) << Types{{0, 0, 0}};
    // The value 1 would be a dip for a voltage, but the measure type is 1 here, so no code 17 is
    // added.
    QTest::newRow("current: itself only") << Vtl15CmgValueMacroType(1, 0, 1) << Types{{1, 0, 1}};
}

void TstVtl15CwvEventsPreview::pickedTypes()
{
    using Types = QSet<Vtl15CmgValueMacroType>;
    QFETCH(Vtl15CmgValueMacroType, type);
    QFETCH(Types, types);
    const Vtl15CmstEventId id(0, quint8(type.measureType()), quint8(type.channel()),
                              EventStatus_WholeEvent, false, false, quint8(type.value()), 1000,
                              2000, 230.5f, 220.25f);
    QCOMPARE(Vtl15CwvEventsPreview::pickedTypes({id}), types);
}

void TstVtl15CwvEventsPreview::polyphaseComponentsInTheDialog()
{
    // A dip on L1 and L2 and its two components, the second ending later.
    const Vtl15CmgValueMacroType polyphase(0, 0, 1 + 8 + 96);
    // The polyphase dip lasts from 1000 to 3000. The component on the second channel starts inside
    // it at 1500 and ends after it at 3500, and the last event at 90000 is of a component type but
    // far outside.
    const QVector<RecordedEvent> events{{0, 0, 0, 1 + 8 + 96, 1000, 3000, 0},
                                        {0, 0, 0, 17, 1000, 2000, 0},
                                        {0, 0, 1, 17, 1500, 3500, 0},
                                        {0, 0, 1, 17, 90000, 91000, 0}};
    QVector<Vtl15CmgValueMacroType> measures;
    for (const Vtl15CmgValueMacroType& measure :
         {polyphase, Vtl15CmgValueMacroType(0, 0, 17), Vtl15CmgValueMacroType(0, 1, 17)})
        measures.append(measure);
    // A recording of its own next to the one from init(). The context and the preview are declared
    // after it, so they are destroyed before the archive they use.
    RecordedEvents recorded(measures, events);
    QVERIFY(recorded.ok);
    const QSharedPointer<Vtl15IeaArchiver> archive(recorded.fixture.archive.get(),
                                                   [](Vtl15IeaArchiver*) {});
    auto context = QSharedPointer<Vtl15CmaAnalysisContex>::create(
        archive, 0, 0, Vtl15CmaAnalysisContex::Periods());
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    context->selection()->setRange(recording);
    context->selection()->setSelectedRange(recording.begin(), recording.end());
    Vtl15CwvEventsPreview preview;
    // Bound without the table of lines that bind() adds, since this test needs no event-type rows.
    preview.bindAnalysis(context, recorded.reader, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(preview.isPolyphase());
    // Asking for the polyphase type alone leaves out its components, so exactly one event comes
    // back to open the dialog with.
    const QVector<Vtl15CmstSingleEvent> found = recorded.reader->events(recording, {polyphase});
    QCOMPARE(found.size(), 1);

    // Stays -1 if no dialog appears, so a dialog that never opened fails the check differently
    // from an empty one.
    int rows = -1;
    Vtl15CmstSingleEvent last;
    int height = 0;
    // Has to be set before the slot is called: the slot opens a modal dialog and does not return
    // until it is closed. The timer fires inside the dialog's event loop, reads what is needed and
    // closes it.
    QTimer::singleShot(0, [&]() {
        auto* dialog = qobject_cast<Vtl15CdaSelectedEvents*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        rows = dialog->eventsModel()->rowCount();
        if (rows > 0)
            last = dialog->eventsModel()->eventAt(rows - 1);
        dialog->repaint();
        height = dialog->height();
        // Ends the modal loop, so the values have to be read before this. The dialog is not looked
        // at again afterwards.
        dialog->reject();
    });
    preview.slotOpenPolyphaseEventComponentsTable(found.first());
    // Both components of the range, none of the later event; the range reaches the later end.
    QCOMPARE(rows, 2);
    // The later end is 3500, not the 3000 of the polyphase dip itself.
    QCOMPARE(last.end(), EventArchiveFixture::at(0, 3500));
    QVERIFY(height > 0);
    QVERIFY(height <= Vtl15CwvEventsPreview::kSelectedEventsMaximumHeight);
}

void TstVtl15CwvEventsPreview::pickedPointsInTheDialog()
{
    bind();
    VtlTest::FakePlotScreens screens;
    emit m_preview->toolbox()->signalShowLevelPeriod();
    QCOMPARE(screens.plotScreenCount(), 1);
    // The plot's graph is the scene data of the first window. It is needed because a pick is
    // reported through its signal.
    auto* graph =
        qobject_cast<Vtl15CegrGraphAnalysisPeriodValue*>(screens.window(0)->scene().data());
    QVERIFY(graph != nullptr);

    // The dialog that a pick opens is closed at once, and what it lists is kept.
    QVector<Vtl15CmstSingleEvent> listed;
    // If no dialog is open the list stays as it was. That would be empty after the first pick and
    // one event after the second, and either fails its comparison.
    const auto closeDialog = [&listed]() {
        auto* dialog = qobject_cast<Vtl15CdaSelectedEvents*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        listed.clear();
        for (int row = 0; row < dialog->eventsModel()->rowCount(); ++row)
            listed.append(dialog->eventsModel()->eventAt(row));
        dialog->reject();
    };
    const Vtl15CwgEventsPreviewPage* points = m_preview->pointsPage();
    // The second dip is picked, so a dialog that just listed the first row of the table would not
    // match.
    const Vtl15CmstSingleEvent second = points->eventsModel()->eventAt(1);
    QTimer::singleShot(0, closeDialog);
    // Goes through the graph's signal, which also checks that the preview connected itself to the
    // plot it opened. The second pick calls the slot directly.
    emit graph->signalEventsSelected({second.eventId()});
    QCOMPARE(listed, QVector<Vtl15CmstSingleEvent>{second});

    // Both dips picked at once.
    QTimer::singleShot(0, closeDialog);
    m_preview->slotSelectEventsFromLevelPeriod(
        {points->eventsModel()->eventAt(0).eventId(), second.eventId()});
    // Two ids in one pick give two rows in one dialog, since the list was cleared when that dialog
    // was read.
    QCOMPARE(listed.size(), kDips.size());
}

// As the class is declared in this source file, the moc output is included right after its
// definition.
VTL_TEST_MAIN(TstVtl15CwvEventsPreview)
#include "tst_vtl15cwveventspreview.moc"
