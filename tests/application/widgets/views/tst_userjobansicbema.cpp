// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// The ANSI/CBEMA plot of a recording's events over the tolerance curves the user set in the
// program options: a point of the ANSI and of the CBEMA curve is given a new voltage on the data
// analysis pages and saved; the registered OQT-R69P simulator's recorded day is read and
// imported; the analysis' events page plots the day's dip, swell and interruption against both
// edited curves. A curve edited while the plot is open leaves that plot as it was; the next plot
// shows the new edit.
#include "AnalysisJourney.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfCurveANSI.h"
#include "Vtl15CdfCurveCBEMA.h"
#include "Vtl15CdfImport.h"
#include "Vtl15CegrGraphAnalysisAnsiCbema.h"
#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15CmstPeriodValuePlotModel.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcCurves.h"
#include "Vtl15CwgCurveEditorBar.h"
#include "Vtl15CwgCurveEditorView.h"
#include "Vtl15CwgEventsPreviewToolbox.h"
#include "Vtl15CwgpCompositePlotMarkers.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsConfig.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15SmgrDot.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <cmath>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr int kJobTimeoutMs = 150000;
constexpr int kCbemaRow = 1;
constexpr int kAnsiRow = 2;
// The third point of the ANSI upper curve and the middle point of the CBEMA upper curve, each
// moved within its neighbours.
constexpr int kAnsiPoint = 2;
constexpr double kAnsiVoltage = 130;
constexpr int kCbemaPoint = 1;
constexpr double kCbemaVoltage = 160;
constexpr double kCbemaVoltageLater = 170;
// A typed voltage lands on a whole pixel of the plot.
constexpr double kVoltageTolerance = 1.5;
constexpr double kPercentTolerance = 0.01;
constexpr double kDurationTolerance = 1e-3;
// A duration's position on the logarithmic axis is log10(ns) in these units.
constexpr qint64 kLogarithmicUnit = 4194304;
constexpr double kNanosecondsPerSecond = 1e9;

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

const Vtl15CmgrCurveLimits& programCurves()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->curves().curveLimits();
}

// The program options from the main window on their data analysis page; null when they did not
// open.
Vtl15CdfImport* openDataAnalysisOptions()
{
    ui()->mainWindow()->action(QStringLiteral("actionConfiguration"))->trigger();
    Vtl15CwsConfig* screen = nullptr;
    if (!QTest::qWaitFor(
            [&screen] {
                screen = qobject_cast<Vtl15CwsConfig*>(ui()->existingScreen(ScreenType_Config));
                return screen && screen->isVisible();
            },
            VtlTest::kWaitTimeoutMs))
        return nullptr;
    screen->configuration()->findChild<QAction*>(QStringLiteral("actionTB5"))->trigger();
    Vtl15CdfImport* page = screen->configuration()->importPage();
    return QTest::qWaitFor([page] { return page->hasChildObjects() && page->isVisible(); },
                           VtlTest::kWaitTimeoutMs)
        ? page
        : nullptr;
}

// Clicks the tree's entry of a curve page; true when the page is shown and laid out.
bool showCurvePage(Vtl15CdfImport* options, int row, Vtl15CwgCurveEditor* page)
{
    auto* tree = options->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    QTreeWidgetItem* item = tree->topLevelItem(row);
    tree->scrollToItem(item);
    if (!QTest::qWaitFor(
            [tree, item] {
                const QRect rect = tree->visualItemRect(item);
                return rect.isValid() && tree->viewport()->rect().contains(rect.center());
            },
            VtlTest::kWaitTimeoutMs))
        return false;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    return QTest::qWaitFor(
        [options, row, page] {
            return options->currentStackPage() == row && page->isVisible()
                && page->view()->plotHeight() > 0;
        },
        VtlTest::kWaitTimeoutMs);
}

// Picks the point of the page's upper curve with the mouse and types its new voltage in the bar;
// the voltage the curve then holds.
double moveUpperPoint(Vtl15CwgCurveEditor* page, const Vtl15ImgrCurve& upper, int index,
                      double voltage)
{
    Vtl15CwgCurveEditorView* view = page->view();
    const Vtl15CmgrCurvePoint& point = upper.pointAt(index);
    const QMargins& margins = view->margins();
    QTest::mouseClick(
        view, Qt::LeftButton, {},
        QPoint(qRound(margins.left() + double(point.x()) * view->plotWidth()),
               qRound(margins.top() + (1.0 - double(point.y())) * view->plotHeight())));
    QDoubleSpinBox* box = page->bar()->voltageSpinBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(voltage));
    QTest::keyClick(box, Qt::Key_Return);
    const Vtl15CmgrDoubleRange& range = view->verticalRange();
    return range.from() + double(upper.pointAt(index).y()) * (range.to() - range.from());
}

