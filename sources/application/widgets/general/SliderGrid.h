#pragma once

class QSlider;

namespace Vtl15 {

class Vtl15CwgDoubleSpinBox;

// The grid along which a slider follows a spin box: slider position k stands for
// minimum + k × step, a value goes to the nearest position (an exact half upwards), and two values
// count as equal within a tenth of the step. A step of 0 gives no grid: every value sits at
// position 0 and the slider is left as it is.
class SliderGrid
{
public:
    SliderGrid(double minimum, double maximum, double step);
    // The program minimum, maximum and step of the box.
    explicit SliderGrid(const Vtl15CwgDoubleSpinBox& box);

    bool isNearlyEqual(double a, double b) const;
    // The step is nearly 0: no grid.
    bool isEmpty() const { return isNearlyEqual(m_step, 0.0); }
    // The position of a value; 0 without a grid or for a value that is not a number, and within
    // the int range however far off the value lies.
    int position(double value) const;
    double value(int position) const { return m_minimum + m_step * position; }

    // Gives the slider the positions 0 to that of the maximum, step 1, at the position of value;
    // nothing without a grid. The slider's signals are held meanwhile: a new range clamps the
    // slider's old position, and that position must not be written back into the spin box.
    void fit(QSlider& slider, double value) const;

private:
    double m_minimum = 0;
    double m_maximum = 0;
    double m_step = 0;
};

} // namespace Vtl15
