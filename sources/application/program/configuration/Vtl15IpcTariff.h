#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CpcBillingZone.h"
#include "Vtl15Ipg.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl15 {

// Base of the energy tariffs: the price of each rate, the tariff's name and its billing zones, one
// per zone type of the tariff's kind, owned by the tariff. GUI thread only.
class Vtl15IpcTariff : public Vtl15Ipg
{
    Q_OBJECT

public:
    using Settings = Vtl15CetfTariffsSettings;

    explicit Vtl15IpcTariff(QObject* parent = nullptr);
    // Not copy-constructible: the zones are owned; copy values with the assignment.
    Vtl15IpcTariff(const Vtl15IpcTariff&) = delete;
    ~Vtl15IpcTariff() override;

    // Copies the rates and the name, and each zone of the same position (a zone the source lacks
    // is reset to a default zone). The zone list keeps its length. No signal.
    Vtl15IpcTariff& operator=(const Vtl15IpcTariff& other);

    // The stored price, or a quiet NaN when the tariff has no such rate.
    virtual double rate(Settings::TariffRateType type) const;
    // Stores a non-negative price of a rate the tariff has; a negative or NaN price is refused.
    // Either way signalDataChanged() is emitted when the price differs, so editors re-read it.
    virtual void setRate(Settings::TariffRateType type, double value);
    virtual QString name() const;
    // An empty name is refused with signalDataChanged() and then signalFailDataChanged().
    virtual void setName(const QString& name);
    // The rates present, ascending.
    virtual QList<Settings::TariffRateType> rateTypes() const;
    // The zone types of the tariff's kind, in zone-list order.
    virtual QList<Settings::ZoneType> zoneTypes() const;
    // Position of a zone type in the zone list; -1 when the kind has no such zone.
    virtual int zoneIndex(Settings::ZoneType type) const;

    // The zone of a type; for a type the tariff has not, a shared default zone.
    const Vtl15CpcBillingZone& billingZone(Settings::ZoneType type) const;
    // The zone of a type for changing; for a type the tariff has not, a scratch zone that is reset
    // to default on every such call, so edits of absent zones never leak into other lookups.
    Vtl15CpcBillingZone& billingZone(Settings::ZoneType type);
    const QList<Vtl15CpcBillingZone*>& billingZones() const { return m_billingZones; }

signals:
    void signalFailDataChanged();

public slots:
    virtual void slotFailDataChanged();

protected:
    // Adds the rates not yet present, each at 0.0.
    void ensureRates(const QList<Settings::TariffRateType>& types);
    // Appends one default zone per type, in order; returns the new zones.
    QList<Vtl15CpcBillingZone*> appendZones(const QList<Settings::ZoneType>& types);
    // zoneIndex() by a fixed table of the kind; other types log "value not handled:".
    static int indexByTable(const Vtl15CmgMap<Settings::ZoneType, int>& table,
                            Settings::ZoneType type);

    Vtl15CmgMap<Settings::TariffRateType, double> m_rates;
    QString m_name;
    QList<Vtl15CpcBillingZone*> m_billingZones;
};

} // namespace Vtl15
