#pragma once

#include <QtCore/QString>

class QTableView;
class QWidget;

namespace Vtl15 {

// The frame the data retrieval tables share: the widget named objectName unless it has a name,
// enabled at its size without a style sheet, the view (named "tableView") alone in a grid
// without spacing or margins, whole rows selected one at a time. GUI thread.
void setupDataRetrievalTableFrame(QWidget* frame, QTableView* view, const QString& objectName);

// The look of a data retrieval table: alternating row colours, rows of fixed height, headers
// without context menus or clickable sections, columns of a fixed width that the view itself
// fits to the cells in view (the last one stays stretched). GUI thread.
void setupDataRetrievalTableLook(QTableView* view);

} // namespace Vtl15
