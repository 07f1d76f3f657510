#include "Vtl15CdfEnergyCostCalculator.h"

#include "SilencedChildren.h"
#include "TariffPages.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CetfTariffFormater.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwgTariffEdit.h"
#include "Vtl15CwgTariffEditSingleRate.h"

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

} // namespace

Vtl15CdfEnergyCostCalculator::Vtl15CdfEnergyCostCalculator(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.currencySymbol, &QLineEdit::editingFinished, this,
            &Vtl15CdfEnergyCostCalculator::slotChanged);
    connect(m_ui.tariff_1, &Vtl15CwgTariffEditSingleRate::signalChanged, this,
            &Vtl15CdfEnergyCostCalculator::slotChanged);
    connect(m_ui.tariff_2, &Vtl15CwgTariffEdit::signalChanged, this,
            &Vtl15CdfEnergyCostCalculator::slotChanged);
    connect(m_ui.tariff_3, &Vtl15CwgTariffEdit::signalChanged, this,
            &Vtl15CdfEnergyCostCalculator::slotChanged);
    // The calculator tables follow the live configuration's tariffs: they see the currency while
    // it is being edited, before it is saved.
    if (Vtl15Cpc* live = Vtl15CagPresenterConfiguration::instance()->configuration())
        connect(this, &Vtl15CdfEnergyCostCalculator::signalCurrencyChanged, &live->tariffs(),
                &Vtl15CpcTariffs::signalCurrencyChanged);
    m_editors << qMakePair(Settings::TariffType_SingleZone,
                           static_cast<Vtl15CetfTariffEditBase*>(m_ui.tariff_1))
              << qMakePair(Settings::TariffType_MultiZone,
                           static_cast<Vtl15CetfTariffEditBase*>(m_ui.tariff_2))
              << qMakePair(Settings::TariffType_Annual,
                           static_cast<Vtl15CetfTariffEditBase*>(m_ui.tariff_3));
    retranslate();
}

void Vtl15CdfEnergyCostCalculator::retranslate()
{
    m_ui.retranslateUi(this);
    for (Vtl15CetfTariffEditBase* editor : m_editors) {
        for (Settings::TariffRateType type : editor->rateTypes())
            editor->setRateName(type, Vtl15CetfTariffFormater::rateTypeName(type));
    }
    refresh();
}

void Vtl15CdfEnergyCostCalculator::refresh()
{
    Vtl15CpcTariffs* tariffs = editedTariffs();
    if (!tariffs)
        return;
    const QString currency = tariffs->currency();
    {
        const EditorsBlocker blocker(
            {m_ui.currencySymbol, m_ui.tariff_1, m_ui.tariff_2, m_ui.tariff_3, this});
        m_ui.currencySymbol->setText(currency);
        for (auto it = m_editors.constBegin(); it != m_editors.constEnd(); ++it) {
            const Vtl15IpcTariff& tariff = tariffs->tariff(it.key());
            for (Settings::TariffRateType type : it.value()->rateTypes()) {
                it.value()->setRateCurrency(type, currency);
                it.value()->setRateValue(type, tariff.rate(type));
            }
            it.value()->setTitle(tariff.name());
        }
    }
    emit signalCurrencyChanged(currency);
}

void Vtl15CdfEnergyCostCalculator::slotChanged()
{
    Vtl15CpcTariffs* tariffs = editedTariffs();
    if (!tariffs)
        return;
    // Everything shown is read before anything is stored: a stored value makes the data analysis
    // page refresh this page, which would put the stored values back into the editors not read
    // yet.
    const QString currency = m_ui.currencySymbol->text();
    QList<QPair<int, QPair<Settings::TariffRateType, double>>> rates;
    for (auto it = m_editors.constBegin(); it != m_editors.constEnd(); ++it) {
        for (Settings::TariffRateType type : it.value()->rateTypes())
            rates.append(qMakePair(int(it.key()), qMakePair(type, it.value()->rateValue(type))));
    }
    // The page's own signals stay open: the refresh that the stored currency causes is what
    // announces it to the calculator tables.
    const EditorsBlocker blocker(
        {m_ui.currencySymbol, m_ui.tariff_1, m_ui.tariff_2, m_ui.tariff_3});
    tariffs->setCurrency(currency);
    for (const auto& rate : rates)
        tariffs->tariff(rate.first).setRate(rate.second.first, rate.second.second);
}

Vtl15CdfEnergyCostCalculator::~Vtl15CdfEnergyCostCalculator()
{
    silenceChildren(this);
}

} // namespace Vtl15
