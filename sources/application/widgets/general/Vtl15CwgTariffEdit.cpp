/*
 * Binds the three price rows of the form to their rate types, hands them with the group box to the
 * tariff base through setRateData, and passes each row's change on as its own signal.
 */
#include "Vtl15CwgTariffEdit.h"

#include "SilencedChildren.h"
#include "Vtl15CwgRateDataHorizontal.h"

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

} // namespace

Vtl15CwgTariffEdit::Vtl15CwgTariffEdit(QWidget* parent)
    : QFrame(parent)
{
    m_ui.setupUi(this);
    RateRows rows;
    for (const auto& rate : {qMakePair(Settings::TariffRateType_Morning, m_ui.rateMorning),
                             qMakePair(Settings::TariffRateType_Evening, m_ui.rateEvening),
                             qMakePair(Settings::TariffRateType_OffPeak, m_ui.rateOffPeak)}) {
        connect(rate.second, &Vtl15CwgRateDataHorizontal::signalChanged, this,
                &Vtl15CwgTariffEdit::slotChanged);
        // The cast gives the pair the base pointer type that RateRows holds.
        rows << qMakePair(rate.first, static_cast<Vtl15CetfRateDataBase*>(rate.second));
    }
    setRateData(rows, m_ui.groupBox);
}

void Vtl15CwgTariffEdit::slotChanged()
{
    emit signalChanged();
}

Vtl15CwgTariffEdit::~Vtl15CwgTariffEdit()
{
    // The rows are child widgets, deleted only by the QWidget base after this body has run.
    silenceChildren(this);
}

} // namespace Vtl15
