#pragma once

#include <QtWidgets/QTableView>

class QMouseEvent;

namespace Vtl15 {

// The view a freeze table lays over its own leading columns: it shows only those columns, never
// scrolls horizontally and hands the mouse interaction that starts in it to the freeze table
// through its signals. GUI thread.
class Vtl15CwtFrozenTableView : public QTableView
{
    Q_OBJECT

public:
    explicit Vtl15CwtFrozenTableView(QWidget* parent = nullptr);

signals:
    void signalMouseMoveEvent(QMouseEvent* pEvent);
    // pEvent is a copy on the heap that the receiver owns; the view deletes it itself when no
    // receiver is connected.
    void signalMousePressEvent(QMouseEvent* pEvent);
    void signalMouseReleaseEvent(QMouseEvent* pEvent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace Vtl15
