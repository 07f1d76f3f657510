#include "Vtl15CwgDataRetrievalTableModel.h"

#include "Vtl15CmstDataRetrievalQTableModel.h"
#include "Vtl15CwgDataRetrievalTableView.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QGridLayout>

namespace Vtl15 {

Vtl15CwgDataRetrievalTableModel::Vtl15CwgDataRetrievalTableModel(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgDataRetrievalTableModel"));
    setEnabled(true);
    resize(960, 260);
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_tableView = new Vtl15CwgDataRetrievalTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    grid->addWidget(m_tableView, 0, 0, 1, 1);
    retranslate();
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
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
