/*
 * Shows the stored name and all-day rate in two fields and stores both whenever either field
 * reports a change. refresh() goes from tariff to fields and slotChanged() from fields to tariff;
 * both hold an EditorsBlocker, so that filling the fields does not count as an edit. Storing can
 * set off a refresh while slotChanged() is still running.
 */
#include "Vtl15CdfEnergyCostCalculatorSingleZone.h"

#include "SilencedChildren.h"
#include "TariffPages.h"
#include "Vtl15CetfTariffFormater.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwgRateDataVertical.h"
#include "Vtl15CwgrClock.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

// Narrows the general tariff to its class. qobject_cast gives null for an object of another class,
// which the callers treat like missing tariffs.
Vtl15CpcTariffSingleZone* editedTariff()
{
    Vtl15CpcTariffs* tariffs = editedTariffs();
    if (!tariffs) {
        qWarning() << "null pointer";
        return nullptr;
    }
    return qobject_cast<Vtl15CpcTariffSingleZone*>(
        &tariffs->tariff(Settings::TariffType_SingleZone));
}

} // namespace

Vtl15CdfEnergyCostCalculatorSingleZone::Vtl15CdfEnergyCostCalculatorSingleZone(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    m_ui.clock->setWholeDay(true);
    // editingFinished comes on Return or loss of focus, so a half-typed name is not stored at each
    // key.
    connect(m_ui.tariffSymbol, &QLineEdit::editingFinished, this,
            &Vtl15CdfEnergyCostCalculatorSingleZone::slotChanged);
    connect(m_ui.rateHourRate, &Vtl15CwgRateDataVertical::signalChanged, this,
            &Vtl15CdfEnergyCostCalculatorSingleZone::slotChanged);
    retranslate();
}

void Vtl15CdfEnergyCostCalculatorSingleZone::retranslate()
{
    m_ui.retranslateUi(this);
    m_ui.rateHourRate->setName(
        Vtl15CetfTariffFormater::rateTypeName(Settings::TariffRateType_AllDay));
    refresh();
}

void Vtl15CdfEnergyCostCalculatorSingleZone::refresh()
{
    Vtl15CpcTariffSingleZone* tariff = editedTariff();
    if (!tariff) {
        qWarning() << "null pointer";
        return;
    }
    const EditorsBlocker blocker({m_ui.tariffSymbol, m_ui.rateHourRate});
    if (Vtl15CpcTariffs* tariffs = editedTariffs())
        m_ui.rateHourRate->setCurrency(tariffs->currency());
    m_ui.rateHourRate->setValue(tariff->rate(Settings::TariffRateType_AllDay));
    m_ui.tariffSymbol->setText(tariff->name());
}

void Vtl15CdfEnergyCostCalculatorSingleZone::slotChanged()
{
    Vtl15CpcTariffSingleZone* tariff = editedTariff();
    if (!tariff) {
        qWarning() << "null pointer";
        return;
    }
    // Both are read first: storing the rate refreshes the page, which shows the stored name.
    const double rate = m_ui.rateHourRate->value();
    // With A stored and B typed, the refresh after setRate() puts A back into the field; this copy
    // still holds B.
    const QString name = m_ui.tariffSymbol->text();
    const EditorsBlocker blocker({m_ui.tariffSymbol, m_ui.rateHourRate});
    tariff->setRate(Settings::TariffRateType_AllDay, rate);
    tariff->setName(name);
}

Vtl15CdfEnergyCostCalculatorSingleZone::~Vtl15CdfEnergyCostCalculatorSingleZone()
{
    // Runs before QWidget's destructor deletes the fields, so that they do not signal a partly
    // destroyed page.
    silenceChildren(this);
}

} // namespace Vtl15
