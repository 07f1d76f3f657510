/*
 * Registers the form's one rate row with the tariff base as the all-day rate and forwards its
 * change signal.
 */
#include "Vtl15CwgTariffEditSingleRate.h"

#include "SilencedChildren.h"
#include "Vtl15CwgRateDataHorizontal.h"

namespace Vtl15 {

Vtl15CwgTariffEditSingleRate::Vtl15CwgTariffEditSingleRate(QWidget* parent)
    : QFrame(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.rate, &Vtl15CwgRateDataHorizontal::signalChanged, this,
            &Vtl15CwgTariffEditSingleRate::slotChanged);
    // The base takes a list of rows, so the single rate is passed as a list of one.
    setRateData(RateRows() << qMakePair(Vtl15CetfTariffsSettings::TariffRateType_AllDay,
                                        static_cast<Vtl15CetfRateDataBase*>(m_ui.rate)),
                m_ui.groupBox);
}

void Vtl15CwgTariffEditSingleRate::slotChanged()
{
    emit signalChanged();
}

Vtl15CwgTariffEditSingleRate::~Vtl15CwgTariffEditSingleRate()
{
    // Has to happen here, because the child widgets are deleted only later, by the QWidget base.
    silenceChildren(this);
}

} // namespace Vtl15
