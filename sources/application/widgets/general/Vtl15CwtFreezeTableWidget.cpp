/*
 * Overlays a second table view on the leading columns and keeps it in step with the widget through
 * signals between their headers, scroll bars and mouse events. Replacing the model, frozen count
 * or style sheet runs recreateFrozenView, which cuts off the old overlay, then fills and connects
 * a new one. A plain press on the overlay is held in m_pendingPress until a later press, drag or
 * Shift+arrow shows what it starts; replaying it needs the widget scrolled fully left. Scroll
 * corrections rely on pixel scrolling.
 */
#include "Vtl15CwtFreezeTableWidget.h"

#include "Vtl15CwtFrozenTableView.h"

#include <QtCore/QMetaObject>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace Vtl15 {

const QString Vtl15CwtFreezeTableWidget::kDefaultFrozenStyleSheet =
    QStringLiteral("QTableView {border: none; background-color: #dcdfe5}");

Vtl15CwtFreezeTableWidget::Vtl15CwtFreezeTableWidget(QWidget* parent)
    : QTableView(parent)
    , m_frozenStyleSheet(kDefaultFrozenStyleSheet)
{
    initialize();
}

// Defined here, where QMouseEvent is complete: the header only declares it, and the unique_ptr
// member has to delete one.
Vtl15CwtFreezeTableWidget::~Vtl15CwtFreezeTableWidget() = default;

void Vtl15CwtFreezeTableWidget::initialize()
{
    m_frozenView = new Vtl15CwtFrozenTableView(this);
    initializeFrozenView();
    connectFrozenView();
    // These two follow the widget's own headers and outlast a rebuild of the frozen view, so they
    // are not part of connectFrozenView, which runs again for each new view.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            &Vtl15CwtFreezeTableWidget::slotUpdateSectionWidth);
    connect(QTableView::verticalHeader(), &QHeaderView::sectionResized, this,
            &Vtl15CwtFreezeTableWidget::slotUpdateSectionHeight);
}

int Vtl15CwtFreezeTableWidget::frozenColumnCount() const
{
    if (model() == nullptr || m_requestedFrozenColumnCount <= 0)
        return 0;
    // Bounded on every read, since the model may have fewer columns than asked for: a request of 3
    // on a 2-column model gives 2.
    return std::min(m_requestedFrozenColumnCount, model()->columnCount());
}

int Vtl15CwtFreezeTableWidget::frozenWidth() const
{
    int width = 0;
    const int count = frozenColumnCount();
    for (int column = 0; column < count; ++column)
        width += columnWidth(column);
    return width;
}

void Vtl15CwtFreezeTableWidget::initializeFrozenView()
{
    if (m_frozenView == nullptr)
        return;
    m_frozenView->setModel(model());
    m_frozenView->setFocusPolicy(Qt::NoFocus);
    m_frozenView->verticalHeader()->hide();
    m_frozenView->setStyleSheet(m_frozenStyleSheet);
    // Puts the frozen view above the viewport, which would otherwise cover it.
    viewport()->stackUnder(m_frozenView);

    if (model() != nullptr) {
        // Must follow setModel on the frozen view, which gives that view a selection model of its
        // own. Sharing the widget's makes a selection show in both.
        m_frozenView->setSelectionModel(selectionModel());
        const int count = frozenColumnCount();
        const int columns = model()->columnCount();
        for (int column = count; column < columns; ++column)
            m_frozenView->setColumnHidden(column, true);
        for (int column = 0; column < count; ++column)
            m_frozenView->setColumnWidth(column, columnWidth(column));
        const int rows = model()->rowCount();
        for (int row = 0; row < rows; ++row)
            m_frozenView->setRowHeight(row, rowHeight(row));
    }

    m_frozenView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozenView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozenView->show();
    slotUpdateFrozenTableGeometry();

    // Pixel mode lets mouseMoveEvent and moveCursor add pixel distances to the scroll bar value;
    // in item mode the value would count columns.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    m_frozenView->setVerticalScrollMode(ScrollPerPixel);
}

