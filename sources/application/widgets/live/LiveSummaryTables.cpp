/*
 * Keeps a splitter pane wide enough for the table inside it by recomputing the pane's minimum
 * width whenever the table's headers change.
 */
#include "LiveSummaryTables.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>

namespace Vtl15 {

namespace {

void fitPane(QTableView* table, QSplitter* splitter)
{
    QWidget* pane = splitter->widget(0);
    if (!pane || !table->model())
        return;
    // Adds up what the table needs: a frame of 1, a row header of 30 and three columns of 60 give
    // 2 + 30 + 180 = 212, before scroll bar and layout margins.
    int width = 2 * table->frameWidth();
    // isHidden tells only of an explicit hide, so the header counts even before the window is
    // shown.
    if (!table->verticalHeader()->isHidden())
        width += table->verticalHeader()->sizeHint().width();
    const QHeaderView* columns = table->horizontalHeader();
    for (int column = 0; column < columns->count(); ++column) {
        if (!columns->isSectionHidden(column))
            width += columns->sectionSize(column);
    }
    if (table->verticalScrollBar()->isVisible())
        width += table->verticalScrollBar()->width();
    if (const QLayout* layout = pane->layout()) {
        const QMargins margins = layout->contentsMargins();
        width += margins.left() + margins.right();
    }
    pane->setMinimumWidth(width);
}

} // namespace

void keepSummaryTableWhole(QTableView* table, QSplitter* splitter)
{
    if (!table || !splitter || splitter->count() == 0)
        return;
    QHeaderView* columns = table->horizontalHeader();
    columns->setMinimumSectionSize(columns->defaultSectionSize());
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A collapsible pane could still be dragged shut despite its minimum width.
    splitter->setCollapsible(0, false);
    const auto fit = [table, splitter] { fitPane(table, splitter); };
    // The table is the context object, so its end drops the connections; the splitter is captured
    // as a plain pointer and has to outlive them.
    QObject::connect(columns, &QHeaderView::sectionResized, table, fit);
    QObject::connect(columns, &QHeaderView::sectionCountChanged, table, fit);
    QObject::connect(table->verticalHeader(), &QHeaderView::geometriesChanged, table, fit);
    // The signals report later changes only, so the present state is fitted once here.
    fit();
}

} // namespace Vtl15
