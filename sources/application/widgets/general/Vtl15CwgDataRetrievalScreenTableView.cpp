#include "Vtl15CwgDataRetrievalScreenTableView.h"

#include "Vtl15CmstDataRetrievalScreenQTableModel.h"
#include "Vtl15CwdCheckBoxDelegate.h"

#include <QtWidgets/QHeaderView>

namespace Vtl15 {

Vtl15CwgDataRetrievalScreenTableView::Vtl15CwgDataRetrievalScreenTableView(QWidget* parent)
    : QTableView(parent)
{
    setItemDelegateForColumn(0, new Vtl15CwdCheckBoxDelegate(this));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setStretchLastSection(false);
    verticalHeader()->setContextMenuPolicy(Qt::NoContextMenu);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setContextMenuPolicy(Qt::NoContextMenu);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setAlternatingRowColors(true);
}

Vtl15CwgDataRetrievalScreenTableView::~Vtl15CwgDataRetrievalScreenTableView() = default;

void Vtl15CwgDataRetrievalScreenTableView::setModel(Vtl15CmstDataRetrievalScreenQTableModel* model)
{
    // Clicks reach only the model shown.
    disconnect(this, &QAbstractItemView::clicked, nullptr, nullptr);
    QTableView::setModel(model);
    if (model)
        connect(this, &QAbstractItemView::clicked, model,
                &Vtl15CmstDataRetrievalScreenQTableModel::slotChangeSelected);
}

} // namespace Vtl15
