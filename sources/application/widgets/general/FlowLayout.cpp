/*
 * Arranges layout items in rows that wrap at the right edge. Measuring and placing share one pass,
 * doLayout: heightForWidth runs it without moving anything, setGeometry runs it to place the
 * items, so both arrive at the same rows. Spacing is settled in steps: the value given, then that
 * of the parent, then the style of the item's widget. Changes to the item list invalidate the
 * layout so that cached sizes are worked out again.
 */
#include "FlowLayout.h"

#include <QtWidgets/QWidget>

#include <algorithm>

namespace Vtl {

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpacing(hSpacing)
    , m_vSpacing(vSpacing)
{
    if (margin >= 0)
        setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpacing(hSpacing)
    , m_vSpacing(vSpacing)
{
    if (margin >= 0)
        setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // takeAt gives null once the list is empty, which ends the loop. Deleting a widget's layout
    // item does not delete the widget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

void FlowLayout::insertItem(int index, QLayoutItem* item)
{
    // An index beyond the list appends instead of writing past it.
    m_items.insert(std::clamp(index, 0, m_items.size()), item);
    invalidate();
}

void FlowLayout::insertWidget(int index, QWidget* widget)
{
    // Takes the widget out of a layout it may already be in and gives it the right parent, before
    // an item for it enters the list.
    addChildWidget(widget);
    insertItem(index, new QWidgetItem(widget));
}

int FlowLayout::horizontalSpacing() const
{
    return m_hSpacing >= 0 ? m_hSpacing : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpacing >= 0 ? m_vSpacing : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // Empty: the layout asks for no more room than its hint in either direction.
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The height of the rectangle is not used for the rows, so 0 will do.
    return doLayout(QRect(0, 0, width, 0), false);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

// Room for the widest and the tallest item, not for a row of them: items of 80 x 20 and 60 x 30
// with margins of 9 give 98 x 48.
QSize FlowLayout::minimumSize() const
{
    QSize size(-1, -1);
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    // The base class stores the rectangle that geometry() reports.
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

// Three items of 40 x 20 with spacings of 10 and no margins, in a width of 100: right is 99, the
// first two start at 0 and 50, and the third would end at 140, so it starts a row at y = 30. The
// height returned is 30 + 20 = 50.
int FlowLayout::doLayout(const QRect& rect, bool place) const
{
    const QMargins margins = contentsMargins();
    const int left = rect.left() + margins.left();
    const int right = rect.right() - margins.right();
    int x = left;
    int y = rect.top() + margins.top();
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        // A hidden widget takes neither room nor spacing.
        if (item->widget() && item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        int spaceX = horizontalSpacing();
        int spaceY = verticalSpacing();
        // A style-derived spacing comes from the item's widget; an item without one gets none.
        if (spaceX < 0 || spaceY < 0) {
            const QWidget* widget = item->widget();
            if (spaceX < 0)
                spaceX = widget ? widget->style()->layoutSpacing(
                             QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal)
                                : 0;
            if (spaceY < 0)
                spaceY = widget ? widget->style()->layoutSpacing(
                             QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical)
                                : 0;
        }
        // An item that does not fit starts a new row, unless the row is still empty: one wider
        // than the layout then has a row of its own and sticks out to the right.
        if (x + size.width() > right && rowHeight > 0) {
            x = left;
            y += rowHeight + spaceY;
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        // The spacing is added after the item, so it does not count when testing whether that item
        // itself fits.
        x += size.width() + spaceX;
        rowHeight = std::max(rowHeight, size.height());
    }
    // Taking off the top makes the result a height, the same wherever the rectangle lies.
    return y + rowHeight - rect.top() + margins.bottom();
}

// A layout's parent is either a widget or another layout, which the second cast relies on. Without
// a parent the -1 sends doLayout on to the style of the item's widget.
int FlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject* owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout*>(owner)->spacing();
}

} // namespace Vtl
