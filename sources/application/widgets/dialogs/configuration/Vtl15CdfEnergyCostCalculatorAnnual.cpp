#include "Vtl15CdfEnergyCostCalculatorAnnual.h"

#include "FormWidgets.h"
#include "SilencedChildren.h"
#include "TariffPages.h"
#include "Vtl15CetfTariffFormater.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwgOneMonthBillingZone.h"
#include "Vtl15CwgTariffEditWithName.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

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
    QTime times[4];
    bool evening;
};

} // namespace

Vtl15CdfEnergyCostCalculatorAnnual::Vtl15CdfEnergyCostCalculatorAnnual(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    buildForm();
    // The annual tariff always uses all its twelve months.
    m_tariffEditWithName->setZoneCountVisible(false);
    connect(m_tariffEditWithName, &Vtl15CwgTariffEditWithName::signalChanged, this,
            &Vtl15CdfEnergyCostCalculatorAnnual::slotChanged);
    for (Vtl15CwgOneMonthBillingZone* zone : qAsConst(m_zones))
        connect(zone, &Vtl15CwgOneMonthBillingZone::signalChanged, this,
                &Vtl15CdfEnergyCostCalculatorAnnual::slotChanged);
    retranslate();
}

void Vtl15CdfEnergyCostCalculatorAnnual::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CdfEnergyCostCalculatorAnnual"));
    auto* layout = named(new QVBoxLayout(this), "verticalLayout");
    m_tariffEditWithName = makeNamed<Vtl15CwgTariffEditWithName>(this, "tariffEditWithName");
    layout->addWidget(m_tariffEditWithName);
    m_scrollArea = makeNamed<QScrollArea>(this, "scrollArea");
    m_scrollArea->setWidgetResizable(true);
    auto* contents = makeNamed<QWidget>(m_scrollArea, "scrollAreaWidgetContents");
    auto* monthsLine = named(new QHBoxLayout(contents), "horizontalLayout");
    const QList<Settings::ZoneType> months = Settings::annualZoneTypes();
    for (int index = 0; index < months.size(); ++index) {
        auto* zone = new Vtl15CwgOneMonthBillingZone(contents);
        zone->setObjectName(QStringLiteral("billingZone_%1").arg(index + 1));
        monthsLine->addWidget(zone);
        m_zones << qMakePair(months.at(index), zone);
    }
    m_scrollArea->setWidget(contents);
    layout->addWidget(m_scrollArea, 1);
}

QList<QObject*> Vtl15CdfEnergyCostCalculatorAnnual::editors() const
{
    QList<QObject*> objects{m_tariffEditWithName};
    for (Vtl15CwgOneMonthBillingZone* zone : m_zones)
        objects.append(zone);
    return objects;
}

void Vtl15CdfEnergyCostCalculatorAnnual::retranslate()
{
    m_tariffEditWithName->setTitle(QCoreApplication::translate(kFormContext, "Annual rates"));
    m_tariffEditWithName->retranslateUi();
    for (auto it = m_zones.constBegin(); it != m_zones.constEnd(); ++it) {
        it.value()->retranslateUi();
        it.value()->setTitle(Vtl15CetfTariffFormater::monthName(it.key()));
    }
    for (Settings::TariffRateType type : m_tariffEditWithName->rateTypes())
        m_tariffEditWithName->setRateName(type, Vtl15CetfTariffFormater::rateTypeName(type));
    refresh();
}

void Vtl15CdfEnergyCostCalculatorAnnual::refresh()
{
    Vtl15CpcTariffAnnual* tariff = editedTariff();
    if (!tariff) {
        qWarning() << "null pointer";
        return;
    }
    const EditorsBlocker blocker(editors());
    if (Vtl15CpcTariffs* tariffs = editedTariffs())
        m_tariffEditWithName->setCurrency(tariffs->currency());
    m_tariffEditWithName->setTariffSymbol(tariff->name());
    for (Settings::TariffRateType type : m_tariffEditWithName->rateTypes())
        m_tariffEditWithName->setRateValue(type, tariff->rate(type));
    for (auto it = m_zones.constBegin(); it != m_zones.constEnd(); ++it) {
        const Vtl15CpcBillingZone& stored = qAsConst(*tariff).billingZone(it.key());
        for (Settings::TimeType type : Settings::timeTypes())
            it.value()->setTime(type, stored.time(type));
        it.value()->setEveningActive(stored.isEnabled());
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
    const QString name = m_tariffEditWithName->tariffSymbol();
    QList<QPair<Settings::TariffRateType, double>> rates;
    for (Settings::TariffRateType type : m_tariffEditWithName->rateTypes())
        rates.append(qMakePair(type, m_tariffEditWithName->rateValue(type)));
    QList<MonthEdit> months;
    for (auto it = m_zones.constBegin(); it != m_zones.constEnd(); ++it) {
        MonthEdit edit{it.key(), {}, it.value()->isEveningActive()};
        for (Settings::TimeType type : Settings::timeTypes())
            edit.times[type] = it.value()->time(type);
        months.append(edit);
    }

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
    silenceChildren(this);
}

} // namespace Vtl15
