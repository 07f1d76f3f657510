/*
 * Ties the lifetime of a shared model to the table that shows it: the table works with a plain
 * pointer, while m_model keeps the object alive.
 */
#include "Vtl15CwgDataRetrievalScreenTableModel.h"

#include "Vtl15CmstDataRetrievalScreenQTableModel.h"
#include "Vtl15CwgDataRetrievalScreenTableView.h"

namespace Vtl15 {

Vtl15CwgDataRetrievalScreenTableModel::Vtl15CwgDataRetrievalScreenTableModel(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
}

Vtl15CwgDataRetrievalScreenTableModel::~Vtl15CwgDataRetrievalScreenTableModel()
{
    // The table lets the model go before the last holder may delete it.
    m_ui.tableView->setModel(nullptr);
}

void Vtl15CwgDataRetrievalScreenTableModel::setModel(
    const QSharedPointer<Vtl15CmstDataRetrievalScreenQTableModel>& model)
{
    // This second reference carries the old model past the assignment to m_model, so it can be
    // destroyed only after the new one is shown.
    const QSharedPointer<Vtl15CmstDataRetrievalScreenQTableModel> previous = m_model;
    m_ui.tableView->setModel(nullptr);
    m_model = model;
    m_ui.tableView->setModel(m_model.data());
}

void Vtl15CwgDataRetrievalScreenTableModel::retranslate()
{
    if (m_ui.tableView)
        m_ui.retranslateUi(this);
}

} // namespace Vtl15
