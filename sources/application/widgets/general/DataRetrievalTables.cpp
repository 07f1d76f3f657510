/*
 * Sets the header and row options of a table view in one go; it keeps no state, and the view must
 * not be null.
 */
#include "DataRetrievalTables.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

namespace Vtl15 {

void setupDataRetrievalTableLook(QTableView* view)
{
    view->setAlternatingRowColors(true);
    QHeaderView* vertical = view->verticalHeader();
    // Fixed sections cannot be dragged by the user, but code can still resize them.
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setStretchLastSection(false);
    vertical->setContextMenuPolicy(Qt::NoContextMenu);
    QHeaderView* horizontal = view->horizontalHeader();
    horizontal->setHighlightSections(false);
    horizontal->setContextMenuPolicy(Qt::NoContextMenu);
    horizontal->setSectionsClickable(false);
    // The view sizes the columns itself, to the cells in view.
    horizontal->setSectionResizeMode(QHeaderView::Fixed);
}

} // namespace Vtl15
