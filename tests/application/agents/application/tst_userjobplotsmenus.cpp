// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// The Plots menus of the analysis window as the user opens them over the week the run command's
// analyzer records: the registered OQT-R69P simulator connected from the main window, its point
// read and imported, then on the measurements page one or two columns chosen by their headers
// and "Time plot" (also into a new window) or "Harmonics" chosen from the Plots button's menu,
// and on the events page an event chosen and its waveform, value/duration and ANSI/CBEMA plots
// chosen from its Plots menu. Each opens its plot window, shown and listed in the Window menu;
// the time plot's value scale writes each of its ticks differently.
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrVerticalScalePainter.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgEventsPreviewPage.h"
#include "Vtl15CwgEventsPreviewToolbox.h"
#include "Vtl15CwgEventsTableView.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwgpCompositePlotMarkers.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15IwvPlotScreens.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr int kJobTimeoutMs = 150000;

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

// Clicks the header of the column, as the user chooses a column (with Ctrl: one more).
void clickColumn(QTableView* table, int column, Qt::KeyboardModifiers modifiers)
{
    table->scrollTo(table->model()->index(0, column));
    QHeaderView* header = table->horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, centre);
}

void clickRow(QTableView* table, int row)
{
    const QModelIndex index = table->model()->index(row, 1);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

// The plot windows with the scene each shows.
QList<QPair<Vtl15CwiPlot*, Vtl15IegeScene*>> shownPlots()
{
    QList<QPair<Vtl15CwiPlot*, Vtl15IegeScene*>> shown;
    if (Vtl15IwvPlotScreens* screens = Vtl15IwvPlotScreens::installed())
        for (Vtl15CwiPlot* window : screens->plotWindows())
            shown.append(qMakePair(window, window->scene().data()));
    return shown;
}

// The texts of the main window's Window menu.
QStringList windowMenuEntries()
{
    QStringList entries;
    for (QAction* top : ui()->mainWindow()->menuBar()->actions()) {
        if (!top->menu() || top->menu()->objectName() != QLatin1String("menuWindow"))
            continue;
        // The menu is filled as it is about to show.
        emit top->menu()->aboutToShow();
        for (QAction* entry : top->menu()->actions())
            entries << entry->text();
    }
    return entries;
}

// Presses the tool button, as the user opens its menu, and clicks the entry with the text in
// the menu that pops up. False with a warning when the button is disabled or the entry is not
// in its menu, or disabled there.
bool chooseFromMenu(QToolButton* button, const QString& text)
{
    if (!button
        || !QTest::qWaitFor([button] { return button->isEnabled() && button->isVisible(); },
                            VtlTest::kWaitTimeoutMs)) {
        qWarning() << "the menu button is not offered";
        return false;
    }
    bool found = false;
    VtlTest::UserSteps steps(
        {{QStringLiteral("the menu"),
          [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
          [&] {
              auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
              for (QAction* action : menu->actions()) {
                  if (action->text() == text && action->isEnabled()) {
                      found = true;
                      QTest::mouseClick(menu, Qt::LeftButton, {},
                                        menu->actionGeometry(action).center());
                      return;
                  }
              }
              menu->close();
          }}},
        VtlTest::kWaitTimeoutMs);
    QTest::mouseClick(button, Qt::LeftButton);
    if (!steps.wait() || !found) {
        qWarning().noquote() << "no entry" << text << "in the menu" << button->text();
        return false;
    }
    return true;
}

// Waits for a shown plot window with a scene it did not show before; null when none came.
Vtl15CwiPlot* newPlotWindow(const QList<QPair<Vtl15CwiPlot*, Vtl15IegeScene*>>& before)
{
    Vtl15CwiPlot* opened = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (const auto& plot : shownPlots())
                if (plot.second && !before.contains(plot) && plot.first->isVisible())
                    opened = plot.first;
            return opened != nullptr;
        },
        kJobTimeoutMs);
    return opened;
}

} // namespace

