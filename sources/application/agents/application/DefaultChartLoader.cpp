/*
 * Drives the analysis screen to a plot by posting a chain of steps: announce the run, show the
 * measurements, choose two columns, trigger the plot action. The order matters, since the plot is
 * opened for the columns chosen in the step before. A step whose widget is not found does nothing,
 * and the next ones still run.
 */
#include "DefaultChartLoader.h"

#include "ScriptedRunSteps.h"
#include "ScriptedRunWidgets.h"
#include "Vtl15CwgMeasurementsTableView.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <cstdio>

namespace Vtl15 {
namespace SemiFunctionalTestingSpace {

namespace {

// The header sections pressed in the measurements table, in this order.
constexpr int kPlottedSections[] = {1, 2};

// The object name by which the plot button is looked up.
const char* const kPlotButton = "toolButton_Plot";

// The first action of the tool button's menu (or of the button itself without a menu).
QAction* firstPlotAction(QAbstractButton* button)
{
    // A button that is not a QToolButton yields null, as does an empty action list; the caller
    // then triggers nothing.
    auto* tool = qobject_cast<QToolButton*>(button);
    if (!tool)
        return nullptr;
    const QList<QAction*> actions = tool->menu() ? tool->menu()->actions() : tool->actions();
    return actions.isEmpty() ? nullptr : actions.first();
}

} // namespace

DefaultChartLoader::DefaultChartLoader(QCoreApplication* application)
    : m_application(application)
{
}

void DefaultChartLoader::goToVoltageAndFrequencyPlot()
{
    if (!m_application)
        return;
    // Flushed at once so that a process reading the output sees the line while the program keeps
    // running.
    postStep([] {
        std::fputs("goToVoltageAndFrequencyPlot\n", stdout);
        std::fflush(stdout);
    });
    waitMs(0);
    postStep([] {
        ScriptedRunWidgets::checkMeasurementsButton();
        ScriptedRunWidgets::applySelectorChoice();
    });
    postStep([] {
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        if (!table)
            return;
        // The header's own signal is emitted, so whatever is connected to it reacts as to a mouse
        // press. Sections count from 0: 1 and 2 are the second and third, and section 0 is left
        // alone.
        for (const int section : kPlottedSections)
            emit table->horizontalHeader()->sectionPressed(section);
    });
    postStep([] {
        if (QAction* action = firstPlotAction(ScriptedRunWidgets::previewButton(kPlotButton)))
            action->trigger();
    });
}

} // namespace SemiFunctionalTestingSpace
} // namespace Vtl15
