#include "Vtl15CwgDataRetrievalTableModel.h"

#include "DataRetrievalTables.h"
#include "Vtl15CmstDataRetrievalQTableModel.h"
#include "Vtl15CwgDataRetrievalTableView.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

Vtl15CwgDataRetrievalTableModel::Vtl15CwgDataRetrievalTableModel(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_tableView = new Vtl15CwgDataRetrievalTableView(this);
    setupDataRetrievalTableFrame(this, m_tableView,
                                 QStringLiteral("Vtl15CwgDataRetrievalTableModel"));
    retranslate();
    connect(m_tableView, &Vtl15CwgDataRetrievalTableView::signalSelectionNameChanged, this,
            &Vtl15CwgDataRetrievalTableModel::signalSelectionNameChanged);
}

Vtl15CwgDataRetrievalTableModel::~Vtl15CwgDataRetrievalTableModel()
{
    // The table lets the model go before the last holder may delete it.
    m_tableView->setModel(nullptr);
}

void Vtl15CwgDataRetrievalTableModel::setModel(
    const QSharedPointer<Vtl15CmstDataRetrievalQTableModel>& model)
{
    const QSharedPointer<Vtl15CmstDataRetrievalQTableModel> previous = m_model;
    m_tableView->setModel(nullptr);
    m_model = model;
    m_tableView->setModel(m_model.data());
}

void Vtl15CwgDataRetrievalTableModel::retranslate()
{
    setWindowTitle(
        QCoreApplication::translate("Vtl15CwgDataRetrievalTableModel", "Selected events"));
}

} // namespace Vtl15
