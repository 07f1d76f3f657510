/*
 * Finds the table, its helpers and the menu actions of a measurements page through the page's
 * form, so that tests name an entry instead of repeating its position. The named action functions
 * go through plotMenuEntry or reportMenuEntry with a fixed index. Nothing is created or kept here:
 * each call looks the object up anew, and the result can be null.
 */
#pragma once

#include "Vtl15CmaMeasurementsItemSelectionModel.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwmMeasurmentsPreviewContextMenu.h"
#include "Vtl15CwvMeasurementsPreview.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

namespace VtlTest {

// The measurements page as its user reaches it: the table of its form with the table's selection
// and context menu, and the entries of its plot and report tool buttons' menus in their order.

inline Vtl15::Vtl15CmstAggregateQTableModel*
tableModel(const Vtl15::Vtl15CwvMeasurementsPreview& page)
{
    // Null when the view has no model or one of another class, so check the result before use.
    return qobject_cast<Vtl15::Vtl15CmstAggregateQTableModel*>(
        page.form().m_measurementsTableView->model());
}

inline Vtl15::Vtl15CmaMeasurementsItemSelectionModel*
tableSelection(const Vtl15::Vtl15CwvMeasurementsPreview& page)
{
    return qobject_cast<Vtl15::Vtl15CmaMeasurementsItemSelectionModel*>(
        page.form().m_measurementsTableView->selectionModel());
}

inline Vtl15::Vtl15CwmMeasurmentsPreviewContextMenu*
tableContextMenu(const Vtl15::Vtl15CwvMeasurementsPreview& page)
{
    // The empty name matches a menu of any name, and the search stops at the table's own children,
    // so a menu nested deeper is not found.
    return page.form()
        .m_measurementsTableView->findChild<Vtl15::Vtl15CwmMeasurmentsPreviewContextMenu*>(
            QString(), Qt::FindDirectChildrenOnly);
}

inline QAction* plotMenuEntry(const Vtl15::Vtl15CwvMeasurementsPreview& page, int entry)
{
    // QList::value gives null for an index outside the list, where at() would assert.
    return page.form().toolButton_Plot->actions().value(entry);
}

inline QAction* reportMenuEntry(const Vtl15::Vtl15CwvMeasurementsPreview& page, int entry)
{
    return page.form().toolButton_Report->actions().value(entry);
}

inline QAction* timePlotAction(const Vtl15::Vtl15CwvMeasurementsPreview& page)
{
    // The index is the position in the button's action list, so inserting or reordering actions
    // there shifts what this and the functions below return.
    return plotMenuEntry(page, 0);
}

inline QAction* harmonicsAction(const Vtl15::Vtl15CwvMeasurementsPreview& page)
{
    return plotMenuEntry(page, 1);
}

inline QAction* interharmonicsAction(const Vtl15::Vtl15CwvMeasurementsPreview& page)
{
    return plotMenuEntry(page, 2);
}

inline QAction* standardReportAction(const Vtl15::Vtl15CwvMeasurementsPreview& page)
{
    return reportMenuEntry(page, 0);
}

inline QAction* csvReportAction(const Vtl15::Vtl15CwvMeasurementsPreview& page)
{
    return reportMenuEntry(page, 1);
}

inline QAction* userReportAction(const Vtl15::Vtl15CwvMeasurementsPreview& page)
{
    return reportMenuEntry(page, 2);
}

inline QAction* energyCostAction(const Vtl15::Vtl15CwvMeasurementsPreview& page)
{
    return reportMenuEntry(page, 3);
}

inline QAction* summaryAction(const Vtl15::Vtl15CwvMeasurementsPreview& page)
{
    return reportMenuEntry(page, 4);
}

} // namespace VtlTest
