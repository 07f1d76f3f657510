#pragma once

class QBoxLayout;
class QDoubleSpinBox;
class QFrame;
class QLabel;

namespace Vtl15 {

// The three widgets of a rate row's form.
struct RateRowWidgets
{
    QLabel* name = nullptr;
    QLabel* currency = nullptr;
    QDoubleSpinBox* value = nullptr;
};

// Builds the labels "name" and "currency" and the price spin box "value" (4 decimals, step
// 0.0001, 0 to maximum) of a rate row, not yet laid out.
RateRowWidgets makeRateRowWidgets(QFrame* row, double maximum);

} // namespace Vtl15
