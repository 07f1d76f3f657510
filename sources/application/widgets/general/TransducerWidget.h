#pragma once

#include "Vtl15CwgGroupBox.h"

class QLabel;
class QRadioButton;

namespace Vtl15 {
class DiscreteRange;
class Vtl15CwgDoubleSpinBox;
} // namespace Vtl15

namespace Vtl {

// Edits one voltage or current transformer: a checkable group box (read-only while made
// non-interactive) with the primary and the secondary rating and their ratio, of which the user
// enters two while the widget computes the one whose calculator button is checked (the ratio at
// first). GUI thread.
class TransducerWidget : public Vtl15::Vtl15CwgGroupBox
{
    Q_OBJECT

public:
    enum Quantity {
        Quantity_Primary = 0,
        Quantity_Secondary = 1,
        Quantity_Ratio = 2
    };

    explicit TransducerWidget(QWidget* parent = nullptr);
    TransducerWidget(const QString& title, const QString& unit, QWidget* parent = nullptr);
    ~TransducerWidget() override = default;

    // The unit of the primary and the secondary rating ("A" at first).
    void setUnit(const QString& unit);
    QString unit() const;
    void retranslate();

    // Disables the box of the computed quantity and enables the other two.
    void setComputed(int quantity);
    int computedQuantity() const;

    // (primary, secondary), the computed one derived from the other two.
    QPair<double, double> values() const;
    // Shows both ratings and their ratio without a valueChanged.
    void setValues(double primary, double secondary);
    void setRanges(const Vtl15::DiscreteRange& primary, const Vtl15::DiscreteRange& secondary,
                   const Vtl15::DiscreteRange& ratio);
    // The calculator buttons are enabled only when both are true.
    void setEditable(bool editable, bool computeEnabled);

    Vtl15::Vtl15CwgDoubleSpinBox* primaryBox() const { return m_primary; }
    Vtl15::Vtl15CwgDoubleSpinBox* secondaryBox() const { return m_secondary; }
    Vtl15::Vtl15CwgDoubleSpinBox* ratioBox() const { return m_ratio; }
    QRadioButton* computeButton(int quantity) const;

    // At least the box's least width, and more where the names of the rows need it (the longer
    // languages), so that a layout never squeezes them.
    QSize minimumSizeHint() const override;

signals:
    void valueChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_primaryName = nullptr;
    QLabel* m_secondaryName = nullptr;
    QLabel* m_ratioName = nullptr;
    QLabel* m_primaryUnit = nullptr;
    QLabel* m_secondaryUnit = nullptr;
    QRadioButton* m_computePrimary = nullptr;
    QRadioButton* m_computeSecondary = nullptr;
    QRadioButton* m_computeRatio = nullptr;
    Vtl15::Vtl15CwgDoubleSpinBox* m_primary = nullptr;
    Vtl15::Vtl15CwgDoubleSpinBox* m_secondary = nullptr;
    Vtl15::Vtl15CwgDoubleSpinBox* m_ratio = nullptr;
};

} // namespace Vtl