bool saveOptions()
{
    auto* save = ui()->configScreen()->configuration()->findChild<QToolButton*>(
        QStringLiteral("toolButton_save"));
    if (!save)
        return false;
    save->click();
    return QTest::qWaitFor([] { return !ui()->isScreenOpen(ScreenType_Config); },
                           VtlTest::kWaitTimeoutMs);
}

QList<Vtl15CwiPlot*> plotWindows()
{
    return ui()->mainWindow()->findChildren<Vtl15CwiPlot*>();
}

// The (duration in s, value in %) points of a series.
QVector<QPair<double, double>> plottedEvents(Vtl15CmstPeriodValuePlotModel& series)
{
    QVector<QPair<double, double>> points;
    const QPair<qint64, qint64> range = series.horizontalRange();
    for (const Vtl15SmgrDot& dot : series.data(range.first, range.second, 0)) {
        const double seconds =
            std::pow(10.0, double(dot.x) / double(kLogarithmicUnit)) / kNanosecondsPerSecond;
        points.append(qMakePair(seconds, dot.y));
    }
    return points;
}

} // namespace

class TstUserJobAnsiCbema : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobAnsiCbema(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    // The events page's ANSI/CBEMA action triggered; its graph, or null when no plot window
    // came.
    static Vtl15CegrGraphAnalysisAnsiCbema* openAnsiCbemaPlot(Vtl15CwvEventsPreview* preview)
    {
        QAction* action = preview->toolbox()->ansiCbemaAction();
        if (!QTest::qWaitFor([action] { return action->isEnabled(); }, VtlTest::kWaitTimeoutMs)) {
            qWarning("no ANSI/CBEMA plot offered");
            return nullptr;
        }
        const QList<Vtl15CwiPlot*> earlier = plotWindows();
        action->trigger();
        Vtl15CwiPlot* window = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (Vtl15CwiPlot* shown : plotWindows()) {
                    if (!earlier.contains(shown) && shown->isVisible())
                        window = shown;
                }
                return window != nullptr;
            },
            kJobTimeoutMs);
        if (!window)
            return nullptr;
        if (window->name() != QStringLiteral("ANSI/CBEMA")
            || !qobject_cast<Vtl15CwgpCompositePlotMarkers*>(window->centralWidget())) {
            qWarning() << "not the ANSI/CBEMA plot:" << window->name();
            return nullptr;
        }
        return qobject_cast<Vtl15CegrGraphAnalysisAnsiCbema*>(window->scene().data());
    }

