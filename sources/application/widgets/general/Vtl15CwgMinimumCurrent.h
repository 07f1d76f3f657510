#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgGroupBox.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

class QHBoxLayout;

namespace Vtl15 {

// The minimum-current setting of a measurement point: a checkable group box (the setting on or
// off) with the value's spin box, a unit label and a free information label (the current of the
// selected clamps). signalChanged() follows every change of the value, by the user or by code,
// and every toggle of the check box. The forwarders do nothing, or give NaN, once the spin box is
// gone. GUI thread.
class Vtl15CwgMinimumCurrent : public Vtl15CwgGroupBox
{
    Q_OBJECT

public:
    explicit Vtl15CwgMinimumCurrent(QWidget* parent = nullptr);
    ~Vtl15CwgMinimumCurrent() override = default;

    // Program values of the spin box.
    void setMaximum(double maximum);
    void setMinimum(double minimum);
    void setValue(double value);
    double maximum() const;
    double minimum() const;
    double value() const;
    // Directly on the box's held bounds.
    void setRange(double minimum, double maximum);
    void setSingleStep(double step);
    void setDecimals(int decimals);

    // Touches the label only when the text differs.
    void setUnitText(const QString& text);
    void setInfoText(const QString& text);
    // The check box in the title and the spin box.
    void setEditable(bool editable);
    // The same as setEditable: the group's own flag alone would leave the value editable.
    void setInteractive(bool interactive) { setEditable(interactive); }

    Vtl15CwgDoubleSpinBox* spinBox() const { return m_spinBox; }
    QLabel* unitLabel() const { return m_unitLabel; }
    QLabel* infoLabel() const { return m_infoLabel; }

signals:
    void signalChanged();

private:
    QHBoxLayout* m_layout = nullptr;
    QPointer<Vtl15CwgDoubleSpinBox> m_spinBox;
    QPointer<QLabel> m_unitLabel;
    QPointer<QLabel> m_infoLabel;
};

} // namespace Vtl15
