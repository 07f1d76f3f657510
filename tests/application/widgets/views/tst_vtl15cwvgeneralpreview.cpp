// ctest-labels: gui
// The general preview over an archive of recorded dips: the tabs it makes for the events the
// general band selects (at most 100, the arrow without any), the description of an event and of
// a waveform record, the marker check box that follows the analysis' markers across tab
// changes, the oscillogram plot when the waveform source has one, and a tab index beyond the
// events.
#include "RecordedEvents.h"
#include "Vtl15CegrGraphAnalysisPreview.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryProjectionGeneral.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgAnalysisGeneralTab.h"
#include "Vtl15CwvGeneralPreview.h"
#include "Vtl15ImstBoundedDataPlotModel.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

#include <memory>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;
using VtlTest::RecordedEvent;
using VtlTest::RecordedEvents;

namespace {

// The first dip has to start and end within the first second of day 0: eventDescriptionAndMarker
// expects 00:00:00 for both its begin and its end. The tests also use tab 1, so two dips are the
// minimum.
const Vtl15CmgValueMacroType kDip(0, 1, 1);
const QVector<RecordedEvent> kDips{{0, 0, 1, 1, 1000, 2000, 0},
                                   {0, 0, 1, 1, 36005000, 36006000, 0}};

// Oscillograms at the listed instants, each a short sine-like run of dots.
class Oscillograms final : public Vtl15IestWaveformReader
{
public:
    // Instants in nanoseconds, matched exactly. The set is filled through the shared pointer after
    // binding, so a test can decide late which record has a plot.
    QSet<quint64> instants;

    Status open() override { return Status_Ok; }
    Status close() override { return Status_Ok; }
    bool isAvailable(const Vtl15CmgValueType&, Vtl15CmtDateTime t) override
    {
        return instants.contains(t.nanoseconds());
    }
    // Gives eight dots one millisecond apart with the values -1.5, -0.5, 0.5, 1.5, twice over. The
    // first dot lies exactly on t, which oscillogramIsPlotted relies on for the start of the
    // plot's range. The instants are not consulted here; that is left to isAvailable.
    Vtl15SmgrDots read(const Vtl15CmgValueType&, Vtl15CmtDateTime t, bool) override
    {
        Vtl15SmgrDots dots;
        for (int i = 0; i < 8; ++i)
            dots.append(Vtl15SmgrDot{qint64(t.nanoseconds()) + i * 1000000, (i % 4) - 1.5});
        return dots;
    }
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const override { return m_none; }
    const QVector<Vtl15CmgValueType>& valueTypes() const override { return m_none; }

private:
    // Stays empty. Both type lists return a reference to it, so those references last as long as
    // the reader does.
    QVector<Vtl15CmgValueType> m_none;
};

// A waveform record of the average voltage on L1 at the given day tick.
Vtl15CmstSingleEvent waveformRecord(quint32 tick)
{
    // The same tick is passed twice, as is the same day below. Different ticks must give different
    // begin instants, or the two records in oscillogramIsPlotted could not be told apart by
    // isAvailable.
    const Vtl15CmstEventId id(0, 0, 1, Vtl15CmstEventId::kBeginPresentBit, 0, 0,
                              quint8(Vtl15CmgValueType::kValueAverage), tick, tick, 1.0f, 1.0f);
    return Vtl15CmstSingleEvent(id, EventArchiveFixture::day(0), EventArchiveFixture::day(0));
}

// Searches the current tab's content, so call it again after each tab change instead of keeping
// the pointer. Null means there is no current tab or no check box of that object name.
QCheckBox* markerBox(Vtl15CwvGeneralPreview& preview)
{
    Vtl15CwgAnalysisGeneralTab* tab = preview.currentTab();
    return tab ? tab->findChild<QCheckBox*>(QStringLiteral("checkBoxMarker")) : nullptr;
}

// Needs a current tab, so call it after a non-empty selection has been passed to the preview.
QString descriptionOf(Vtl15CwvGeneralPreview& preview)
{
    return preview.currentTab()
        ->findChild<QTextEdit*>(QStringLiteral("textEdit_Event"))
        ->toPlainText();
}

} // namespace

