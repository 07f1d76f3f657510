/*
 * Translates between the program's values and those QSpinBox holds, which have the opposite sign
 * in inverted mode, and reports finished edits. The getters and setters hide the non-virtual ones
 * of QSpinBox, so a call through a QSpinBox pointer works on held values. Entering or focusing the
 * box stores the value that slotFinish compares with.
 */
#include "VtlSpinBox.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>

namespace Vtl {

VtlSpinBox::VtlSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    setGroupSeparatorShown(true);
    // Right to left puts the arrows at the left end; the line edit inside keeps the application's
    // direction so the number reads normally.
    setLayoutDirection(Qt::RightToLeft);
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->setLayoutDirection(QGuiApplication::layoutDirection());
    connect(this, &QAbstractSpinBox::editingFinished, this, &VtlSpinBox::slotFinish);
}

void VtlSpinBox::setEditable(bool editable)
{
    setButtonSymbols(editable ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    setReadOnly(!editable);
}

// Call it before setting bounds and value: with 5 held, switching it on makes value() return -5
// while the box still shows 5.
void VtlSpinBox::setInverted(bool inverted)
{
    m_inverted = inverted;
}

int VtlSpinBox::value() const
{
    return m_inverted ? -QSpinBox::value() : QSpinBox::value();
}

int VtlSpinBox::minimum() const
{
    // Negation swaps the ends: held bounds 2 to 10 are -10 to -2 for the program.
    return m_inverted ? -QSpinBox::maximum() : QSpinBox::minimum();
}

int VtlSpinBox::maximum() const
{
    return m_inverted ? -QSpinBox::minimum() : QSpinBox::maximum();
}

void VtlSpinBox::setValue(int value)
{
    if (this->value() == value)
        return;
    QSpinBox::setValue(m_inverted ? -value : value);
}

void VtlSpinBox::setMinimum(int minimum)
{
    if (this->minimum() == minimum)
        return;
    if (m_inverted)
        QSpinBox::setMaximum(-minimum);
    else
        QSpinBox::setMinimum(minimum);
}

void VtlSpinBox::setMaximum(int maximum)
{
    if (this->maximum() == maximum)
        return;
    if (m_inverted)
        QSpinBox::setMinimum(-maximum);
    else
        QSpinBox::setMaximum(maximum);
}

void VtlSpinBox::setRange(const Vtl15::DiscreteRange& range)
{
    // Going from 0...10 to 20...30, QSpinBox lifts the maximum to 20 along with the minimum, and
    // the next call then sets 30.
    setMinimum(static_cast<int>(range.minimum()));
    setMaximum(static_cast<int>(range.maximum()));
    setSingleStep(static_cast<int>(range.step()));
}

void VtlSpinBox::slotFinish()
{
    if (static_cast<double>(value()) == m_lastReported)
        return;
    // Stored before emitting, so that Enter and the later loss of focus, which both finish an
    // edit, make this slot report once.
    m_lastReported = value();
    emit signalChanged();
}

bool VtlSpinBox::event(QEvent* event)
{
    // As the floating-point box: entering or taking the focus stores the value that a finished
    // edit is compared with.
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)
        m_lastReported = value();
    else if (event->type() == QEvent::Leave && static_cast<double>(value()) != m_lastReported)
        emit signalChanged();
    return QSpinBox::event(event);
}

} // namespace Vtl
