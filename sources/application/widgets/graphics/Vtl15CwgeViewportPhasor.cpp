/*
 * Paints one scene through a matrix and turns it when it is a phasor graph. setScene and
 * slotWaveformChanged write the matrix's scene rectangle, resizeEvent its device rectangle.
 * Painting and the wheel's hit test read the same matrix, so both agree on where the diagram lies.
 * The wheel goes through the public rotation slots, which also request the repaint.
 */
#include "Vtl15CwgeViewportPhasor.h"

#include "Vtl15CegrGraphPhasor.h"

#include <QtCore/QtMath>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtGui/QWheelEvent>

namespace Vtl15 {

Vtl15CwgeViewportPhasor::Vtl15CwgeViewportPhasor(QWidget* parent)
    : QFrame(parent)
{
}

Vtl15CwgeViewportPhasor::~Vtl15CwgeViewportPhasor() = default;

void Vtl15CwgeViewportPhasor::setScene(Vtl15IegeScene* scene)
{
    // A destroyed scene reads as null here, so passing null after its destruction returns without
    // a signal.
    if (scene == m_scene.data())
        return;
    // A scene that is no longer shown must not repaint this frame.
    if (Vtl15CegrGraphPhasor* old = phasorGraph())
        disconnect(old, &Vtl15CegrGraph::signalWaveformChanged, this,
                   &Vtl15CwgeViewportPhasor::slotWaveformChanged);
    // Must follow the disconnect: phasorGraph() reads m_scene, and from here on it finds the new
    // graph.
    m_scene = scene;
    if (scene) {
        m_matrix.sceneRect() = scene->sceneRect();
        if (Vtl15CegrGraphPhasor* graph = phasorGraph())
            connect(graph, &Vtl15CegrGraph::signalWaveformChanged, this,
                    &Vtl15CwgeViewportPhasor::slotWaveformChanged);
    }
    emit signalSceneChanged(scene);
}

Vtl15CegrGraphPhasor* Vtl15CwgeViewportPhasor::phasorGraph() const
{
    // Null both for no scene and for a scene of another type, so callers need one test.
    return qobject_cast<Vtl15CegrGraphPhasor*>(m_scene.data());
}

void Vtl15CwgeViewportPhasor::slotWaveformChanged()
{
    Vtl15CegrGraphPhasor* graph = phasorGraph();
    if (!graph)
        return;
    m_matrix.sceneRect() = graph->sceneRect();
    update();
}

void Vtl15CwgeViewportPhasor::slotRotateLeft()
{
    Vtl15CegrGraphPhasor* graph = phasorGraph();
    if (!graph)
        return;
    graph->slotRotateLeft();
    update();
}

void Vtl15CwgeViewportPhasor::slotRotateRight()
{
    Vtl15CegrGraphPhasor* graph = phasorGraph();
    if (!graph)
        return;
    graph->slotRotateRight();
    update();
}

void Vtl15CwgeViewportPhasor::wheelEvent(QWheelEvent* event)
{
    Vtl15CegrGraphPhasor* graph = phasorGraph();
    if (!graph)
        return;
    const QPoint position = event->position().toPoint();
    if (!graph->plotRect(m_matrix.deviceRect()).contains(position))
        return;
    // The turn on the axis that moved most, as a single-axis wheel reports it.
    const QPoint angle = event->angleDelta();
    // A tie goes to the vertical axis. Angles (-120, 30) give -120, a left turn; (0, 120) gives
    // 120, a right turn.
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    if (delta > 0)
        slotRotateRight();
    else
        slotRotateLeft();
}

void Vtl15CwgeViewportPhasor::paintEvent(QPaintEvent* event)
{
    if (event)
        render();
}

void Vtl15CwgeViewportPhasor::resizeEvent(QResizeEvent* event)
{
    m_matrix.deviceRect() = QRectF(0, 0, event->size().width(), event->size().height());
    QFrame::resizeEvent(event);
}

void Vtl15CwgeViewportPhasor::render()
{
    if (!m_scene)
        return;
    QPainter painter(this);
    m_scene->paint(&painter, m_matrix);
    painter.end();
}

} // namespace Vtl15
