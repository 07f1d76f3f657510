/*
 * Sets up the screenshots table and routes its clicks to the model shown, moving that one
 * connection whenever the model changes.
 */
#include "Vtl15CwgDataRetrievalScreenTableView.h"

#include "DataRetrievalTables.h"
#include "Vtl15CmstDataRetrievalScreenQTableModel.h"
#include "Vtl15CwdCheckBoxDelegate.h"
#include "Vtl15CwgColumnsWidthProvider.h"

namespace Vtl15 {

Vtl15CwgDataRetrievalScreenTableView::Vtl15CwgDataRetrievalScreenTableView(QWidget* parent)
    : Vtl15CwgSelfSizedColumnsTableView(Vtl15CwgColumnsWidthProvider::kPolicySizeHint, parent)
{
    // Qt takes no ownership of an item delegate, so the view deletes it as its parent.
    setItemDelegateForColumn(0, new Vtl15CwdCheckBoxDelegate(this));
    setupDataRetrievalTableLook(this);
}

Vtl15CwgDataRetrievalScreenTableView::~Vtl15CwgDataRetrievalScreenTableView() = default;

void Vtl15CwgDataRetrievalScreenTableView::setModel(Vtl15CmstDataRetrievalScreenQTableModel* model)
{
    // Clicks reach only the model shown.
    disconnect(this, &QAbstractItemView::clicked, nullptr, nullptr);
    // The disconnect above names no receiver, so it also drops clicked connections made by others.
    // It keeps a model set twice from being connected twice, where one click would toggle a mark
    // back.
    Vtl15CwgSelfSizedColumnsTableView::setModel(model);
    if (model)
        connect(this, &QAbstractItemView::clicked, model,
                &Vtl15CmstDataRetrievalScreenQTableModel::slotChangeSelected);
}

} // namespace Vtl15
