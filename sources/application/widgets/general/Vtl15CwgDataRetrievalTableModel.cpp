/*
 * Holds a shared recordings model for the table that displays it by plain pointer, and passes the
 * table's selection signal on as its own.
 */
#include "Vtl15CwgDataRetrievalTableModel.h"

#include "Vtl15CmstDataRetrievalQTableModel.h"
#include "Vtl15CwgDataRetrievalTableView.h"

namespace Vtl15 {

Vtl15CwgDataRetrievalTableModel::Vtl15CwgDataRetrievalTableModel(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.tableView, &Vtl15CwgDataRetrievalTableView::signalSelectionNameChanged, this,
            &Vtl15CwgDataRetrievalTableModel::signalSelectionNameChanged);
}

Vtl15CwgDataRetrievalTableModel::~Vtl15CwgDataRetrievalTableModel()
{
    // The table lets the model go before the last holder may delete it.
    m_ui.tableView->setModel(nullptr);
}

void Vtl15CwgDataRetrievalTableModel::setModel(
    const QSharedPointer<Vtl15CmstDataRetrievalQTableModel>& model)
{
    // Keeps the old model alive until this method returns, when the table already shows the new
    // one.
    const QSharedPointer<Vtl15CmstDataRetrievalQTableModel> previous = m_model;
    // Detaching first makes the table drop its selection model for the old recordings before the
    // new model arrives.
    m_ui.tableView->setModel(nullptr);
    m_model = model;
    m_ui.tableView->setModel(m_model.data());
}

void Vtl15CwgDataRetrievalTableModel::retranslate()
{
    if (m_ui.tableView)
        m_ui.retranslateUi(this);
}

} // namespace Vtl15
