/*
 * Measures how far a tree's open entries reach to the right, and copies entry texts into tooltips.
 * The measuring walks column 0 recursively from the view's root index and asks the delegate for
 * each entry's width.
 */
#include "TreeWidth.h"

#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

namespace Vtl15 {

namespace {

int widestUnder(const QTreeView& tree, const QModelIndex& parent)
{
    const QAbstractItemModel* model = tree.model();
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.font = tree.font();
    option.fontMetrics = tree.fontMetrics();
    option.decorationSize = tree.iconSize();
    int widest = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // Skipping a hidden row skips everything below it too.
        if (tree.isRowHidden(row, parent))
            continue;
        const QRect place = tree.visualRect(index);
        option.rect = place;
        // visualRect is relative to the scrolled viewport. An entry indented by 20 in a tree
        // scrolled by 30 reports -10, and adding the scroll position gives 20 again.
        const int left = place.left() + tree.horizontalScrollBar()->value();
        widest = qMax(widest, left + tree.itemDelegate(index)->sizeHint(option, index).width());
        if (tree.isExpanded(index))
            widest = qMax(widest, widestUnder(tree, index));
    }
    return widest;
}

} // namespace

int widestShownEntry(const QTreeView& tree)
{
    return tree.model() ? widestUnder(tree, tree.rootIndex()) : 0;
}

void tipEveryEntry(QTreeWidget* tree)
{
    if (!tree)
        return;
    // The iterator also visits entries under closed ones, so they have their tooltips before they
    // are opened.
    for (QTreeWidgetItemIterator entry(tree); *entry; ++entry) {
        for (int column = 0; column < (*entry)->columnCount(); ++column)
            (*entry)->setToolTip(column, (*entry)->text(column));
    }
}

} // namespace Vtl15
