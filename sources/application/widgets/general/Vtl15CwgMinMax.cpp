/*
 * Keeps two spin boxes in order: whichever reports a change pushes the other along first, and only
 * then does signalChanged go out, so listeners read the adjusted pair.
 */
#include "Vtl15CwgMinMax.h"

#include "Vtl15CwgDoubleSpinBox.h"

namespace Vtl15 {

Vtl15CwgMinMax::Vtl15CwgMinMax(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.minimum, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15CwgMinMax::slotMinChanged);
    connect(m_ui.maximum, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15CwgMinMax::slotMaxChanged);
}

void Vtl15CwgMinMax::setEditable(bool editable)
{
    m_ui.minimum->setEditable(editable);
    m_ui.maximum->setEditable(editable);
}

void Vtl15CwgMinMax::slotMinChanged()
{
    // With the maximum at 5, a new minimum of 8 asks the maximum box for 8 too; equal limits stay
    // as they are.
    if (m_ui.maximum->value() < m_ui.minimum->value())
        m_ui.maximum->setValue(m_ui.minimum->value());
    emit signalChanged();
}

void Vtl15CwgMinMax::slotMaxChanged()
{
    if (m_ui.minimum->value() > m_ui.maximum->value())
        m_ui.minimum->setValue(m_ui.maximum->value());
    emit signalChanged();
}

} // namespace Vtl15
