/*
 * Edits the annual tariff: one editor for name and rates, and twelve month editors for switching
 * times and the evening flag. m_zones ties each month editor to its zone type and is what the
 * other methods walk through. refresh loads the working tariff into the editors; a change in any
 * of them runs slotChanged, which stores the whole page. The tariff is looked up on each call, and
 * without one both methods log a warning and leave everything as it is.
 */
#include "Vtl15CdfEnergyCostCalculatorAnnual.h"

#include "SilencedChildren.h"
#include "TariffPages.h"
#include "Vtl15CetfTariffFormater.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwgOneMonthBillingZone.h"
#include "Vtl15CwgTariffEditWithName.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <iterator>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

// Translation context of the page title. It is spelled out because tr() in this class would look
// under the name with its namespace, Vtl15::Vtl15CdfEnergyCostCalculatorAnnual.
const char kFormContext[] = "Vtl15CdfEnergyCostCalculatorAnnual";

Vtl15CpcTariffAnnual* editedTariff()
{
    Vtl15CpcTariffs* tariffs = editedTariffs();
    if (!tariffs) {
        qWarning() << "null pointer";
        return nullptr;
    }
    return &tariffs->annual();
}

// What the user set in one month, read before anything is stored.
struct MonthEdit
{
    Settings::ZoneType type;
    // Indexed by the TimeType value itself, so the values in timeTypes() must stay within 0 to 3.
    QTime times[4];
    bool evening;
};

} // namespace

Vtl15CdfEnergyCostCalculatorAnnual::Vtl15CdfEnergyCostCalculatorAnnual(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The form's month editors billingZone_1 to billingZone_12 are January to December.
    Vtl15CwgOneMonthBillingZone* const zones[] = {
        m_ui.billingZone_1, m_ui.billingZone_2,  m_ui.billingZone_3,  m_ui.billingZone_4,
        m_ui.billingZone_5, m_ui.billingZone_6,  m_ui.billingZone_7,  m_ui.billingZone_8,
        m_ui.billingZone_9, m_ui.billingZone_10, m_ui.billingZone_11, m_ui.billingZone_12};
    // Paired by position: entry 0 goes with billingZone_1 and entry 11 with billingZone_12. The
    // assertion checks the count, not the order.
    const QList<Settings::ZoneType> months = Settings::annualZoneTypes();
    Q_ASSERT(months.size() == int(std::size(zones)));
    for (int index = 0; index < months.size(); ++index)
        m_zones << qMakePair(months.at(index), zones[index]);
    // The annual tariff always uses all its twelve months.
    m_ui.tariffEditWithName->setZoneCountVisible(false);
    connect(m_ui.tariffEditWithName, &Vtl15CwgTariffEditWithName::signalChanged, this,
            &Vtl15CdfEnergyCostCalculatorAnnual::slotChanged);
    for (Vtl15CwgOneMonthBillingZone* zone : qAsConst(m_zones))
        connect(zone, &Vtl15CwgOneMonthBillingZone::signalChanged, this,
                &Vtl15CdfEnergyCostCalculatorAnnual::slotChanged);
    // Comes last because it sets the month titles through m_zones and then loads the values by way
    // of refresh.
    retranslate();
}

QList<QObject*> Vtl15CdfEnergyCostCalculatorAnnual::editors() const
{
    // The page itself is not listed, so blocking these objects leaves its own signals open.
    QList<QObject*> objects{m_ui.tariffEditWithName};
    for (Vtl15CwgOneMonthBillingZone* zone : m_zones)
        objects.append(zone);
    return objects;
}