class TstUserJobPlotsMenus : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobPlotsMenus(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    // Measurements, as the page first shows them; null when no rows come.
    static Vtl15CwvMeasurementsPreview* showMeasurements()
    {
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        if (!measurements)
            return nullptr;
        QTest::mouseClick(measurements, Qt::LeftButton);
        Vtl15CwgMeasurementsTableView* table = nullptr;
        if (!QTest::qWaitFor(
                [&table] {
                    table = ScriptedRunWidgets::measurementsTable();
                    return ScriptedRunWidgets::measurementsPreview() && table && table->model()
                        && table->model()->rowCount() > 0;
                },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        return ScriptedRunWidgets::measurementsPreview();
    }

    // The first columns of the measure, up to count; fewer when the table has fewer.
    static QList<int> columnsOf(quint8 measure, int count)
    {
        const Vtl15CmstAggregateQTableModel* rows =
            VtlTest::tableModel(*ScriptedRunWidgets::measurementsPreview());
        QList<int> columns;
        for (int column = 1; column < rows->columnCount() && columns.size() < count; ++column)
            if (quint8(rows->valueTypeOfColumn(column).first.measureType()) == measure)
                columns << column;
        return columns;
    }

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRunCommandSimulator(m_program);
        QVERIFY(m_simulator);

        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(VtlTest::readPointIntoAnalysis(m_program.home() + QStringLiteral("/week.oqtR69"),
                                               kJobTimeoutMs));
        QCOMPARE(messages.asked(), QList<int>());
    }

    void cleanupTestCase()
    {
        VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    void measurementsPlotsOpenFromTheMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("newWindow");
        // The user closed the plot windows before.
        QTest::addColumn<bool>("closedBefore");
        QTest::newRow("time plot of one column")
            << "Time plot" << int(MTVoltage) << 1 << false << false;
        QTest::newRow("time plot of two columns")
            << "Time plot" << int(MTVoltage) << 2 << false << false;
        QTest::newRow("time plot in a new window")
            << "Time plot" << int(MTVoltage) << 1 << true << false;
        QTest::newRow("harmonics") << "Harmonics" << int(MTVoltageHarmonics) << 1 << false << false;
        QTest::newRow("time plot after the plots were closed")
            << "Time plot" << int(MTVoltage) << 1 << false << true;
    }

    void measurementsPlotsOpenFromTheMenu()
    {
        QFETCH(QString, entry);
        QFETCH(int, measure);
        QFETCH(int, columns);
        QFETCH(bool, newWindow);
        QFETCH(bool, closedBefore);
        VtlTest::MessageAnswers messages;
        Vtl15CwvMeasurementsPreview* preview = showMeasurements();
        QVERIFY(preview);
        const QList<int> chosen = columnsOf(quint8(measure), columns);
        QCOMPARE(chosen.size(), columns);
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        QVERIFY(table->isVisible() && table->horizontalHeader()->isVisible());
        for (int i = 0; i < chosen.size(); ++i)
            clickColumn(table, chosen.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        auto* inNewWindow = preview->findChild<QCheckBox*>(QStringLiteral("checkBox_newWindow"));
        QVERIFY(inNewWindow);
        if (inNewWindow->isChecked() != newWindow)
            inNewWindow->click();

        if (closedBefore) {
            QList<QPointer<QMdiSubWindow>> frames;
            for (const auto& plot : shownPlots())
                for (QWidget* up = plot.first; up; up = up->parentWidget())
                    if (auto* frame = qobject_cast<QMdiSubWindow*>(up))
                        frames << frame;
            QVERIFY(!frames.isEmpty());
            for (const QPointer<QMdiSubWindow>& frame : frames)
                if (frame)
                    frame->close();
            QTRY_VERIFY([] {
                const auto plots = shownPlots();
                return std::none_of(plots.cbegin(), plots.cend(),
                                    [](const auto& plot) { return plot.first->isVisible(); });
            }());
        }
        const auto before = shownPlots();
        QVERIFY(chooseFromMenu(qobject_cast<QToolButton*>(ScriptedRunWidgets::previewButton(
                                   QStringLiteral("toolButton_Plot"))),
                               entry));
        Vtl15CwiPlot* window = newPlotWindow(before);
        QVERIFY2(window, qPrintable(entry));
        if (newWindow)
            QCOMPARE(shownPlots().size(), before.size() + 1);
        auto* plot = qobject_cast<Vtl15CwgpCompositePlotMarkers*>(window->centralWidget());
        QVERIFY(plot && plot->graph());
        QTRY_VERIFY_WITH_TIMEOUT(plot->viewport()->plotArea().width() > 100,
                                 VtlTest::kWaitTimeoutMs);
        QVERIFY2(windowMenuEntries().join(QLatin1Char('|')).contains(window->windowTitle()),
                 qPrintable(windowMenuEntries().join(QLatin1Char('|'))));
        VtlTest::screenshot(QStringLiteral("plots-menu-%1")
                                .arg(QString::fromLatin1(QTest::currentDataTag()))
                                .replace(QLatin1Char(' '), QLatin1Char('-')));
        if (entry == QLatin1String("Time plot")) {
            // The value scale, drawn once, writes each tick differently.
            plot->grab();
            const Vtl15CegrVerticalScalePainter& scale = plot->graph()->verticalScalePainter(0);
            QVERIFY(scale.tickCount() >= 2);
            QStringList labels;
            for (const double tick : scale.ticks())
                labels << scale.labelText(tick);
            QVERIFY2(QSet<QString>(labels.begin(), labels.end()).size() == labels.size(),
                     qPrintable(labels.join(QLatin1Char(' '))));
        }
        QCOMPARE(messages.asked(), QList<int>());
    }

    void eventsPlotsOpenFromTheMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("waveform") << "Waveform";
        QTest::newRow("value/duration") << "Value/duration";
        QTest::newRow("ANSI/CBEMA") << "ANSI/CBEMA";
    }

    void eventsPlotsOpenFromTheMenu()
    {
        QFETCH(QString, entry);
        VtlTest::MessageAnswers messages;
        QAbstractButton* events =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Events"));
        QVERIFY(events);
        QTest::mouseClick(events, Qt::LeftButton);
        Vtl15CwvEventsPreview* preview = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((preview = ui()->mainWindow()->findChild<Vtl15CwvEventsPreview*>())
                                     && preview->isVisible() && preview->isReady(),
                                 VtlTest::kWaitTimeoutMs);
        Vtl15CwgEventsPreviewToolbox* toolbox = preview->toolbox();
        Vtl15CwgEventsTableView* table = preview->currentPage()->tableView();
        QVERIFY(table->model()->rowCount() > 0);
        // The first event that offers the plot.
        QAction* wanted = entry == QLatin1String("Waveform") ? toolbox->waveformAction()
            : entry == QLatin1String("ANSI/CBEMA")           ? toolbox->ansiCbemaAction()
                                                             : toolbox->valueDurationAction();
        int row = 0;
        for (; row < table->model()->rowCount(); ++row) {
            clickRow(table, row);
            if (wanted->isEnabled())
                break;
        }
        QVERIFY2(row < table->model()->rowCount(), qPrintable(entry));
        const auto before = shownPlots();
        QToolButton* plots = nullptr;
        for (QToolButton* button : toolbox->findChildren<QToolButton*>())
            if (button->actions().contains(wanted))
                plots = button;
        QVERIFY(chooseFromMenu(plots, wanted->text()));
        Vtl15CwiPlot* window = newPlotWindow(before);
        QVERIFY2(window, qPrintable(entry));
        QVERIFY2(windowMenuEntries().join(QLatin1Char('|')).contains(window->windowTitle()),
                 qPrintable(windowMenuEntries().join(QLatin1Char('|'))));
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobPlotsMenus)
#include "tst_userjobplotsmenus.moc"
