#pragma once

class QTableView;

namespace Vtl15 {

// The look of a data retrieval table: alternating row colours, rows of fixed height, headers
// without context menus or clickable sections, columns of a fixed width that the view itself
// fits to the cells in view (the last one stays stretched). GUI thread.
void setupDataRetrievalTableLook(QTableView* view);

} // namespace Vtl15
