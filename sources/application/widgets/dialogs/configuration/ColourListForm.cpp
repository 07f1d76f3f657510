#include "ColourListForm.h"

#include "Vtl15CwgColorSelector.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

namespace Vtl15 {

QTableWidget* buildColourListForm(QWidget* page, int rows, const ColourListSizes& sizes,
                                  QGridLayout** outer)
{
    auto* grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("groupBox_1"));
    auto* inner = new QGridLayout(group);
    inner->setObjectName(QStringLiteral("gridLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    auto* table = new QTableWidget(rows, 1, group);
    table->setObjectName(QStringLiteral("tableColor"));
    table->setMinimumSize(40, 18);
    table->setVerticalScrollBarPolicy(sizes.verticalScrollBar);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->horizontalHeader()->setCascadingSectionResizes(false);
    table->horizontalHeader()->setMinimumSectionSize(sizes.minimumColumnPx);
    table->horizontalHeader()->setDefaultSectionSize(sizes.columnWidthPx);
    table->verticalHeader()->setMinimumSectionSize(sizes.minimumRowPx);
    table->verticalHeader()->setDefaultSectionSize(sizes.rowHeightPx);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem);
    for (int row = 0; row < rows; ++row) {
        table->setVerticalHeaderItem(row, new QTableWidgetItem);
        table->setCellWidget(row, 0, new Vtl15CwgColorSelector(table));
    }
    if (rows > 0)
        table->verticalHeaderItem(0)->setSizeHint(QSize(sizes.headerWidthPx, 0));
    inner->addWidget(table, 0, 0);
    grid->addWidget(group, 0, 0);
    if (outer)
        *outer = grid;
    return table;
}

} // namespace Vtl15
