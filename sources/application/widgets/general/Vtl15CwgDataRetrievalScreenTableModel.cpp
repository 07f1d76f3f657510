#include "Vtl15CwgDataRetrievalScreenTableModel.h"

#include "Vtl15CmstDataRetrievalScreenQTableModel.h"
#include "Vtl15CwgDataRetrievalScreenTableView.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QGridLayout>

namespace Vtl15 {

Vtl15CwgDataRetrievalScreenTableModel::Vtl15CwgDataRetrievalScreenTableModel(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgDataRetrievalScreenTableModel"));
    setEnabled(true);
    resize(960, 260);
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_tableView = new Vtl15CwgDataRetrievalScreenTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    grid->addWidget(m_tableView, 0, 0, 1, 1);
    retranslate();
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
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
