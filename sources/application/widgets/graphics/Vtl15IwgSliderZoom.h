#pragma once

#include "Vtl15IwgZoom.h"

#include <QtWidgets/QFrame>

class QAbstractButton;
class QSlider;

namespace Vtl15 {

// A zoom slider over the zoom steps of one axis of a graph, between four step buttons: the
// slider runs over the model's step indexes (0, the widest view, up to the last step), a move by
// the user makes its step the model's current one and is announced with signalZoomChanged when
// the span changed; the buttons go to the widest step, one step out, one step in and to the
// narrowest step and announce it. The model is not owned and must outlive its use here (the
// composite plot hands over the zooms of the graph it shows). A control without model ignores
// every slot. GUI thread.
class Vtl15IwgSliderZoom : public QFrame, public Vtl15IwgZoom
{
    Q_OBJECT

public:
    explicit Vtl15IwgSliderZoom(QWidget* parent);
    ~Vtl15IwgSliderZoom() override;

    // Takes the model (null for none) and shows its present step.
    void setZoom(Vtl15CmgZoom* zoom) override;
    virtual QSlider* slider() const = 0;

    // The step buttons, null before the concrete control built them.
    QAbstractButton* minimizeButton() const { return m_minimize; }
    QAbstractButton* zoomOutButton() const { return m_zoomOut; }
    QAbstractButton* zoomInButton() const { return m_zoomIn; }
    QAbstractButton* maximizeButton() const { return m_maximize; }

signals:
    void signalZoomChanged();

public slots:
    // Shows the model's steps and present step without announcing it: the viewport calls it
    // after zooming itself, and an announcement would snap its span to the step.
    void slotSynchronizeWithModel();
    void slotZoomToMaximum();
    void slotZoomToMinimum();
    void slotZoomSingleStepSub();
    void slotZoomSingleStepAdd();
    void slotSliderChanged(int iValue);

protected:
    // Lays out the buttons and a new slider of the orientation (horizontal: widest, out, slider,
    // in, narrowest from the left; vertical: narrowest, in, slider, out, widest from the top),
    // connects them and styles the control; returns the slider, owned by the control.
    QSlider* buildControls(Qt::Orientation orientation);

private:
    // One QAbstractSlider::SliderAction on the model (single step add and sub, to minimum and
    // to maximum; others do nothing), then the slider shows it and the change is announced.
    void applySliderAction(int action);

    QAbstractButton* m_minimize = nullptr;
    QAbstractButton* m_zoomOut = nullptr;
    QAbstractButton* m_zoomIn = nullptr;
    QAbstractButton* m_maximize = nullptr;
};

} // namespace Vtl15
