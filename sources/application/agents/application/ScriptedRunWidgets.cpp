/*
 * Finds the analysis widgets for the scripted runs by walking down from the controller's analysis
 * screen to the window, then to the selector, range or preview inside it. Nothing is cached, so a
 * widget that was replaced between two steps is found anew. A missing link gives null, which
 * passes down the chain, and the two acting methods then do nothing.
 */
#include "ScriptedRunWidgets.h"

#include "Vtl15CagUserInterface.h"
#include "Vtl15CwgHistoryRange.h"
#include "Vtl15CwgHistorySelector.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwvAnalysis.h"
#include "Vtl15CwvMeasurementsPreview.h"

#include <QtWidgets/QAbstractButton>

namespace Vtl15 {
namespace SemiFunctionalTestingSpace {

namespace {

// The history selector's button of the measurements preview.
const char* const kMeasurementsButton = "toolButton_Measurements";

// The first child of the parent of that class; null without a parent.
template <typename Child>
Child* childOf(const QWidget* parent)
{
    // The search goes through all levels below the parent and also gives null when no child has
    // that class.
    return parent ? parent->findChild<Child*>() : nullptr;
}

} // namespace

Vtl15CwsAnalysis* ScriptedRunWidgets::analysisScreen()
{
    Vtl15CagUserInterface* controller = Vtl15CagUserInterface::instance();
    return controller ? controller->analysisScreen() : nullptr;
}

Vtl15CwvAnalysis* ScriptedRunWidgets::analysisWindow()
{
    return childOf<Vtl15CwvAnalysis>(analysisScreen());
}

Vtl15CwgHistorySelector* ScriptedRunWidgets::historySelector()
{
    return childOf<Vtl15CwgHistorySelector>(analysisWindow());
}

Vtl15CwgHistoryRange* ScriptedRunWidgets::historyRange()
{
    return childOf<Vtl15CwgHistoryRange>(analysisWindow());
}

Vtl15CwvMeasurementsPreview* ScriptedRunWidgets::measurementsPreview()
{
    return childOf<Vtl15CwvMeasurementsPreview>(analysisWindow());
}

Vtl15CwgMeasurementsTableView* ScriptedRunWidgets::measurementsTable()
{
    // Searched for below the preview, not the whole window, so a table elsewhere in the window
    // cannot be taken for it.
    return childOf<Vtl15CwgMeasurementsTableView>(measurementsPreview());
}

QAbstractButton* ScriptedRunWidgets::previewButton(const QString& objectName)
{
    Vtl15CwvMeasurementsPreview* preview = measurementsPreview();
    return preview ? preview->findChild<QAbstractButton*>(objectName) : nullptr;
}

QAbstractButton* ScriptedRunWidgets::selectorButton(const QString& objectName)
{
    Vtl15CwgHistorySelector* selector = historySelector();
    return selector ? selector->findChild<QAbstractButton*>(objectName) : nullptr;
}

void ScriptedRunWidgets::checkMeasurementsButton()
{
    // Setting the check state emits no clicked signal, unlike a click. The runs therefore call
    // applySelectorChoice afterwards, as a step of its own.
    if (QAbstractButton* button = selectorButton(QLatin1String(kMeasurementsButton)))
        button->setChecked(true);
}

void ScriptedRunWidgets::applySelectorChoice()
{
    // The slot is called by its name at run time. Renaming it in the selector would still compile,
    // but this call would then fail with no more than a warning in the log.
    if (Vtl15CwgHistorySelector* selector = historySelector())
        QMetaObject::invokeMethod(selector, "slotAnyToggled");
}

} // namespace SemiFunctionalTestingSpace
} // namespace Vtl15
