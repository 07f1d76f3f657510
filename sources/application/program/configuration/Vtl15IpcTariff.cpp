/*
 * Stores the rates, name and owned billing zones that the concrete tariffs fill from their
 * constructors through ensureRates() and appendZones(). A zone lookup asks the virtual zoneIndex()
 * for a list position and falls back to a default zone when there is none. The map of rates also
 * defines which rates exist: setRate() changes present entries but adds none.
 */
#include "Vtl15IpcTariff.h"

#include <QtCore/QDate>
#include <QtCore/QtDebug>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

// The zone returned for every type a tariff does not have; never changed.
const Vtl15CpcBillingZone& sharedDefaultZone()
{
    static const Vtl15CpcBillingZone kZone;
    return kZone;
}

// All callers share this one object, so a reference kept from an earlier call loses its edits at
// the next lookup of an absent zone.
Vtl15CpcBillingZone& scratchZone()
{
    static Vtl15CpcBillingZone zone;
    zone = sharedDefaultZone();
    return zone;
}

} // namespace

Vtl15IpcTariff::Vtl15IpcTariff(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15IpcTariff::~Vtl15IpcTariff()
{
    qDeleteAll(m_billingZones);
}

Vtl15IpcTariff& Vtl15IpcTariff::operator=(const Vtl15IpcTariff& other)
{
    if (this == &other)
        return *this;
    m_rates = other.m_rates;
    m_name = other.m_name;
    // Values are copied into the existing zone objects, so pointers to them and their signal
    // connections stay valid. With three zones here and one in the source, zone 0 is copied and
    // zones 1 and 2 are reset.
    for (int i = 0; i < m_billingZones.size(); ++i) {
        if (i < other.m_billingZones.size())
            *m_billingZones[i] = *other.m_billingZones.at(i);
        else
            *m_billingZones[i] = sharedDefaultZone();
    }
    return *this;
}

double Vtl15IpcTariff::rate(Settings::TariffRateType type) const
{
    const auto it = m_rates.constFind(type);
    if (it == m_rates.constEnd())
        return std::numeric_limits<double>::quiet_NaN();
    return it.value();
}

void Vtl15IpcTariff::setRate(Settings::TariffRateType type, double value)
{
    const auto it = m_rates.find(type);
    if (it == m_rates.end() || it.value() == value)
        return;
    // With 0.25 stored, a value of -1 leaves 0.25 in place but still signals below, so an editor
    // can show the stored price again. NaN equals nothing, so it too gets past the comparison
    // above and is refused here.
    if (!std::isnan(value) && value >= 0.0)
        it.value() = value;
    emit signalDataChanged();
}

QString Vtl15IpcTariff::name() const
{
    return m_name;
}

void Vtl15IpcTariff::setName(const QString& name)
{
    if (name == m_name)
        return;
    if (name.isEmpty()) {
        emit signalDataChanged();
        emit signalFailDataChanged();
        return;
    }
    m_name = name;
    emit signalDataChanged();
}

QList<Vtl15IpcTariff::Settings::TariffRateType> Vtl15IpcTariff::rateTypes() const
{
    return m_rates.keys();
}

QList<Vtl15IpcTariff::Settings::ZoneType> Vtl15IpcTariff::zoneTypes() const
{
    return {};
}

int Vtl15IpcTariff::zoneIndex(Settings::ZoneType) const
{
    return -1;
}

const Vtl15CpcBillingZone& Vtl15IpcTariff::billingZone(Settings::ZoneType type) const
{
    // The index comes from the override of the concrete tariff; the range check also covers a
    // position for which no zone has been appended.
    const int index = zoneIndex(type);
    if (index < 0 || index >= m_billingZones.size())
        return sharedDefaultZone();
    return *m_billingZones.at(index);
}

Vtl15CpcBillingZone& Vtl15IpcTariff::billingZone(Settings::ZoneType type)
{
    const int index = zoneIndex(type);
    if (index < 0 || index >= m_billingZones.size())
        return scratchZone();
    return *m_billingZones[index];
}

void Vtl15IpcTariff::slotFailDataChanged()
{
    emit signalFailDataChanged();
}

void Vtl15IpcTariff::ensureRates(const QList<Settings::TariffRateType>& types)
{
    for (const Settings::TariffRateType type : types) {
        // A rate already present keeps its price, so repeated calls do not reset it.
        if (!m_rates.contains(type))
            m_rates.insert(type, 0.0);
    }
}

QList<Vtl15CpcBillingZone*> Vtl15IpcTariff::appendZones(const QList<Settings::ZoneType>& types)
{
    QList<Vtl15CpcBillingZone*> zones;
    // The clock is read once for all of them: it costs a look at the time zone each time.
    const int year = QDate::currentDate().year();
    for (int i = 0; i < types.size(); ++i)
        zones.append(new Vtl15CpcBillingZone(year));
    // The list owns the zones from here on and the destructor deletes them; callers use the
    // returned pointers only to connect signals.
    m_billingZones.append(zones);
    return zones;
}

int Vtl15IpcTariff::indexByTable(const Vtl15CmgMap<Settings::ZoneType, int>& table,
                                 Settings::ZoneType type)
{
    const auto it = table.constFind(type);
    if (it == table.constEnd()) {
        qWarning() << "value not handled:" << static_cast<int>(type);
        return -1;
    }
    return it.value();
}

} // namespace Vtl15
