#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CwgWidget.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QStringList>

class QGroupBox;
class QLabel;
class QScrollArea;

namespace Vtl15 {

class Vtl15CpcTariffMultiZone;
class Vtl15CwgBillingZone;
class Vtl15CwgTariffEditWithName;

// The "Multi-zone rates" page of the data analysis options: the multi-zone tariff's name, rates,
// number of zones in use and its three billing zones in the working tariffs, and the tariff's
// zone conflicts, while which saving the configuration is refused (signalEnableAccept(false)).
// Without working tariffs the page warns and does nothing. GUI thread.
class Vtl15CdfEnergyCostCalculatorMultiZone : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    using ZoneType = Vtl15CetfTariffsSettings::ZoneType;

    explicit Vtl15CdfEnergyCostCalculatorMultiZone(QWidget* parent = nullptr);
    ~Vtl15CdfEnergyCostCalculatorMultiZone() override;

    void retranslate() override;
    virtual void refresh();

    Vtl15CwgTariffEditWithName* tariffEditor() const { return m_tariffEditWithName; }
    Vtl15CwgBillingZone* billingZone(ZoneType type) const { return m_zones.value(type, nullptr); }
    // The conflict messages as shown; empty while the conflict box is hidden.
    QStringList shownConflicts() const;

signals:
    void signalEnableAccept(bool bEnabled);

public slots:
    void slotZoneCountChanged();
    void slotChanged();

private:
    void buildForm();
    void showConflicts(const QStringList& messages);
    QList<QObject*> editors() const;

    Vtl15CwgTariffEditWithName* m_tariffEditWithName = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QGroupBox* m_settingsConflicts = nullptr;
    Vtl15CmgMap<ZoneType, Vtl15CwgBillingZone*> m_zones;
    QList<QPair<QLabel*, QLabel*>> m_warnings;
};

} // namespace Vtl15
