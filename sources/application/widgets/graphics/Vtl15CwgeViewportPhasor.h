#pragma once

#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15IegeScene.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

namespace Vtl15 {

class Vtl15CegrGraphPhasor;

// The frame a phasor diagram is shown in: one scene (normally a phasor graph) filling the whole
// frame, turned by a quarter on the rotation slots or a wheel step over the diagram. The scene is
// not owned; a destroyed scene leaves an empty frame. GUI thread.
class Vtl15CwgeViewportPhasor : public QFrame
{
    Q_OBJECT

public:
    explicit Vtl15CwgeViewportPhasor(QWidget* parent = nullptr);
    ~Vtl15CwgeViewportPhasor() override;

    // Shows the scene whole and announces it (also none); nothing for the scene already shown.
    // No repaint is requested.
    void setScene(Vtl15IegeScene* scene);
    Vtl15IegeScene* scene() const { return m_scene.data(); }
    const Vtl15CegeCoordinateMatrix& coordinateMatrix() const { return m_matrix; }

    using QWidget::render;

signals:
    void signalSceneChanged(Vtl15IegeScene* pScene);
    // For the views; the viewport never emits it.
    void signalClockwise(bool bDirection);

public slots:
    // A quarter turn of the shown phasor graph, then a repaint; nothing for another scene.
    void slotRotateLeft();
    void slotRotateRight();
    // The phasor graph's data changed: show its new extent.
    void slotWaveformChanged();

protected:
    // Over the graph's plot rectangle a step away from the user turns right, any other step
    // left, one quarter per event whatever its size; elsewhere nothing.
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Paints the scene through the matrix into the frame.
    virtual void render();

private:
    Vtl15CegrGraphPhasor* phasorGraph() const;

    QPointer<Vtl15IegeScene> m_scene;
    Vtl15CegeCoordinateMatrix m_matrix{QRectF(0, 0, 100.0, 100.0), Vtl15CmgeRect64(0, 0, 100, 100)};
};

} // namespace Vtl15
