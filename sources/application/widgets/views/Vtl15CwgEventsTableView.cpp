/*
 * Gives an events table its column delegates. The constructor installs the two for the fixed
 * columns, and setModel() moves the oscillogram delegate whenever the last column changes its
 * place.
 */
#include "Vtl15CwgEventsTableView.h"

#include "Vtl15CwdCheckBoxDelegate.h"
#include "Vtl15CwdOscillogramsDelegate.h"
#include "Vtl15CwdRichTextViewDelegate.h"
#include "Vtl15CwgColumnsWidthProvider.h"

#include <QtWidgets/QHeaderView>

namespace Vtl15 {

namespace {

constexpr int kMarkColumn = 0;
constexpr int kRichTextColumn = 1;

} // namespace

Vtl15CwgEventsTableView::Vtl15CwgEventsTableView(QWidget* parent)
    : Vtl15CwgSelfSizedColumnsTableView(Vtl15CwgColumnsWidthProvider::kPolicySizeHint, parent)
{
    // A view does not take ownership of a column delegate, so the parent passed here is what frees
    // it.
    setItemDelegateForColumn(kMarkColumn, new Vtl15CwdCheckBoxDelegate(this));
    setItemDelegateForColumn(kRichTextColumn, new Vtl15CwdRichTextViewDelegate(this));
    setAlternatingRowColors(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setStretchLastSection(false);
    horizontalHeader()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalHeader()->setContextMenuPolicy(Qt::NoContextMenu);
}

Vtl15CwgEventsTableView::~Vtl15CwgEventsTableView() = default;

void Vtl15CwgEventsTableView::setModel(QAbstractItemModel* model)
{
    Vtl15CwgSelfSizedColumnsTableView::setModel(model);
    if (!model)
        return;
    const int columns = model->columnCount();
    // A model with the same column count finds the oscillogram delegate in place. With one or two
    // columns the last one already has a fixed delegate, which stays.
    if (itemDelegateForColumn(columns - 1))
        return;
    if (m_waveformColumnCount > 0) {
        // Going from 9 to 11 columns takes the delegate off column 8 and deletes it, then puts a
        // new one on column 10. It is detached first so that the view keeps no pointer to a
        // deleted object.
        QAbstractItemDelegate* old = itemDelegateForColumn(m_waveformColumnCount - 1);
        setItemDelegateForColumn(m_waveformColumnCount - 1, nullptr);
        delete old;
    }
    m_waveformColumnCount = columns;
    setItemDelegateForColumn(columns - 1, new Vtl15CwdOscillogramsDelegate(this));
}

} // namespace Vtl15
