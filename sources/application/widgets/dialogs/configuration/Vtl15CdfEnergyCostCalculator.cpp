#include "Vtl15CdfEnergyCostCalculator.h"

#include "FormWidgets.h"
#include "SilencedChildren.h"
#include "TariffPages.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CetfTariffFormater.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwgTariffEdit.h"
#include "Vtl15CwgTariffEditSingleRate.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

const char kFormContext[] = "Vtl15CdfEnergyCostCalculator";

template <typename T>
T* rateEditor(QWidget* parent, const char* name)
{
    auto* editor = makeNamed<T>(parent, name);
    editor->setMinimumSize(20, 20);
    return editor;
}

} // namespace

Vtl15CdfEnergyCostCalculator::Vtl15CdfEnergyCostCalculator(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    buildForm();
    connect(m_currencySymbol, &QLineEdit::editingFinished, this,
            &Vtl15CdfEnergyCostCalculator::slotChanged);
    connect(m_tariff1, &Vtl15CwgTariffEditSingleRate::signalChanged, this,
            &Vtl15CdfEnergyCostCalculator::slotChanged);
    connect(m_tariff2, &Vtl15CwgTariffEdit::signalChanged, this,
            &Vtl15CdfEnergyCostCalculator::slotChanged);
    connect(m_tariff3, &Vtl15CwgTariffEdit::signalChanged, this,
            &Vtl15CdfEnergyCostCalculator::slotChanged);
    // The calculator tables follow the live configuration's tariffs: they see the currency while
    // it is being edited, before it is saved.
    if (Vtl15Cpc* live = Vtl15CagPresenterConfiguration::instance()->configuration())
        connect(this, &Vtl15CdfEnergyCostCalculator::signalCurrencyChanged, &live->tariffs(),
                &Vtl15CpcTariffs::signalCurrencyChanged);
    m_editors << qMakePair(Settings::TariffType_SingleZone,
                           static_cast<Vtl15CetfTariffEditBase*>(m_tariff1))
              << qMakePair(Settings::TariffType_MultiZone,
                           static_cast<Vtl15CetfTariffEditBase*>(m_tariff2))
              << qMakePair(Settings::TariffType_Annual,
                           static_cast<Vtl15CetfTariffEditBase*>(m_tariff3));
    retranslate();
}

void Vtl15CdfEnergyCostCalculator::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CdfEnergyCostCalculator"));
    resize(775, 213);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_tariff1 = rateEditor<Vtl15CwgTariffEditSingleRate>(this, "tariff_1");
    grid->addWidget(m_tariff1, 0, 0);
    m_tariff2 = rateEditor<Vtl15CwgTariffEdit>(this, "tariff_2");
    grid->addWidget(m_tariff2, 0, 1);
    m_tariff3 = rateEditor<Vtl15CwgTariffEdit>(this, "tariff_3");
    grid->addWidget(m_tariff3, 0, 2);
    m_currency = makeNamed<QGroupBox>(this, "currency");
    auto* currencyLine = named(new QHBoxLayout(m_currency), "horizontalLayout");
    m_currencyName = makeNamed<QLabel>(m_currency, "currencyName");
    m_currencySymbol = makeNamed<QLineEdit>(m_currency, "currencySymbol");
    m_currencySymbol->setMaxLength(kCurrencyMaximumLength);
    currencyLine->addWidget(m_currencyName);
    currencyLine->addWidget(m_currencySymbol);
    currencyLine->addStretch();
    grid->addWidget(m_currency, 1, 0, 1, 3);
    grid->setRowStretch(2, 1);
}

void Vtl15CdfEnergyCostCalculator::retranslate()
{
    m_currency->setTitle(QCoreApplication::translate(kFormContext, "Currency symbol"));
    m_currencyName->setText(QCoreApplication::translate(kFormContext, "Short"));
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
        const EditorsBlocker blocker({m_currencySymbol, m_tariff1, m_tariff2, m_tariff3, this});
        m_currencySymbol->setText(currency);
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
    const QString currency = m_currencySymbol->text();
    QList<QPair<int, QPair<Settings::TariffRateType, double>>> rates;
    for (auto it = m_editors.constBegin(); it != m_editors.constEnd(); ++it) {
        for (Settings::TariffRateType type : it.value()->rateTypes())
            rates.append(qMakePair(int(it.key()), qMakePair(type, it.value()->rateValue(type))));
    }
    // The page's own signals stay open: the refresh that the stored currency causes is what
    // announces it to the calculator tables.
    const EditorsBlocker blocker({m_currencySymbol, m_tariff1, m_tariff2, m_tariff3});
    tariffs->setCurrency(currency);
    for (const auto& rate : rates)
        tariffs->tariff(rate.first).setRate(rate.second.first, rate.second.second);
}

Vtl15CdfEnergyCostCalculator::~Vtl15CdfEnergyCostCalculator()
{
    silenceChildren(this);
}

} // namespace Vtl15
