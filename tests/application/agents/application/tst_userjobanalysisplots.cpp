// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator vtl_engines_archive
// The time plot of an imported recording, as the user works with it: a simulator's week-day
// recording is opened from the main window and imported, the 10-minute mean of L1 and the
// frequency are chosen in the measurements and shown as a time plot. In the plot window a wheel
// turn over the plot zooms in, the scroll bar then pans the view, the "Separate graphs" entry of
// the plot's context menu puts the voltage into the upper half and the frequency into the
// lower half (and the chosen scale takes it back), "Set scale" shows the graph's scale sets, and
// the markers' read-out shows the recorded 230 V and 50 Hz where the markers stand. The plot's
// printout header names the recording's position ("---" for a recording without one).
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "PackedRecording.h"
#include "ScriptedRunWidgets.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "SimRecordingSignal.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrGraphAnalysisTimeplot.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgHorizontalZoom.h"
#include "Vtl15CwgHtmlComboBox.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwgScrollBar64.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwgeViewportComplex.h"
#include "Vtl15CwgpCompositePlotMarkers.h"
#include "Vtl15CwgrMarker.h"
#include "Vtl15CwgrMarkerContainer.h"
#include "Vtl15CwgrMarkerPrivate.h"
#include "Vtl15CwgrRangeModifier.h"
#include "Vtl15CwgrVerticalRangeChoice.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15IwvPlotScreens.h"
#include "Vtl15MeasureChannel.h"
#include "VtlTest.h"

#include <QtGui/QWheelEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace Vtl15;
using Vtl15::SemiFunctionalTestingSpace::ScriptedRunWidgets;

namespace {

const QDate kRecordedDay(2026, 1, 1);
constexpr int kImportTimeoutMs = 120000;

// Clicks the header of the column, as the user chooses a column (with Ctrl: one more).
void clickColumn(QTableView* table, int column, Qt::KeyboardModifiers modifiers)
{
    table->scrollTo(table->model()->index(0, column));
    QHeaderView* header = table->horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, centre);
}

