/*
 * Moves the multi-zone tariff between the working tariffs and the form's editors. refresh() fills
 * the editors from the stored tariff; a change signal from an editor runs slotChanged(), which
 * reads the whole form and stores it. The page does not refresh itself after storing: the tariff's
 * change signal reaches the owning page, whose refresh() calls this one again and so updates the
 * visible zones and the conflicts. The tariff is looked up anew in each method, so no pointer to
 * it outlives a call.
 */
#include "Vtl15CdfEnergyCostCalculatorMultiZone.h"

#include "OptionPagePictures.h"
#include "SilencedChildren.h"
#include "TariffPages.h"
#include "Vtl15CetfTariffFormater.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwgBillingZone.h"
#include "Vtl15CwgTariffEditWithName.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <iterator>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

// The context of the form's own texts, without the namespace. The zone titles go through tr()
// instead, whose context is the class name with its namespace.
const char kFormContext[] = "Vtl15CdfEnergyCostCalculatorMultiZone";

// The zones in the order of the form's zone editors (billingZone_1 to billingZone_3).
struct ZonePlace
{
    Settings::ZoneType type;
    const char* title;
};

const ZonePlace kZones[] = {
    {Settings::ZoneType_Multi1,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfEnergyCostCalculatorMultiZone", "Billing zone I")},
    {Settings::ZoneType_Multi2,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfEnergyCostCalculatorMultiZone", "Billing zone II")},
    {Settings::ZoneType_Multi3,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfEnergyCostCalculatorMultiZone", "Billing zone III")}};

// Null when there are no working tariffs, so each caller checks the result before using it.
Vtl15CpcTariffMultiZone* editedTariff()
{
    Vtl15CpcTariffs* tariffs = editedTariffs();
    if (!tariffs) {
        qWarning() << "null pointer";
        return nullptr;
    }
    return &tariffs->multiZone();
}

// What the user set in one zone editor, read before anything is stored.
struct ZoneEdit
{
    Settings::ZoneType type;
    // Indexed by TimeType, so the values in Settings::timeTypes() must stay within 0 to 3.
    QTime times[4];
    QDate from;
    QDate to;
    bool evening;
    QSet<Qt::DayOfWeek> days;
};

} // namespace

Vtl15CdfEnergyCostCalculatorMultiZone::Vtl15CdfEnergyCostCalculatorMultiZone(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    // The conflict rows' warning picture is one of the option pages' pictures.
    registerOptionPagePictures();
    m_ui.setupUi(this);
    Vtl15CwgBillingZone* const zones[] = {m_ui.billingZone_1, m_ui.billingZone_2,
                                          m_ui.billingZone_3};
    // Pairs by position: kZones[1], the type ZoneType_Multi2, gets billingZone_2. A zone added to
    // one array needs its counterpart at the same index in the other.
    for (int index = 0; index < int(std::size(zones)); ++index)
        m_zones << qMakePair(kZones[index].type, zones[index]);
    m_warnings << qMakePair(m_ui.worning_Icon_1, m_ui.worning_1)
               << qMakePair(m_ui.worning_Icon_2, m_ui.worning_2)
               << qMakePair(m_ui.worning_Icon_3, m_ui.worning_3);
    connect(m_ui.tariffEditWithName, &Vtl15CwgTariffEditWithName::signalZoneCountChanged, this,
            &Vtl15CdfEnergyCostCalculatorMultiZone::slotChanged);
    connect(m_ui.tariffEditWithName, &Vtl15CwgTariffEditWithName::signalChanged, this,
            &Vtl15CdfEnergyCostCalculatorMultiZone::slotChanged);
    for (Vtl15CwgBillingZone* zone : qAsConst(m_zones))
        connect(zone, &Vtl15CwgBillingZone::signalChanged, this,
                &Vtl15CdfEnergyCostCalculatorMultiZone::slotChanged);
    // Comes after m_zones is filled, because retranslate() looks up an editor for every kZones
    // entry. It ends in refresh(), which gives the page its first values.
    retranslate();
}

// Lists the widgets that report changes to slotChanged(). An editor added to the constructor's
// connections belongs here too, so that EditorsBlocker covers it.
QList<QObject*> Vtl15CdfEnergyCostCalculatorMultiZone::editors() const
{
    QList<QObject*> objects{m_ui.tariffEditWithName};
    for (Vtl15CwgBillingZone* zone : m_zones)
        objects.append(zone);
    return objects;
}

void Vtl15CdfEnergyCostCalculatorMultiZone::retranslate()
{
    // The form's texts go first, so that they do not overwrite the titles set in code below.
    m_ui.retranslateUi(this);
    m_ui.tariffEditWithName->setTitle(QCoreApplication::translate(kFormContext, "Multi-zone rate"));
    m_ui.tariffEditWithName->retranslateUi();
    for (const ZonePlace& place : kZones) {
        Vtl15CwgBillingZone* zone = m_zones.value(place.type);
        zone->retranslateUi();
        zone->setTitle(tr(place.title));
    }
    for (Settings::TariffRateType type : m_ui.tariffEditWithName->rateTypes())
        m_ui.tariffEditWithName->setRateName(type, Vtl15CetfTariffFormater::rateTypeName(type));
    // The conflict texts are in the language of their check.
    if (Vtl15CpcTariffs* tariffs = editedTariffs())
        tariffs->multiZone().recheckZones();
    refresh();
}

void Vtl15CdfEnergyCostCalculatorMultiZone::refresh()
{
    Vtl15CpcTariffMultiZone* tariff = editedTariff();
    if (!tariff) {
        qWarning() << "null pointer";
        return;
    }
    // Filling the editors must not look like user input: their signals would run slotChanged()
    // halfway through and store a mix of new and old values.
    const EditorsBlocker blocker(editors());
    if (Vtl15CpcTariffs* tariffs = editedTariffs())
        m_ui.tariffEditWithName->setCurrency(tariffs->currency());
    for (Settings::TariffRateType type : m_ui.tariffEditWithName->rateTypes())
        m_ui.tariffEditWithName->setRateValue(type, tariff->rate(type));
    m_ui.tariffEditWithName->setZoneCount(tariff->visibleBillingZoneCount());
    // This call applies the stored count to the zone editors' visibility; the count editor's own
    // signal leads to slotChanged(), not here.
    slotZoneCountChanged();
    m_ui.tariffEditWithName->setTariffSymbol(tariff->name());
    for (auto it = m_zones.constBegin(); it != m_zones.constEnd(); ++it) {
        const Vtl15CpcBillingZone& stored = qAsConst(*tariff).billingZone(it.key());
        Vtl15CwgBillingZone* zone = it.value();
        for (Settings::TimeType type : Settings::timeTypes())
            zone->setTime(type, stored.time(type));
        // The editor's evening switch shows the zone's enabled flag; slotChanged() stores it back
        // the same way.
        zone->setEveningActive(stored.isEnabled());
        zone->setYear(stored.year());
        zone->setDateFrom(stored.dateFrom());
        zone->setDateTo(stored.dateTo());
        zone->setCheckedDays(stored.days());
        zone->slotPaintClock();
    }
    showConflicts(tariff->warnings());
}

void Vtl15CdfEnergyCostCalculatorMultiZone::slotZoneCountChanged()
{
    Vtl15CpcTariffs* tariffs = editedTariffs();
    if (!tariffs) {
        qWarning() << "null pointer";
        return;
    }
    const int count = tariffs->multiZone().visibleBillingZoneCount();
    // With a count of 2, mid(0, 2) keeps the first two zone types and the editor of the third is
    // hidden. Hidden editors still take part in refresh() and slotChanged(), so their zones go on
    // being filled and stored.
    const QList<Settings::ZoneType> active = Settings::multiZoneTypes().mid(0, count);
    for (auto it = m_zones.constBegin(); it != m_zones.constEnd(); ++it)
        it.value()->setVisible(active.contains(it.key()));
}

void Vtl15CdfEnergyCostCalculatorMultiZone::slotChanged()
{
    Vtl15CpcTariffMultiZone* tariff = editedTariff();
    if (!tariff) {
        qWarning() << "null pointer";
        return;
    }
    // Everything shown is read before anything is stored: every stored value makes the data
    // analysis page refresh this page, which puts the stored values back into the editors.
    QList<QPair<Settings::TariffRateType, double>> rates;
    for (Settings::TariffRateType type : m_ui.tariffEditWithName->rateTypes())
        rates.append(qMakePair(type, m_ui.tariffEditWithName->rateValue(type)));
    const int zoneCount = m_ui.tariffEditWithName->zoneCount();
    const QString name = m_ui.tariffEditWithName->tariffSymbol();
    // For example, the refresh after storing a rate sets a zone time just changed by the user back
    // to the stored one; the copy in ZoneEdit still holds the new time.
    QList<ZoneEdit> zones;
    for (auto it = m_zones.constBegin(); it != m_zones.constEnd(); ++it) {
        ZoneEdit edit{it.key(),
                      {},
                      it.value()->dateFrom(),
                      it.value()->dateTo(),
                      it.value()->isEveningActive(),
                      it.value()->checkedDays()};
        for (Settings::TimeType type : Settings::timeTypes())
            edit.times[type] = it.value()->time(type);
        zones.append(edit);
    }

    const EditorsBlocker blocker(editors());
    for (const auto& rate : rates)
        tariff->setRate(rate.first, rate.second);
    tariff->setVisibleBillingZoneCount(zoneCount);
    tariff->setName(name);
    for (const ZoneEdit& edit : zones) {
        Vtl15CpcBillingZone& stored = tariff->billingZone(edit.type);
        for (Settings::TimeType type : Settings::timeTypes())
            stored.setTime(type, edit.times[type]);
        stored.setDates(edit.from, edit.to);
        stored.setEnabled(edit.evening);
        stored.setDays(edit.days);
    }
}

void Vtl15CdfEnergyCostCalculatorMultiZone::showConflicts(const QStringList& messages)
{
    if (messages.isEmpty()) {
        m_ui.settingsConflicts->hide();
        emit signalEnableAccept(true);
        return;
    }
    m_ui.settingsConflicts->show();
    // Two messages fill rows 0 and 1; row 2 is hidden and its text cleared, so nothing of an
    // earlier check remains in it. Saving is refused because the list is not empty, whatever the
    // number of rows.
    for (int row = 0; row < m_warnings.size(); ++row) {
        const bool shown = row < messages.size();
        m_warnings.at(row).first->setVisible(shown);
        m_warnings.at(row).second->setVisible(shown);
        m_warnings.at(row).second->setText(shown ? messages.at(row) : QString());
    }
    emit signalEnableAccept(false);
}

QStringList Vtl15CdfEnergyCostCalculatorMultiZone::shownConflicts() const
{
    QStringList messages;
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false while
    // the page is off screen, and the messages would be missed.
    if (m_ui.settingsConflicts->isHidden())
        return messages;
    for (const auto& row : m_warnings) {
        if (!row.second->isHidden())
            messages.append(row.second->text());
    }
    return messages;
}

Vtl15CdfEnergyCostCalculatorMultiZone::~Vtl15CdfEnergyCostCalculatorMultiZone()
{
    // QWidget's destructor deletes the child widgets later, when this class's part of the object
    // is gone, so they are silenced while its slots can still run.
    silenceChildren(this);
}

} // namespace Vtl15
