#pragma once

#include "Vtl15CwgrDoubleSpinBox.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

// One row of the "Graph scale sets" box: the range's name, the automatic toggle, the minimum and
// maximum boxes and the "Set" button. The widgets are created as children of the row and then
// placed in the box's grid (which takes them over as Qt children); the row destroys them with
// itself. Editing a bound past the other one pulls the other one along. GUI thread.
class Vtl15CwgrRangeModifierPrivate : public QFrame
{
    Q_OBJECT

public:
    explicit Vtl15CwgrRangeModifierPrivate(QWidget* parent = nullptr);
    ~Vtl15CwgrRangeModifierPrivate() override;

    QToolButton* autoButton() const { return m_autoButton; }
    QToolButton* setButton() const { return m_setButton; }
    Vtl15CwgrDoubleSpinBox* minimumBox() const { return m_minimumBox; }
    Vtl15CwgrDoubleSpinBox* maximumBox() const { return m_maximumBox; }
    QLabel* label() const { return m_label; }
    // The row's widgets in grid order: label, toggle, minimum, maximum, "Set".
    QList<QWidget*> widgets() const;

    bool isAutomatic() const;
    // Also sets the toggle's picture and enables the boxes and "Set" only when it is off.
    void setAutomatic(bool automatic);
    double minimum() const;
    double maximum() const;
    void setMinimum(double value);
    void setMaximum(double value);
    void setName(const QString& name);
    void retranslate();

    // The value as the scale rows show it: four significant places in fixed notation, read back
    // in the locale it was written in; the value itself when that text does not read back.
    static double rounded(double value);

signals:
    void signalChanged();
    void signalChangedAuto(bool bAuto);
    void signalChangedMax(double dValue);
    void signalChangedMin(double dValue);

public slots:
    // True on a large (high definition) screen.
    bool isHD() const;
    // After the minimum was edited: rounds it and pulls the maximum up to it when needed.
    void slotCheckMax();
    // After the maximum was edited: rounds it and pulls the minimum down to it when needed.
    void slotCheckMin();

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateAutoPicture();

    QPointer<QToolButton> m_autoButton;
    QPointer<QToolButton> m_setButton;
    QPointer<Vtl15CwgrDoubleSpinBox> m_minimumBox;
    QPointer<Vtl15CwgrDoubleSpinBox> m_maximumBox;
    QPointer<QLabel> m_label;
};

} // namespace Vtl15