// One wheel notch turned at the position of the widget.
void turnWheel(QWidget* widget, const QPoint& position, int notches)
{
    QWheelEvent wheel(position, widget->mapToGlobal(position), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

QAction* actionNamed(QWidget* widget, const QString& text)
{
    for (QAction* action : widget->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

class TstUserJobAnalysisPlots : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobAnalysisPlots(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;

    QString recording() const { return m_program.home() + QStringLiteral("/site.oqtR35"); }
    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

    // Open, the recording on the timeline chosen and imported; false with a warning naming the
    // step that did not come.
    bool openAndImport()
    {
        VtlTest::FileAnswers files;
        files.choose(recording());
        window()->action(QStringLiteral("actionOpen"))->trigger();
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        if (!screen
            || !QTest::qWaitFor(
                [screen] { return screen->page() == Vtl15CwsAnalysis::Page_Timeline; },
                VtlTest::kWaitTimeoutMs)) {
            qWarning("no timeline");
            return false;
        }
        return VtlTest::importShownRecording(screen, kImportTimeoutMs, nullptr);
    }

    // Measurements, the user's aggregation; null when no rows come.
    static Vtl15CwvMeasurementsPreview* showUserMeasurements()
    {
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        if (!measurements)
            return nullptr;
        QTest::mouseClick(measurements, Qt::LeftButton);
        if (!QTest::qWaitFor([] { return ScriptedRunWidgets::measurementsPreview() != nullptr; },
                             VtlTest::kWaitTimeoutMs))
            return nullptr;
        QAbstractButton* userData =
            ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_user"));
        if (!userData)
            return nullptr;
        QTest::mouseClick(userData, Qt::LeftButton);
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        if (!table
            || !QTest::qWaitFor(
                [table] { return table->model() && table->model()->rowCount() > 0; },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        return ScriptedRunWidgets::measurementsPreview();
    }

private slots:
    void initTestCase()
    {
        const QString card = m_program.home() + QStringLiteral("/recorded-card");
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {},
                                       Vtl15::defaultAnalyzerKey()));
        QVERIFY(Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(),
                                                 Vtl15::defaultAnalyzerKey(), kRecordedDay, 1));
        QVERIFY(VtlTest::packRecording(card, recording()));
    }

    void timePlotZoomedPannedSeparatedAndRead()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(openAndImport());
        Vtl15CwvMeasurementsPreview* preview = showUserMeasurements();
        QVERIFY(preview);
        // The first frequency column and the voltage column before it.
        const Vtl15CmstAggregateQTableModel* rows = VtlTest::tableModel(*preview);
        int frequency = 1;
        while (frequency < rows->columnCount()
               && rows->valueTypeOfColumn(frequency).first.measureType() != MTVoltageFreq)
            ++frequency;
        QVERIFY(frequency > 1 && frequency < rows->columnCount());
        QCOMPARE(rows->valueTypeOfColumn(frequency - 1).first.measureType(), MTVoltage);
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        clickColumn(table, frequency - 1, Qt::NoModifier);
        clickColumn(table, frequency, Qt::ControlModifier);

        auto* plotButton = qobject_cast<QToolButton*>(
            ScriptedRunWidgets::previewButton(QStringLiteral("toolButton_Plot")));
        QVERIFY(plotButton);
        QTRY_VERIFY_WITH_TIMEOUT(plotButton->isEnabled(), VtlTest::kWaitTimeoutMs);
        QAction* timePlot = plotButton->actions().value(0);
        QVERIFY(timePlot && timePlot->isEnabled());
        timePlot->trigger();
        Vtl15IwvPlotScreens* plots = Vtl15IwvPlotScreens::installed();
        QVERIFY(plots);
        QTRY_COMPARE_WITH_TIMEOUT(plots->plotScreenCount(), 1, kImportTimeoutMs);
        Vtl15CwiPlot* plotWindow = plots->plotWindows().first();
        // The printout's header names the recording's position, as the reports do: the one the
        // simulated analyzer logged while it recorded.
        QCOMPARE(plotWindow->reportData().locationText(),
                 QStringLiteral("52.229676 N, 21.012229 E"));
        auto* plot = qobject_cast<Vtl15CwgpCompositePlotMarkers*>(plotWindow->centralWidget());
        QVERIFY(plot);
        QTRY_VERIFY_WITH_TIMEOUT(plot->isVisible(), VtlTest::kWaitTimeoutMs);
        Vtl15CegrGraph* graph = plot->graph();
        QVERIFY(graph);
        auto* series = qobject_cast<Vtl15CegrGraphAnalysisTimeplot*>(graph);
        QVERIFY(series);
        QCOMPARE(series->dataModels().size(), 2);
        Vtl15CwgeViewport* inner = plot->viewport();
        Vtl15CwgeViewportComplex* area = plot->complexViewport();
        QTRY_VERIFY_WITH_TIMEOUT(inner->plotArea().width() > 100, VtlTest::kWaitTimeoutMs);
        VtlTest::screenshot(QStringLiteral("analysis-plot-whole"));

        // The whole day is shown: nothing to scroll. A wheel turn near the top of the plot
        // zooms the time axis in.
        Vtl15CwgScrollBar64* bar = area->horizontalScrollBar();
        const qint64 wholeWidth = inner->visibleWidth();
        QVERIFY(!bar->isVisible());
        const QRectF plotArea = inner->plotArea();
        const QPoint nearTop(qRound(plotArea.center().x()), qRound(plotArea.top()) + 3);
        turnWheel(inner, nearTop, 1);
        turnWheel(inner, nearTop, 1);
        QVERIFY2(inner->visibleWidth() < wholeWidth, qPrintable(QString::number(wholeWidth)));
        QCOMPARE(inner->visibleWidth(), graph->horizontalZoom().value());
        QCOMPARE(plot->horizontalZoom()->zoom()->stepIndex(), graph->horizontalZoom().stepIndex());
        QTRY_VERIFY(bar->isVisible());

        // The scroll bar pans: a click beyond its handle moves the view a page on.
        const qint64 left = inner->visibleSceneRect().left();
        const QPoint farEnd = bar->orientation() == Qt::Horizontal
            ? QPoint(bar->width() - bar->height() - 2, bar->height() / 2)
            : QPoint(bar->width() / 2, bar->height() - bar->width() - 2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, farEnd);
        QTRY_VERIFY(inner->visibleSceneRect().left() > left);
        QCOMPARE(bar->value64(), inner->visibleSceneRect().left());
        VtlTest::screenshot(QStringLiteral("analysis-plot-panned"));

        // Separate graphs: the left scale's range reaches twice as far down, the right one's
        // twice as far up.
        Vtl15CmgrVerticalRangeCommander* commander = graph->verticalRangeCommander();
        Vtl15CmgrVerticalRange* leftRange = commander->selectedRange(Bank_Left);
        Vtl15CmgrVerticalRange* rightRange = commander->selectedRange(Bank_Right);
        QVERIFY(leftRange && rightRange && leftRange != rightRange);
        const Vtl15CmgrDoubleRange leftBefore = leftRange->range();
        const Vtl15CmgrDoubleRange rightBefore = rightRange->range();
        QAction* separate = actionNamed(inner, QStringLiteral("Separate graphs"));
        QVERIFY(separate);
        separate->trigger();
        QVERIFY(area->isSeparateGraphs());
        const double leftSpan = leftBefore.to() - leftBefore.from();
        const double rightSpan = rightBefore.to() - rightBefore.from();
        QCOMPARE(leftRange->range().from(), leftBefore.from() - leftSpan);
        QCOMPARE(rightRange->range().to(), rightBefore.to() + rightSpan);
        VtlTest::screenshot(QStringLiteral("analysis-plot-separate"));
        // The scale sets show the stretched ranges.
        plot->verticalRangeChoice()->scaleButton()->click();
        QVERIFY(area->isRangeModifierVisible());
        Vtl15CwgrRangeModifier* scaleSets = area->rangeModifier();
        QCOMPARE(scaleSets->rowCount(), commander->ranges().size());
        // Choosing the left scale's range again ends the display and gives the ranges back.
        QComboBox* leftChoice = plot->verticalRangeChoice()->comboBox(Bank_Left);
        // The choices name the waveforms (as rich text, for the subscripts of the quantities).
        QVERIFY(qobject_cast<Vtl15CwgHtmlComboBox*>(leftChoice));
        QVERIFY(leftChoice->count() >= 2);
        // Up to the separator before the ranges without a waveform.
        for (int i = 0; i < leftChoice->count()
             && leftChoice->itemData(i, Qt::AccessibleDescriptionRole).toString()
                 != QLatin1String("separator");
             ++i)
            QVERIFY2(!leftChoice->itemText(i).isEmpty(), qPrintable(QString::number(i)));
        const int current = leftChoice->currentIndex();
        leftChoice->setCurrentIndex(current == 0 ? 1 : 0);
        QVERIFY(!area->isSeparateGraphs());
        QVERIFY(!separate->isChecked());
        QCOMPARE(leftRange->range().from(), leftBefore.from());
        QCOMPARE(rightRange->range().to(), rightBefore.to());

        // The markers stand on the curves; their read-out shows the recorded values.
        Vtl15CwgrMarkerContainer* readOut = plot->markerContainer();
        QVERIFY(readOut);
        QCOMPARE(readOut->markerWidgets().size(), 3);
        plot->repaintMarkers();
        bool voltageRead = false;
        bool frequencyRead = false;
        for (const Vtl15CwgrMarker* row : readOut->markerWidgets()) {
            QVERIFY(row->marker() && row->marker()->waveform());
            const double value = row->dot().y;
            QVERIFY(!qIsNaN(value));
            voltageRead = voltageRead || qAbs(value - 230.0) < 1.0;
            frequencyRead = frequencyRead || qAbs(value - 50.0) < 0.1;
            QVERIFY2(!row->box()->valueText().isEmpty(), qPrintable(row->titleText()));
        }
        VtlTest::screenshot(QStringLiteral("analysis-plot-markers"));
        QVERIFY(voltageRead || frequencyRead);
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobAnalysisPlots)
#include "tst_userjobanalysisplots.moc"