private slots:
    void initTestCase()
    {
        VtlTest::RunCommandStart start;
        start.overrides = QStringList{QStringLiteral("--recording-days"), QStringLiteral("1")};
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
    }

    void cleanupTestCase()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    void eventsAgainstTheEditedCurves()
    {
        // Both curves edited in the options and saved.
        Vtl15CdfImport* options = openDataAnalysisOptions();
        QVERIFY(options);
        Vtl15CmgrCurveLimits* edited = &options->editedCurves().curveLimits();
        QVERIFY(showCurvePage(options, kAnsiRow, options->ansiPage()));
        QVERIFY(qAbs(moveUpperPoint(options->ansiPage(), edited->ansi().upperCurve(), kAnsiPoint,
                                    kAnsiVoltage)
                     - kAnsiVoltage)
                < kVoltageTolerance);
        QVERIFY(showCurvePage(options, kCbemaRow, options->cbemaPage()));
        QVERIFY(qAbs(moveUpperPoint(options->cbemaPage(), edited->cbema().upperCurve(), kCbemaPoint,
                                    kCbemaVoltage)
                     - kCbemaVoltage)
                < kVoltageTolerance);
        QVERIFY(saveOptions());
        const Vtl15CmgrCurvePoint ansiEdited =
            programCurves().ansi().upperCurve().pointAt(kAnsiPoint);
        const Vtl15CmgrCurvePoint cbemaEdited =
            programCurves().cbema().upperCurve().pointAt(kCbemaPoint);

        // The recorded day read and imported; the events page lists its events.
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(VtlTest::readPointIntoAnalysis(m_program.home() + QStringLiteral("/site.oqtR35"),
                                               kJobTimeoutMs));
        QAbstractButton* events =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Events"));
        QVERIFY(events);
        QTest::mouseClick(events, Qt::LeftButton);
        auto* preview = ui()->mainWindow()->findChild<Vtl15CwvEventsPreview*>();
        QVERIFY(preview);
        QTRY_VERIFY_WITH_TIMEOUT(preview->isVisible(), VtlTest::kWaitTimeoutMs);

        // The plot: the day's dip (50 % for 0.1 s), swell (115 % for 0.06 s) and interruption
        // (0 % for 1 s) over the saved curves, the ANSI set first.
        Vtl15CegrGraphAnalysisAnsiCbema* graph = openAnsiCbemaPlot(preview);
        QVERIFY(graph);
        VtlTest::screenshot(QStringLiteral("ansi-cbema-plot"));
        QCOMPARE(graph->drawMode(), int(Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeAnsi));
        // Each event once: as the grouped polyphase event that the analyzer recorded it as.
        struct Plotted
        {
            Vtl15CmgValueType key;
            double seconds;
            double percent;
        };
        const QVector<Plotted> expected{{Vtl15CmgValueType(0, 254, 9), 0.1, 50.0},
                                        {Vtl15CmgValueType(0, 254, 10), 0.06, 115.0},
                                        {Vtl15CmgValueType(0, 254, 11), 1.0, 0.0}};
        QCOMPARE(graph->series().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const QSharedPointer<Vtl15CmstPeriodValuePlotModel>& series = graph->series().at(i);
            const Vtl15CmgValueType key = series->valueType().valueType();
            QCOMPARE(int(key.measureType()), int(expected.at(i).key.measureType()));
            QCOMPARE(int(key.channel()), int(expected.at(i).key.channel()));
            QCOMPARE(int(key.value()), int(expected.at(i).key.value()));
            const QVector<QPair<double, double>> points = plottedEvents(*series);
            QCOMPARE(points.size(), 1);
            QVERIFY2(qAbs(points.first().first - expected.at(i).seconds) < kDurationTolerance
                         && qAbs(points.first().second - expected.at(i).percent)
                             < kPercentTolerance,
                     qPrintable(QStringLiteral("series %1: %2 s at %3 %")
                                    .arg(i)
                                    .arg(points.first().first)
                                    .arg(points.first().second)));
        }
        const Vtl15CmgrCurveLimits* shown = graph->curveLimits();
        QVERIFY(shown);
        QCOMPARE(shown->ansi().upperCurve().pointAt(kAnsiPoint), ansiEdited);
        QCOMPARE(shown->cbema().upperCurve().pointAt(kCbemaPoint), cbemaEdited);
        const QPointer<Vtl15CegrGraphAnalysisAnsiCbema> first(graph);

        // The plot area's context menu offers the curve type: the user switches to CBEMA.
        Vtl15CwgpCompositePlotMarkers* plot = nullptr;
        for (Vtl15CwiPlot* window : plotWindows()) {
            if (window->scene().data() == graph)
                plot = qobject_cast<Vtl15CwgpCompositePlotMarkers*>(window->centralWidget());
        }
        QVERIFY(plot);
        QAction* curveType = plot->curveTypeAction();
        QVERIFY(curveType && curveType->isVisible());
        auto* plotArea = qobject_cast<QWidget*>(curveType->parent());
        QVERIFY(plotArea && plotArea->actions().contains(curveType));
        QVERIFY(plot->ansiAction()->isChecked());
        plot->cbemaAction()->trigger();
        QCOMPARE(graph->drawMode(), int(Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeCbema));
        QVERIFY(plot->cbemaAction()->isChecked());
        QVERIFY(!plot->ansiAction()->isChecked());

        // A later CBEMA edit: the open plot keeps its curves, a new plot has the edit.
        options = openDataAnalysisOptions();
        QVERIFY(options);
        edited = &options->editedCurves().curveLimits();
        QVERIFY(showCurvePage(options, kCbemaRow, options->cbemaPage()));
        QVERIFY(qAbs(moveUpperPoint(options->cbemaPage(), edited->cbema().upperCurve(), kCbemaPoint,
                                    kCbemaVoltageLater)
                     - kCbemaVoltageLater)
                < kVoltageTolerance);
        QVERIFY(saveOptions());
        QVERIFY(first);
        QCOMPARE(first->curveLimits()->cbema().upperCurve().pointAt(kCbemaPoint), cbemaEdited);
        auto* newWindow =
            preview->toolbox()->findChild<QCheckBox*>(QStringLiteral("checkBox_newWindow"));
        QVERIFY(newWindow);
        if (!newWindow->isChecked())
            newWindow->click();
        Vtl15CegrGraphAnalysisAnsiCbema* later = openAnsiCbemaPlot(preview);
        QVERIFY(later);
        QCOMPARE(later->curveLimits()->cbema().upperCurve().pointAt(kCbemaPoint),
                 programCurves().cbema().upperCurve().pointAt(kCbemaPoint));
        QVERIFY(later->curveLimits()->cbema().upperCurve().pointAt(kCbemaPoint) != cbemaEdited);
        QCOMPARE(later->curveLimits()->ansi().upperCurve().pointAt(kAnsiPoint), ansiEdited);
        QVERIFY(first);
        QCOMPARE(first->curveLimits()->cbema().upperCurve().pointAt(kCbemaPoint), cbemaEdited);
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobAnsiCbema)
#include "tst_userjobansicbema.moc"
