#include "Vtl15CwgDataRetrievalScreenTableModel.h"

#include "DataRetrievalTables.h"
#include "Vtl15CmstDataRetrievalScreenQTableModel.h"
#include "Vtl15CwgDataRetrievalScreenTableView.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

Vtl15CwgDataRetrievalScreenTableModel::Vtl15CwgDataRetrievalScreenTableModel(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_tableView = new Vtl15CwgDataRetrievalScreenTableView(this);
    setupDataRetrievalTableFrame(this, m_tableView,
                                 QStringLiteral("Vtl15CwgDataRetrievalScreenTableModel"));
    retranslate();
}

Vtl15CwgDataRetrievalScreenTableModel::~Vtl15CwgDataRetrievalScreenTableModel()
{
    // The table lets the model go before the last holder may delete it.
    m_tableView->setModel(nullptr);
}

void Vtl15CwgDataRetrievalScreenTableModel::setModel(
    const QSharedPointer<Vtl15CmstDataRetrievalScreenQTableModel>& model)
{
    const QSharedPointer<Vtl15CmstDataRetrievalScreenQTableModel> previous = m_model;
    m_tableView->setModel(nullptr);
    m_model = model;
    m_tableView->setModel(m_model.data());
}

void Vtl15CwgDataRetrievalScreenTableModel::retranslate()
{
    setWindowTitle(
        QCoreApplication::translate("Vtl15CwgDataRetrievalScreenTableModel", "Selected events"));
}

} // namespace Vtl15
