#pragma once

#include "DiscreteRange.h"

#include <QtWidgets/QDoubleSpinBox>

namespace Vtl15 {

// The floating-point spin box of the forms: reports a change once per finished edit
// (signalChanged), keeps its arrow buttons on the left and can show the value with the opposite
// sign of the one the program gives it (inverted mode, for limits held with the other sign).
// value, minimum, maximum and their setters take and give program values; the user sees and types
// the held ones. GUI thread.
class Vtl15CwgDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit Vtl15CwgDoubleSpinBox(QWidget* parent = nullptr);
    ~Vtl15CwgDoubleSpinBox() override = default;

    // Arrows and typing, or neither (read-only, no buttons).
    void setEditable(bool editable);

    bool isInverted() const { return m_inverted; }
    // Stores the flag only: the held value and bounds are not converted.
    void setInverted(bool inverted);

    double value() const;
    double minimum() const;
    double maximum() const;
    // Each does nothing when the program value or bound already equals the argument.
    void setValue(double value);
    void setMinimum(double minimum);
    void setMaximum(double maximum);

    DiscreteRange range() const;
    // Minimum, maximum and step in this order, then the value clamped into the bounds.
    void setRange(const DiscreteRange& range);

signals:
    void signalChanged();

public slots:
    void slotFinish();

protected:
    bool event(QEvent* event) override;

private:
    bool m_inverted = false;
    double m_lastReported = 0.0;
};

} // namespace Vtl15
