#include "Vtl15CwgDoubleSpinBox.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>

namespace Vtl15 {

Vtl15CwgDoubleSpinBox::Vtl15CwgDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setGroupSeparatorShown(true);
    setKeyboardTracking(false);
    // Right to left puts the arrows at the left end; the line edit inside keeps the application's
    // direction so the number reads normally.
    setLayoutDirection(Qt::RightToLeft);
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->setLayoutDirection(QGuiApplication::layoutDirection());
    connect(this, &QAbstractSpinBox::editingFinished, this, &Vtl15CwgDoubleSpinBox::slotFinish);
}

void Vtl15CwgDoubleSpinBox::setEditable(bool editable)
{
    setButtonSymbols(editable ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    setReadOnly(!editable);
}

void Vtl15CwgDoubleSpinBox::setInverted(bool inverted)
{
    m_inverted = inverted;
}

double Vtl15CwgDoubleSpinBox::value() const
{
    return m_inverted ? -QDoubleSpinBox::value() : QDoubleSpinBox::value();
}

double Vtl15CwgDoubleSpinBox::minimum() const
{
    return m_inverted ? -QDoubleSpinBox::maximum() : QDoubleSpinBox::minimum();
}

double Vtl15CwgDoubleSpinBox::maximum() const
{
    return m_inverted ? -QDoubleSpinBox::minimum() : QDoubleSpinBox::maximum();
}

void Vtl15CwgDoubleSpinBox::setValue(double value)
{
    if (this->value() == value)
        return;
    QDoubleSpinBox::setValue(m_inverted ? -value : value);
}

void Vtl15CwgDoubleSpinBox::setMinimum(double minimum)
{
    if (this->minimum() == minimum)
        return;
    if (m_inverted)
        QDoubleSpinBox::setMaximum(-minimum);
    else
        QDoubleSpinBox::setMinimum(minimum);
}

void Vtl15CwgDoubleSpinBox::setMaximum(double maximum)
{
    if (this->maximum() == maximum)
        return;
    if (m_inverted)
        QDoubleSpinBox::setMinimum(-maximum);
    else
        QDoubleSpinBox::setMaximum(maximum);
}

DiscreteRange Vtl15CwgDoubleSpinBox::range() const
{
    return DiscreteRange(minimum(), maximum(), singleStep());
}

void Vtl15CwgDoubleSpinBox::setRange(const DiscreteRange& range)
{
    setMinimum(range.minimum());
    setMaximum(range.maximum());
    setSingleStep(range.step());
    if (value() < minimum())
        setValue(minimum());
    else if (value() > maximum())
        setValue(maximum());
}

void Vtl15CwgDoubleSpinBox::slotFinish()
{
    if (value() == m_lastReported)
        return;
    m_lastReported = value();
    emit signalChanged();
}

bool Vtl15CwgDoubleSpinBox::event(QEvent* event)
{
    // A change by wheel or arrows is reported when the pointer leaves; the finished edit reports
    // again only if the value still differs from the one stored on entering or finishing. Taking
    // the focus stores the value as well: a keyboard user never enters with the pointer, and an
    // edit to 0 of a value the owner set would otherwise match the initial 0 and go unreported.
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)
        m_lastReported = value();
    else if (event->type() == QEvent::Leave && value() != m_lastReported)
        emit signalChanged();
    return QAbstractSpinBox::event(event);
}

} // namespace Vtl15
