/*
 * Wires the vertical form to the shared rate base: the base gets the three widgets, and a finished
 * price edit leaves as signalChanged.
 */
#include "Vtl15CwgRateDataVertical.h"

#include "SilencedChildren.h"

#include <QtWidgets/QDoubleSpinBox>

namespace Vtl15 {

Vtl15CwgRateDataVertical::Vtl15CwgRateDataVertical(QWidget* parent)
    : QFrame(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.value, &QDoubleSpinBox::editingFinished, this,
            &Vtl15CwgRateDataVertical::slotChanged);
    setWidgets(m_ui.name, m_ui.currency, m_ui.value);
}

void Vtl15CwgRateDataVertical::slotChanged()
{
    emit signalChanged();
}

Vtl15CwgRateDataVertical::~Vtl15CwgRateDataVertical()
{
    // The child widgets are still alive here; QWidget deletes them after this body.
    silenceChildren(this);
}

} // namespace Vtl15
