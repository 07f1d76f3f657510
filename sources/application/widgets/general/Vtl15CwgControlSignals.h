#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "ui_Vtl15CwgControlSignals.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QSlider>

namespace Vtl15 {

// The recording time of control signals, in seconds, edited with a slider and a spin box that
// follow each other along the grid minimum + k × step (SliderGrid). The spin box holds value,
// bounds, step and decimals; its owner sets them from the analyzer's permitted range. Every
// operation does nothing, or gives NaN, once the slider or the spin box is gone. Its form is the Designer form
// Vtl15CwgControlSignals.ui. GUI thread.
class Vtl15CwgControlSignals : public QGroupBox
{
    Q_OBJECT

public:
    explicit Vtl15CwgControlSignals(QWidget* parent = nullptr);
    ~Vtl15CwgControlSignals() override = default;

    // Each sets the spin box and then fits the slider to the new grid.
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setSingleStep(double step);
    void setDecimals(int decimals);
    // Ignored when nearly equal to the present value (within a tenth of the step).
    void setValue(double value);
    double value() const;
    double minimum() const;
    double maximum() const;
    // Typing and arrows of the spin box, and the slider.
    void setEditable(bool editable);
    void retranslateUi();

    QSlider* slider() const { return m_slider; }
    Vtl15CwgDoubleSpinBox* spinBox() const { return m_spinBox; }

signals:
    // The spin box's value changed, by the user or by code. A typed value off the grid that moves
    // the slider is replaced by the grid value at once, so the signal comes twice; both times it
    // carries the value the box shows by then.
    void signalChanged(double dValue);

private slots:
    void slotValueToSlider(double dValue);
    void slotValueToSpinBox(int iValue);
    void slotChanged(double dValue);

private:
    bool hasForm() const { return m_slider && m_spinBox; }
    void fitSlider();

    Ui_Vtl15CwgControlSignals m_ui{};
    // The form's slider and spin box, watched: an owner may delete one.
    QPointer<QSlider> m_slider;
    QPointer<Vtl15CwgDoubleSpinBox> m_spinBox;
};

} // namespace Vtl15
