/*
 * Hands the form's caption, currency and price widgets to the rate base and passes the price's
 * editingFinished on as signalChanged.
 */
#include "Vtl15CwgRateDataHorizontal.h"

#include "SilencedChildren.h"

#include <QtWidgets/QDoubleSpinBox>

namespace Vtl15 {

Vtl15CwgRateDataHorizontal::Vtl15CwgRateDataHorizontal(QWidget* parent)
    : QFrame(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.value, &QDoubleSpinBox::editingFinished, this,
            &Vtl15CwgRateDataHorizontal::slotChanged);
    setWidgets(m_ui.name, m_ui.currency, m_ui.value);
}

void Vtl15CwgRateDataHorizontal::slotChanged()
{
    emit signalChanged();
}

Vtl15CwgRateDataHorizontal::~Vtl15CwgRateDataHorizontal()
{
    // Runs while the children still exist; QWidget's destructor deletes them later.
    silenceChildren(this);
}

} // namespace Vtl15