// Qt Test runs init before and cleanup after every test function, so each data row also starts
// with a fresh archive, context and preview. The preview starts unbound, and tests that need the
// analysis call bind themselves.
class TstVtl15CwvGeneralPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unboundShowsTheArrow();
    void selectedEventsBecomeTabs_data();
    void selectedEventsBecomeTabs();
    void eventDescriptionAndMarker();
    void waveformRecordHasNoMarker();
    void oscillogramIsPlotted();
    void indexBeyondTheEventsOnlyWarns();
    void generationGuardEnclosesEveryRun();

private:
    void bind();

    std::unique_ptr<RecordedEvents> m_recorded;
    QSharedPointer<Vtl15CmaAnalysisContex> m_context;
    QSharedPointer<Oscillograms> m_oscillograms;
    std::unique_ptr<Vtl15CwvGeneralPreview> m_preview;
    QVector<Vtl15CmstSingleEvent> m_dips;
};

void TstVtl15CwvGeneralPreview::init()
{
    m_recorded = std::make_unique<RecordedEvents>(QVector<Vtl15CmgValueMacroType>{kDip}, kDips);
    QVERIFY(m_recorded->ok);
    // The fixture keeps ownership of the archive, hence the deleter that does nothing; a normal
    // one would delete the archive a second time. In return, m_recorded must outlive everything
    // that uses this pointer.
    const QSharedPointer<Vtl15IeaArchiver> archive(m_recorded->fixture.archive.get(),
                                                   [](Vtl15IeaArchiver*) {});
    m_context = QSharedPointer<Vtl15CmaAnalysisContex>::create(archive, 0, 0,
                                                               Vtl15CmaAnalysisContex::Periods());
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    m_context->selection()->setRange(recording);
    m_context->selection()->setSelectedRange(recording.begin(), recording.end());
    m_oscillograms = QSharedPointer<Oscillograms>::create();
    m_preview = std::make_unique<Vtl15CwvGeneralPreview>();
    // The dips are read back from the archive, so the tests pass events as the reader delivers
    // them. The size check protects the later at(0) and the modulo by the size.
    m_dips = m_recorded->reader->allEvents(EventArchiveFixture::recording());
    QCOMPARE(m_dips.size(), kDips.size());
}

// The order matters: the preview goes first because it was bound to the context and the reader,
// then the context, and last m_recorded, whose archive the context reaches through a non-owning
// pointer.
void TstVtl15CwvGeneralPreview::cleanup()
{
    m_preview.reset();
    m_context.reset();
    m_recorded.reset();
}

void TstVtl15CwvGeneralPreview::bind()
{
    m_preview->bindAnalysis(m_context, m_recorded->reader, m_oscillograms);
}

void TstVtl15CwvGeneralPreview::unboundShowsTheArrow()
{
    QCOMPARE(m_preview->stackedWidget()->currentIndex(), int(Vtl15CwvGeneralPreview::kPageArrow));
    QCOMPARE(m_preview->tabWidget()->count(), 0);
    QVERIFY(m_preview->historyProjection() == nullptr);

    // Binding gives the band a general projection whose selections reach the tabs.
    bind();
    auto* projection =
        qobject_cast<Vtl15CmaHistoryProjectionGeneral*>(m_preview->historyProjection());
    QVERIFY(projection != nullptr);
    // Emitting the projection's own signal tests the connection made by binding, where other tests
    // call slotNewEvents directly. The tabs are counted right after it, so delivery must be
    // synchronous.
    emit projection->signalEventsSelected(m_dips);
    QCOMPARE(m_preview->tabWidget()->count(), m_dips.size());
    QCOMPARE(m_preview->stackedWidget()->currentIndex(), int(Vtl15CwvGeneralPreview::kPageEvents));
}

