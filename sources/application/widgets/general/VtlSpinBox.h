#pragma once

#include "DiscreteRange.h"

#include <QtWidgets/QSpinBox>

namespace Vtl {

// The integer spin box of the forms: reports a change once per finished edit (signalChanged),
// keeps its arrow buttons on the left and can show the value with the opposite sign of the one the
// program gives it (inverted mode). value, minimum, maximum and their setters take and give
// program values; the user sees and types the held ones. GUI thread.
class VtlSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit VtlSpinBox(QWidget* parent = nullptr);
    ~VtlSpinBox() override = default;

    // Arrows and typing, or neither (read-only, no buttons).
    void setEditable(bool editable);

    bool isInverted() const { return m_inverted; }
    // Stores the flag only: the held value and bounds are not converted.
    void setInverted(bool inverted);

    int value() const;
    int minimum() const;
    int maximum() const;
    // Each does nothing when the program value or bound already equals the argument.
    void setValue(int value);
    void setMinimum(int minimum);
    void setMaximum(int maximum);

    // Minimum, maximum and step truncated towards zero, applied in this order; the spin box itself
    // keeps the value within the bounds.
    void setRange(const Vtl15::DiscreteRange& range);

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

} // namespace Vtl
