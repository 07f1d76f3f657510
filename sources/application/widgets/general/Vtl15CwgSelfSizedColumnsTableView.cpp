#include "Vtl15CwgSelfSizedColumnsTableView.h"

#include "Vtl15CwgColumnsWidthProvider.h"

#include <QtWidgets/QHeaderView>

namespace Vtl15 {

Vtl15CwgSelfSizedColumnsTableView::Vtl15CwgSelfSizedColumnsTableView(int policy, QWidget* parent)
    : QTableView(parent)
    , m_policy(policy)
{
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
}

Vtl15CwgSelfSizedColumnsTableView::~Vtl15CwgSelfSizedColumnsTableView() = default;

void Vtl15CwgSelfSizedColumnsTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    // The new provider is in place before the old one goes.
    auto provider = std::make_unique<Vtl15CwgColumnsWidthProvider>(m_policy, this);
    m_provider.swap(provider);
}

void Vtl15CwgSelfSizedColumnsTableView::setColumnSizedToContents(int column)
{
    if (model() && m_provider && column < model()->columnCount())
        m_provider->addModeOverride(column, QHeaderView::Fixed, QHeaderView::ResizeToContents);
}

void Vtl15CwgSelfSizedColumnsTableView::paintEvent(QPaintEvent* event)
{
    if (m_provider) {
        const QVector<Vtl15CwgColumnWidth> changes = m_provider->update().changes();
        if (!changes.isEmpty()) {
            blockSignals(true);
            for (const Vtl15CwgColumnWidth& change : changes)
                setColumnWidth(change.column(), change.width());
            blockSignals(false);
        }
    }
    QTableView::paintEvent(event);
}

} // namespace Vtl15
