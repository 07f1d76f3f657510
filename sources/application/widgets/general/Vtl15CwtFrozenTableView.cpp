/*
 * Lets the base view handle each mouse event first, then passes it on by signal. Moves and
 * releases go out as the original event, valid only while the signal is being delivered, so their
 * receivers need a direct connection; a press goes out as a heap copy.
 */
#include "Vtl15CwtFrozenTableView.h"

#include <QtCore/QMetaMethod>
#include <QtGui/QMouseEvent>

namespace Vtl15 {

Vtl15CwtFrozenTableView::Vtl15CwtFrozenTableView(QWidget* parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("frozenContainer"));
}

void Vtl15CwtFrozenTableView::mousePressEvent(QMouseEvent* event)
{
    if (event == nullptr)
        return;
    QAbstractItemView::mousePressEvent(event);
    // The event itself dies with this handler; the freeze table may replay the press later.
    auto* copy = new QMouseEvent(event->type(), QPointF(event->pos()), QPointF(event->globalPos()),
                                 event->button(), event->buttons(), event->modifiers());
    // Looked up once and kept. The check has to come before the emission, since without a receiver
    // nobody would free the copy; with several receivers, just one may delete it.
    static const QMetaMethod pressSignal =
        QMetaMethod::fromSignal(&Vtl15CwtFrozenTableView::signalMousePressEvent);
    if (!isSignalConnected(pressSignal)) {
        delete copy;
        return;
    }
    emit signalMousePressEvent(copy);
}

void Vtl15CwtFrozenTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (event == nullptr)
        return;
    QAbstractItemView::mouseMoveEvent(event);
    if (event->buttons().testFlag(Qt::LeftButton))
        emit signalMouseMoveEvent(event);
}

void Vtl15CwtFrozenTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event == nullptr)
        return;
    QAbstractItemView::mouseReleaseEvent(event);
    emit signalMouseReleaseEvent(event);
}

} // namespace Vtl15