void TstVtl15CwvGeneralPreview::selectedEventsBecomeTabs_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("page");
    QTest::newRow("none") << 0 << 0 << int(Vtl15CwvGeneralPreview::kPageArrow);
    QTest::newRow("one") << 1 << 1 << int(Vtl15CwvGeneralPreview::kPageEvents);
    // The rows 100 and 101 sit on either side of the tab limit; the row with none must bring back
    // the arrow after an earlier selection had shown the events page.
    QTest::newRow("exactly 100") << 100 << 100 << int(Vtl15CwvGeneralPreview::kPageEvents);
    QTest::newRow("101 give 100") << 101 << 100 << int(Vtl15CwvGeneralPreview::kPageEvents);
    QTest::newRow("150 give 100") << 150 << 100 << int(Vtl15CwvGeneralPreview::kPageEvents);
}

void TstVtl15CwvGeneralPreview::selectedEventsBecomeTabs()
{
    QFETCH(int, selected);
    QFETCH(int, tabs);
    QFETCH(int, page);
    bind();
    // A previous selection of another size is replaced.
    m_preview->slotNewEvents(m_dips);
    QVector<Vtl15CmstSingleEvent> events;
    // Repeats the recorded dips in turn, for example i = 100 gives 100 % 2 = 0, the first dip
    // again. Equal events must therefore not be merged into one tab.
    for (int i = 0; i < selected; ++i)
        events.append(m_dips.at(i % m_dips.size()));
    m_preview->slotNewEvents(events);
    QCOMPARE(m_preview->tabWidget()->count(), tabs);
    QCOMPARE(m_preview->stackedWidget()->currentIndex(), page);
    // The limit applies to the tabs alone: with 150 selected there are 100 tabs, but events()
    // still holds 150.
    QCOMPARE(m_preview->events().size(), selected);
    if (tabs > 0) {
        QCOMPARE(m_preview->tabWidget()->currentIndex(), 0);
        QVERIFY(m_preview->currentTab() != nullptr);
        QVERIFY(!m_preview->tabWidget()->tabText(0).isEmpty());
    }
}

void TstVtl15CwvGeneralPreview::eventDescriptionAndMarker()
{
    bind();
    m_preview->slotNewEvents(m_dips);
    const QString text = descriptionOf(*m_preview);
    for (const char* label : {"Begin:", "End:", "Period:", "Source:", "Threshold value:",
                              "Extreme value:", "Average value:"})
        QVERIFY2(text.contains(QLatin1String(label)), label);
    // Every placeholder is filled; the begin and end lose their milliseconds.
    QVERIFY2(!text.contains(QLatin1Char('%')), qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("Begin:\n2024-01-01 00:00:00\nEnd:\n2024-01-01 00:00:00\n")),
        qPrintable(text));
    QCheckBox* box = markerBox(*m_preview);
    QVERIFY(box != nullptr);
    // isHidden is used because the preview is never shown here: isVisible would be false even for
    // a box that nobody has hidden.
    QVERIFY(!box->isHidden());
    QVERIFY(!box->isChecked());

    // Marking goes into the analysis' markers and survives a tab change.
    box->setChecked(true);
    QVERIFY(m_context->eventsMarkers()->events().contains(m_dips.at(0)));
    m_preview->tabWidget()->setCurrentIndex(1);
    // Tab 1 shows the second dip, which was not marked, so the check must not carry over from the
    // first.
    QVERIFY(!markerBox(*m_preview)->isChecked());
    m_preview->tabWidget()->setCurrentIndex(0);
    QVERIFY(markerBox(*m_preview)->isChecked());

    // Unmarking elsewhere shows in the tab once the markers' notice arrives.
    m_context->eventsMarkers()->removeEvent(m_dips.at(0));
    // The notice may arrive later through the event loop, so the condition is polled. The box is
    // looked up again on each try, which also holds if the tab's content is rebuilt meanwhile.
    QTRY_VERIFY(!markerBox(*m_preview)->isChecked());
    // Only the current tab holds content.
    QVERIFY(m_preview->tabWidget()->widget(1)->findChild<Vtl15CwgAnalysisGeneralTab*>() == nullptr);
}

