#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "ui_Vtl15CwgTransientsCharts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QSlider>

namespace Vtl15 {

// The two times of the transient charts, in milliseconds: the recording time and the pretrigger
// time, each edited with a slider and a spin box that follow each other along the grid
// minimum + k × step (SliderGrid). The spin boxes hold values, bounds, steps and decimals; the
// owner sets them from the analyzer's permitted ranges. An operation of a pair does nothing, or
// gives NaN, once that pair's slider or spin box is gone. Its form is the Designer form
// Vtl15CwgTransientsCharts.ui. GUI thread.
class Vtl15CwgTransientsCharts : public QGroupBox
{
    Q_OBJECT

public:
    explicit Vtl15CwgTransientsCharts(QWidget* parent = nullptr);
    ~Vtl15CwgTransientsCharts() override = default;

    // Recording time. Each setter of range, step or decimals sets the spin box and then fits the
    // slider to the new grid; setValue ignores a value nearly equal to the present one.
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setSingleStep(double step);
    void setDecimals(int decimals);
    void setValue(double value);
    double value() const;
    double minimum() const;
    double maximum() const;

    // Pretrigger time, alike.
    void setPretriggerRange(double minimum, double maximum);
    void setPretriggerMinimum(double minimum);
    void setPretriggerMaximum(double maximum);
    void setPretriggerSingleStep(double step);
    void setPretriggerDecimals(int decimals);
    void setPretriggerValue(double value);
    double pretriggerValue() const;
    double pretriggerMinimum() const;
    double pretriggerMaximum() const;

    // Typing and arrows of both spin boxes, and both sliders (only while all four are there).
    void setEditable(bool editable);
    void retranslateUi();

    QSlider* slider() const { return m_time.slider; }
    Vtl15CwgDoubleSpinBox* spinBox() const { return m_time.spinBox; }
    QSlider* pretriggerSlider() const { return m_pretrigger.slider; }
    Vtl15CwgDoubleSpinBox* pretriggerSpinBox() const { return m_pretrigger.spinBox; }

signals:
    // A spin box's value changed, by the user or by code; it carries the value that box shows by
    // then. A listener re-reads both values.
    void signalChanged(double dValue);

private slots:
    void slotValueToSlider(double dValue);
    void slotValueToSpinBox(int iValue);
    void slotValueToSliderPretrigger(double dValue);
    void slotValueToSpinBoxPretrigger(int iValue);
    void slotChanged(double dValue);

private:
    // A slider and the spin box it follows.
    struct Pair
    {
        QPointer<QSlider> slider;
        QPointer<Vtl15CwgDoubleSpinBox> spinBox;

        bool exists() const { return slider && spinBox; }
        void setRange(double minimum, double maximum);
        void setMinimum(double minimum);
        void setMaximum(double maximum);
        void setSingleStep(double step);
        void setDecimals(int decimals);
        void setValue(double value);
        double value() const;
        double minimum() const;
        double maximum() const;
        void fitSlider();
        void valueToSlider(double value);
        void positionToSpinBox(int position);
    };

    Ui_Vtl15CwgTransientsCharts m_ui{};
    Pair m_time;
    Pair m_pretrigger;
};

} // namespace Vtl15