void Vtl15CwtFreezeTableWidget::connectFrozenView()
{
    if (m_frozenView == nullptr)
        return;
    connect(m_frozenView, &Vtl15CwtFrozenTableView::signalMousePressEvent, this,
            &Vtl15CwtFreezeTableWidget::slotMousePressEvent);
    connect(m_frozenView, &Vtl15CwtFrozenTableView::signalMouseMoveEvent, this,
            &Vtl15CwtFreezeTableWidget::slotMouseMoveEvent);
    connect(m_frozenView, &Vtl15CwtFrozenTableView::signalMouseReleaseEvent, this,
            &Vtl15CwtFreezeTableWidget::slotMouseReleaseEvent);
    connect(m_frozenView->horizontalHeader(), &QHeaderView::sectionResized, this,
            &Vtl15CwtFreezeTableWidget::slotUpdateHideSectionWidth);
    // Linked in both directions without an endless loop, because a scroll bar emits valueChanged
    // only when its value differs.
    connect(m_frozenView->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozenView->verticalScrollBar(),
            &QAbstractSlider::setValue);
}

void Vtl15CwtFreezeTableWidget::recreateFrozenView()
{
    if (m_frozenView == nullptr)
        return;
    // The old view stays a child until the event loop deletes it: out of sight and cut off from
    // the widget until then, so that it neither covers the new one nor reaches the widget.
    m_frozenView->hide();
    m_frozenView->disconnect(this);
    // The header and the scroll bars are senders of their own, which the disconnect above does not
    // reach; the scrolling link needs one call per direction.
    m_frozenView->horizontalHeader()->disconnect(this);
    m_frozenView->verticalScrollBar()->disconnect(verticalScrollBar());
    verticalScrollBar()->disconnect(m_frozenView->verticalScrollBar());
    m_frozenView->deleteLater();

    m_frozenView = new Vtl15CwtFrozenTableView(this);
    // Has to come before connectFrozenView. Hiding a column resizes its section to 0, and with the
    // header already connected, slotUpdateHideSectionWidth would pass that zero width on to the
    // widget's scrolling columns.
    initializeFrozenView();
    connectFrozenView();
    // The connections carry only changes, so the present position is handed to the new view once
    // here.
    m_frozenView->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_frozenView->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void Vtl15CwtFreezeTableWidget::setModel(QAbstractItemModel* model)
{
    // Comes first because the rebuild reads the model, selection model and sizes from the widget.
    QTableView::setModel(model);
    recreateFrozenView();
    m_frozenView->setModel(model);
}

void Vtl15CwtFreezeTableWidget::setFrozenColumnCount(int count)
{
    if (count == m_requestedFrozenColumnCount)
        return;
    // With a 4-column model a request for 6 is stored as 4, and stays 4 if a wider model follows.
    // Without a model 6 is stored, and frozenColumnCount bounds it later.
    if (count <= 0)
        m_requestedFrozenColumnCount = 0;
    else if (model() == nullptr)
        m_requestedFrozenColumnCount = count;
    else
        m_requestedFrozenColumnCount = std::min(count, model()->columnCount());
    recreateFrozenView();
}

void Vtl15CwtFreezeTableWidget::setVerticalHeader(QHeaderView* header)
{
    if (header == nullptr || header == QTableView::verticalHeader())
        return;
    // Done before the swap, while verticalHeader() still returns the old header.
    disconnect(QTableView::verticalHeader(), &QHeaderView::sectionResized, this,
               &Vtl15CwtFreezeTableWidget::slotUpdateSectionHeight);
    QTableView::setVerticalHeader(header);
    connect(header, &QHeaderView::sectionResized, this,
            &Vtl15CwtFreezeTableWidget::slotUpdateSectionHeight);
}

void Vtl15CwtFreezeTableWidget::setFrozenStyleSheet(const QString& styleSheet)
{
    if (styleSheet == m_frozenStyleSheet)
        return;
    m_frozenStyleSheet = styleSheet;
    recreateFrozenView();
}

void Vtl15CwtFreezeTableWidget::slotUpdateFrozenTableGeometry()
{
    if (m_frozenView == nullptr)
        return;
    // With a 30 pixel vertical header, a frame of 1 and frozen columns of 80 and 60, the view
    // starts at x 31, y 1 and is 140 wide. The header height is added because the frozen view
    // shows its own horizontal header.
    m_frozenView->setGeometry(QTableView::verticalHeader()->width() + frameWidth(), frameWidth(),
                              frozenWidth(), viewport()->height() + horizontalHeader()->height());
}

void Vtl15CwtFreezeTableWidget::slotUpdateSectionWidth(int iLogicalIndex, int /*iOldSize*/,
                                                       int iNewSize)
{
    if (iLogicalIndex < 0 || iLogicalIndex >= frozenColumnCount() || m_frozenView == nullptr)
        return;
    // The frozen header reports this back through slotUpdateHideSectionWidth, but the widget's
    // column already has that width, so the exchange ends there.
    m_frozenView->setColumnWidth(iLogicalIndex, iNewSize);
    slotUpdateFrozenTableGeometry();
}

void Vtl15CwtFreezeTableWidget::slotUpdateSectionHeight(int iLogicalIndex, int /*iOldSize*/,
                                                        int iNewSize)
{
    if (m_frozenView != nullptr)
        m_frozenView->setRowHeight(iLogicalIndex, iNewSize);
}

void Vtl15CwtFreezeTableWidget::slotUpdateHideSectionWidth(int iLogicalIndex, int /*iOldSize*/,
                                                           int iNewSize)
{
    setColumnWidth(iLogicalIndex, iNewSize);
}

void Vtl15CwtFreezeTableWidget::replayPress(QMouseEvent* press)
{
    QScrollBar* bar = horizontalScrollBar();
    const int value = bar->value();
    bar->setValue(0);
    // Calls the base class by name: the widget's own override would find the press still pending
    // and replay it again without end.
    QAbstractItemView::mousePressEvent(press);
    bar->setValue(value);
}

void Vtl15CwtFreezeTableWidget::slotMousePressEvent(QMouseEvent* pEvent)
{
    // Owned from the first line, so each path frees the event unless it is moved into
    // m_pendingPress.
    std::unique_ptr<QMouseEvent> press(pEvent);
    if (press == nullptr)
        return;
    // Tested before Ctrl, so a press with both modifiers is handled as a range.
    if (press->modifiers().testFlag(Qt::ShiftModifier)) {
        QScrollBar* bar = horizontalScrollBar();
        const int value = bar->value();
        bar->setValue(0);
        // The earlier plain press is the anchor of the range.
        if (m_pendingPress != nullptr) {
            QAbstractItemView::mousePressEvent(m_pendingPress.get());
            m_pendingPress.reset();
        }
        QAbstractItemView::mousePressEvent(press.get());
        bar->setValue(value);
    } else if (press->modifiers().testFlag(Qt::ControlModifier)) {
        // A Ctrl press is handed on at once, and an earlier plain press is dropped without being
        // replayed.
        m_pendingPress.reset();
        QScrollBar* bar = horizontalScrollBar();
        const int value = bar->value();
        bar->setValue(0);
        QAbstractItemView::mousePressEvent(press.get());
        QAbstractItemView::mousePressEvent(press.get());
        bar->setValue(value);
    } else {
        // Kept until it is known whether a range, a drag or a key follows.
        m_pendingPress = std::move(press);
    }
}

void Vtl15CwtFreezeTableWidget::slotMouseMoveEvent(QMouseEvent* pEvent)
{
    if (pEvent == nullptr)
        return;
    // Nothing is waiting, so the press has already reached the widget and the move simply
    // continues it.
    if (m_pendingPress == nullptr) {
        mouseMoveEvent(pEvent);
        return;
    }
    const int frozen = frozenWidth();
    // Within the frozen columns the press stays pending. With 140 frozen pixels, x 139.4 rounds to
    // 139 and waits, while 139.6 rounds to 140 and starts the drag.
    if (qRound(pEvent->localPos().x()) < frozen)
        return;
    // The drag has left the frozen view: the widget takes it over from the press on.
    horizontalScrollBar()->setValue(0);
    if (pEvent->modifiers().testFlag(Qt::ControlModifier)) {
        for (int pass = 0; pass < 2; ++pass) {
            QAbstractItemView::mousePressEvent(m_pendingPress.get());
            mouseMoveEvent(pEvent);
        }
    } else {
        QAbstractItemView::mousePressEvent(m_pendingPress.get());
    }
    // Cleared so that further moves take the short path above. The scroll position is not put back
    // as replayPress does; the drag goes on from the left end.
    m_pendingPress.reset();
    mouseMoveEvent(pEvent);
}

void Vtl15CwtFreezeTableWidget::slotMouseReleaseEvent(QMouseEvent* pEvent)
{
    // Leaves m_pendingPress in place: after a plain click in the frozen view it can still start a
    // range made by a later Shift press or Shift+arrow.
    if (pEvent != nullptr)
        mouseReleaseEvent(pEvent);
}

void Vtl15CwtFreezeTableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event == nullptr)
        return;
    if (m_pendingPress != nullptr) {
        // Replayed before the new press, so that with Shift the range starts at the cell clicked
        // in the frozen view. With Ctrl the pending press is discarded.
        if (!event->modifiers().testFlag(Qt::ControlModifier))
            replayPress(m_pendingPress.get());
        m_pendingPress.reset();
    }
    QAbstractItemView::mousePressEvent(event);
}