void Vtl15CdfEnergyCostCalculatorAnnual::retranslate()
{
    m_ui.retranslateUi(this);
    m_ui.tariffEditWithName->setTitle(QCoreApplication::translate(kFormContext, "Annual rates"));
    m_ui.tariffEditWithName->retranslateUi();
    for (auto it = m_zones.constBegin(); it != m_zones.constEnd(); ++it) {
        it.value()->retranslateUi();
        // Set after the editor's own texts, so nothing written by retranslateUi can replace the
        // month name.
        it.value()->setTitle(Vtl15CetfTariffFormater::monthName(it.key()));
    }
    for (Settings::TariffRateType type : m_ui.tariffEditWithName->rateTypes())
        m_ui.tariffEditWithName->setRateName(type, Vtl15CetfTariffFormater::rateTypeName(type));
    refresh();
}

void Vtl15CdfEnergyCostCalculatorAnnual::refresh()
{
    Vtl15CpcTariffAnnual* tariff = editedTariff();
    if (!tariff) {
        qWarning() << "null pointer";
        return;
    }
    // Keeps signals of half-filled editors from reaching slotChanged, which would store old
    // contents over values not loaded yet.
    const EditorsBlocker blocker(editors());
    // The currency belongs to the whole set of tariffs and not to the annual one, hence the
    // separate lookup.
    if (Vtl15CpcTariffs* tariffs = editedTariffs())
        m_ui.tariffEditWithName->setCurrency(tariffs->currency());
    m_ui.tariffEditWithName->setTariffSymbol(tariff->name());
    for (Settings::TariffRateType type : m_ui.tariffEditWithName->rateTypes())
        m_ui.tariffEditWithName->setRateValue(type, tariff->rate(type));
    for (auto it = m_zones.constBegin(); it != m_zones.constEnd(); ++it) {
        // qAsConst picks the const billingZone, so loading the page reads the zone without going
        // through the accessor used for changes.
        const Vtl15CpcBillingZone& stored = qAsConst(*tariff).billingZone(it.key());
        for (Settings::TimeType type : Settings::timeTypes())
            it.value()->setTime(type, stored.time(type));
        it.value()->setEveningActive(stored.isEnabled());
        // Painted once the times and the evening flag are both in place.
        it.value()->slotPaintClock();
    }
}

void Vtl15CdfEnergyCostCalculatorAnnual::slotChanged()
{
    Vtl15CpcTariffAnnual* tariff = editedTariff();
    if (!tariff) {
        qWarning() << "null pointer";
        return;
    }
    // Everything shown is read before anything is stored (see the multi-zone page).
    const QString name = m_ui.tariffEditWithName->tariffSymbol();
    QList<QPair<Settings::TariffRateType, double>> rates;
    for (Settings::TariffRateType type : m_ui.tariffEditWithName->rateTypes())
        rates.append(qMakePair(type, m_ui.tariffEditWithName->rateValue(type)));
    // A snapshot by value, one entry per month: a refresh set off by storing January can still
    // reset the December editor, but not the December times held here.
    QList<MonthEdit> months;
    for (auto it = m_zones.constBegin(); it != m_zones.constEnd(); ++it) {
        MonthEdit edit{it.key(), {}, it.value()->isEveningActive()};
        for (Settings::TimeType type : Settings::timeTypes())
            edit.times[type] = it.value()->time(type);
        months.append(edit);
    }

    // Taken only now, since reading needs no block; it lasts to the end of the method and so
    // covers every store below.
    const EditorsBlocker blocker(editors());
    tariff->setName(name);
    for (const auto& rate : rates)
        tariff->setRate(rate.first, rate.second);
    for (const MonthEdit& edit : months) {
        Vtl15CpcBillingZone& stored = tariff->billingZone(edit.type);
        for (Settings::TimeType type : Settings::timeTypes())
            stored.setTime(type, edit.times[type]);
        stored.setEnabled(edit.evening);
    }
}

Vtl15CdfEnergyCostCalculatorAnnual::~Vtl15CdfEnergyCostCalculatorAnnual()
{
    // Done while the members still exist: QWidget deletes the child editors after m_zones is gone,
    // and a late change signal from one of them must not run slotChanged by then.
    silenceChildren(this);
}

} // namespace Vtl15