void TstVtl15CwvGeneralPreview::waveformRecordHasNoMarker()
{
    bind();
    m_preview->slotNewEvents({waveformRecord(1000)});
    QVERIFY(!m_preview->tabWidget()->tabText(0).contains(QStringLiteral("%1")));
    const QString text = descriptionOf(*m_preview);
    QVERIFY2(text.contains(QStringLiteral("Write time:")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("2024-01-01")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1Char('%')), qPrintable(text));
    // The box still exists in the tab and is merely hidden; markerBox would return null if it were
    // missing.
    QVERIFY(markerBox(*m_preview)->isHidden());
    const auto* group = m_preview->currentTab()->findChild<QGroupBox*>(QStringLiteral("groupInfo"));
    QCOMPARE(group->title(), QStringLiteral("Waveform: Voltage"));
}

void TstVtl15CwvGeneralPreview::oscillogramIsPlotted()
{
    bind();
    const Vtl15CmstSingleEvent record = waveformRecord(2000);
    // Lists the second record's instant alone, before the tabs are made. The first tab must then
    // stay on the no-data page without a scene, although both records come from the same source.
    m_oscillograms->instants = {record.begin().nanoseconds()};
    m_preview->slotNewEvents({waveformRecord(1000), record});
    Vtl15CwgAnalysisGeneralTab* tab = m_preview->currentTab();
    QCOMPARE(tab->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(),
             int(Vtl15CwgAnalysisGeneralTab::kPageNoData));
    QVERIFY(tab->scene().isNull());

    m_preview->tabWidget()->setCurrentIndex(1);
    // Fetched again because the earlier pointer belongs to the first tab's content, which does not
    // stay once another tab is current.
    tab = m_preview->currentTab();
    QCOMPARE(tab->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(),
             int(Vtl15CwgAnalysisGeneralTab::kPageViewport));
    auto* graph = qobject_cast<Vtl15CegrGraphAnalysisPreview*>(tab->scene().data());
    QVERIFY(graph != nullptr);
    QCOMPARE(graph->waveformCount(), 1);
    // The range starts at the first dot, which lies on the record's begin, so this also shows that
    // the plot adds no margin on the left.
    QCOMPARE(graph->dataModel()->horizontalRange().first, qint64(record.begin().nanoseconds()));
}

void TstVtl15CwvGeneralPreview::indexBeyondTheEventsOnlyWarns()
{
    bind();
    m_preview->slotNewEvents({m_dips.at(0)});
    const QString before = descriptionOf(*m_preview);
    // Must be registered before the call. Qt Test then fails the test if the warning does not
    // appear.
    QTest::ignoreMessage(QtWarningMsg, "invalid vector size");
    // Called directly, since a tab widget with one tab would not report index 5 itself. The valid
    // index afterwards must give the same description as before.
    m_preview->eventTabChanged(5);
    QCOMPARE(m_preview->tabWidget()->count(), 1);
    m_preview->eventTabChanged(0);
    QCOMPARE(descriptionOf(*m_preview), before);
}

// A generation that ends early still reports its end, exactly once after its start.
void TstVtl15CwvGeneralPreview::generationGuardEnclosesEveryRun()
{
    QSignalSpy spy(m_preview.get(), &Vtl15IwvPreview::signalReportPlotGenerate);
    // The guard lives in the lambda's scope, so its destructor runs on the early return as well as
    // on the normal path. The preview is not bound, so the reports must not depend on an analysis.
    const auto generate = [this](bool endEarly) {
        Vtl15IwvPreview::GenerationGuard guard(m_preview.get());
        if (endEarly)
            return;
        QCOMPARE(m_preview->isReady(), true);
    };
    generate(true);
    generate(false);
    // Two runs with a start and an end each make four reports: true, false, true, false. Even
    // positions are therefore starts, which also rules out overlapping runs.
    QCOMPARE(spy.count(), 4);
    for (int i = 0; i < spy.count(); ++i)
        QCOMPARE(spy.at(i).at(0).toBool(), i % 2 == 0);
}

VTL_TEST_MAIN(TstVtl15CwvGeneralPreview)
#include "tst_vtl15cwvgeneralpreview.moc"
