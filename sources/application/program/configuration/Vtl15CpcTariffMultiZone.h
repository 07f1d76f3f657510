#pragma once

#include "Vtl15IpcTariff.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace Vtl15 {

// The multi-zone tariff: up to three billing zones with morning-peak, evening-peak and off-peak
// rates, and the check that warns when two visible zones claim the same days.
class Vtl15CpcTariffMultiZone : public Vtl15IpcTariff
{
    Q_OBJECT

public:
    // Conflict codes: the sum of the weights of two zones (zone I 1, II 2, III 4).
    enum Warnings {
        Warnings_Zones1And2 = 3,
        Warnings_Zones1And3 = 5,
        Warnings_Zones2And3 = 6
    };

    static constexpr int kDefaultVisibleZoneCount = 3;
    // At most this many conflict messages are kept.
    static constexpr int kMaxWarningCount = 3;

    explicit Vtl15CpcTariffMultiZone(QObject* parent = nullptr);
    ~Vtl15CpcTariffMultiZone() override = default;

    // The base assignment, then the visible zone count and the warnings. No signal.
    Vtl15CpcTariffMultiZone& operator=(const Vtl15CpcTariffMultiZone& other);

    QList<Settings::ZoneType> zoneTypes() const override;
    // "value not handled:" and -1 for a type other than the three multi-zone types.
    int zoneIndex(Settings::ZoneType type) const override;

    // The conflict messages of the last check.
    QStringList warnings() const { return m_warnings; }
    int visibleBillingZoneCount() const { return m_visibleBillingZoneCount; }
    // Ignored for n outside 1 to the zone count or equal to the current count. Otherwise shows
    // the first n zones, hides the others, rechecks and emits signalDataChanged().
    void setVisibleBillingZoneCount(int n);
    // Recomputes the warnings without a signal.
    void recheckZones();

    // The text of a conflict code ("I,II" ...); empty for another code.
    static QString warningText(int code);

public slots:
    void slotBillingZoneChanged();

private:
    QVector<int> claimedDays(int position, int year, int dayCount) const;
    QString daysText(const QSet<int>& days) const;
    void appendWarnings(const QVector<int>& sum, QStringList& warnings) const;

    QStringList m_warnings;
    int m_visibleBillingZoneCount = kDefaultVisibleZoneCount;
};

} // namespace Vtl15
