#pragma once

#include <QtWidgets/QWidget>

class QSlider;

namespace Vtl15 {

class Vtl15CmgZoom;

// A zoom slider over the zoom steps of one axis of a graph: the slider runs over the model's
// step indexes (0, the widest view, up to the last step), a move by the user makes its step the
// model's current one and is announced with signalZoomChanged when the span changed. The model is not owned and must
// outlive its use here (the composite plot hands over the zooms of the graph it shows). GUI
// thread.
class Vtl15IwgSliderZoom : public QWidget
{
    Q_OBJECT

public:
    Vtl15IwgSliderZoom(Qt::Orientation orientation, QWidget* parent);
    ~Vtl15IwgSliderZoom() override;

    // Takes the model (null for none) and shows its present step.
    void setZoom(Vtl15CmgZoom* zoom);
    Vtl15CmgZoom* zoom() const { return m_zoom; }
    QSlider* slider() const { return m_slider; }

signals:
    void signalZoomChanged();

public slots:
    // Shows the model's steps and present step without announcing it: the viewport calls it
    // after zooming itself, and an announcement would snap its span to the step.
    void slotSynchronizeWithModel();

private slots:
    void slotSliderMoved(int index);

private:
    QSlider* m_slider = nullptr;
    Vtl15CmgZoom* m_zoom = nullptr;
};

} // namespace Vtl15