void Vtl15CwtFreezeTableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event == nullptr)
        return;
    // Runs first, since it may move the current cell whose position is checked below.
    QAbstractItemView::mouseMoveEvent(event);
    if (!event->buttons().testFlag(Qt::LeftButton) || selectionModel() == nullptr)
        return;
    // Keeps the current cell out from under the frozen columns.
    const int left = visualRect(selectionModel()->currentIndex()).left();
    // With the cell's left edge at 100, 140 frozen pixels and a scroll value of 300, the new value
    // is 260, which brings the cell to 140, just beside the frozen columns.
    const int frozen = frozenWidth();
    if (left <= frozen)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - frozen);
}

void Vtl15CwtFreezeTableWidget::keyPressEvent(QKeyEvent* event)
{
    if (event == nullptr)
        return;
    // Qt numbers the keys Left, Up, Right and Down consecutively, so the range covers exactly the
    // four arrows.
    const bool arrow = event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down;
    if (m_pendingPress != nullptr && arrow && event->modifiers().testFlag(Qt::ShiftModifier)) {
        // The keyboard range starts at the cell clicked in the frozen view.
        replayPress(m_pendingPress.get());
        m_pendingPress.reset();
    }
    QAbstractItemView::keyPressEvent(event);
}

void Vtl15CwtFreezeTableWidget::resizeEvent(QResizeEvent* event)
{
    // The slot queued below is looked up by its name at run time; renaming it means changing the
    // string too, as the compiler won't notice.
    QAbstractItemView::resizeEvent(event);
    // The header and viewport sizes are final only once the resize has been handled.
    QMetaObject::invokeMethod(this, "slotUpdateFrozenTableGeometry", Qt::QueuedConnection);
}

void Vtl15CwtFreezeTableWidget::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // An invalid index has column -1 and so returns here as well, even with no frozen columns.
    if (index.column() < frozenColumnCount())
        return;
    QTableView::scrollTo(index, hint);
}

QModelIndex Vtl15CwtFreezeTableWidget::moveCursor(CursorAction cursorAction,
                                                  Qt::KeyboardModifiers modifiers)
{
    // Only computes the target cell. The base class knows nothing of the overlay and may count a
    // cell beneath it as visible, hence the correction for horizontal moves.
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    if ((cursorAction == MoveLeft || cursorAction == MoveRight)
        && current.column() >= frozenColumnCount()) {
        const int left = visualRect(current).left();
        const int frozen = frozenWidth();
        if (left < frozen)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - frozen);
    }
    return current;
}

} // namespace Vtl15
