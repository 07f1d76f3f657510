/*
 * Column widths are brought up to date lazily: setModel builds a provider, and paintEvent asks it
 * for changes and applies them before the base class paints. Until a model is set there is no
 * provider, and the view paints as a plain QTableView.
 */
#include "Vtl15CwgSelfSizedColumnsTableView.h"

#include "Vtl15CwgColumnsWidthProvider.h"

#include <QtCore/QEvent>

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
    // The base takes the model first, so the provider is constructed on a view that already has
    // it.
    QTableView::setModel(model);
    // The previous provider goes only once the new one is in place.
    auto provider = std::make_unique<Vtl15CwgColumnsWidthProvider>(m_policy, this);
    m_provider.swap(provider);
}

void Vtl15CwgSelfSizedColumnsTableView::setColumnSizedToContents(int column)
{
    if (!m_provider || !model() || column < 0 || column >= model()->columnCount())
        return;
    // The override goes to the current provider only, so it has to be asked for again after each
    // setModel.
    m_provider->addModeOverride(column, QHeaderView::Fixed, QHeaderView::ResizeToContents);
}

void Vtl15CwgSelfSizedColumnsTableView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_provider) {
        m_provider->remeasure();
        // New widths are applied only in paintEvent, hence the repaint request.
        viewport()->update();
    }
    QTableView::changeEvent(event);
}

void Vtl15CwgSelfSizedColumnsTableView::paintEvent(QPaintEvent* event)
{
    if (m_provider) {
        const QVector<Vtl15CwgColumnWidth> changes = m_provider->update().changes();
        if (!changes.isEmpty()) {
            // This blocks the view's own signals, not the header's, so the layout still follows
            // each new width.
            blockSignals(true);
            for (const Vtl15CwgColumnWidth& change : changes)
                setColumnWidth(change.column(), change.width());
            blockSignals(false);
        }
    }
    QTableView::paintEvent(event);
}

} // namespace Vtl15
