/*
 * Styles a frame as a rate row and creates its labels and price box as children of that frame, so
 * the frame deletes them and the returned struct holds non-owning pointers.
 */
#include "RateRowForm.h"

#include "FormWidgets.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace Vtl15 {

namespace {

constexpr int kPriceDecimals = 4;
constexpr double kPriceStep = 0.0001;

} // namespace

RateRowWidgets makeRateRowWidgets(QFrame* row, double maximum)
{
    row->setFrameShape(QFrame::StyledPanel);
    row->setFrameShadow(QFrame::Raised);
    RateRowWidgets widgets;
    widgets.name = makeNamed<QLabel>(row, "name");
    widgets.name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    widgets.currency = makeNamed<QLabel>(row, "currency");
    widgets.currency->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    widgets.value = makeNamed<QDoubleSpinBox>(row, "value");
    // Comes before the range because the spin box rounds its limits to the decimals in force: at
    // the default of two, a maximum of 1.2345 would be stored as 1.23.
    widgets.value->setDecimals(kPriceDecimals);
    widgets.value->setRange(0.0, maximum);
    widgets.value->setSingleStep(kPriceStep);
    widgets.value->setValue(0.0);
    return widgets;
}

} // namespace Vtl15
