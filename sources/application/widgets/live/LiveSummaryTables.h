#pragma once

class QSplitter;
class QTableView;

namespace Vtl15 {

// Keeps the summary table of a live spectrum tab (THD and K, TID) whole beside its spectrum
// table: its columns take the width of their texts, never less than the form's default, and the
// splitter's pane that holds it stays at least as wide as its row header and columns, so that no
// value is cut or scrolled away when the splitter shares out a narrow tab. The pane is the
// splitter's first widget. GUI thread; the connections live as long as the table.
void keepSummaryTableWhole(QTableView* table, QSplitter* splitter);

} // namespace Vtl15
