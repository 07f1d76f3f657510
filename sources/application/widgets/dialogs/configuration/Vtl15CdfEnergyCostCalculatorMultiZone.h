#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfEnergyCostCalculatorMultiZone.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QStringList>

class QLabel;

namespace Vtl15 {

class Vtl15CpcTariffMultiZone;

// The "Multi-zone rates" page of the data analysis options: the multi-zone tariff's name, rates,
// number of zones in use and its three billing zones in the working tariffs, and the tariff's
// zone conflicts, while which saving the configuration is refused (signalEnableAccept(false)).
// Without working tariffs the page warns and does nothing. Its form is the Designer form
// Vtl15CdfEnergyCostCalculatorMultiZone.ui. GUI thread.
class Vtl15CdfEnergyCostCalculatorMultiZone : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    using ZoneType = Vtl15CetfTariffsSettings::ZoneType;

    explicit Vtl15CdfEnergyCostCalculatorMultiZone(QWidget* parent = nullptr);
    ~Vtl15CdfEnergyCostCalculatorMultiZone() override;

    void retranslate() override;
    virtual void refresh();

    Vtl15CwgTariffEditWithName* tariffEditor() const { return m_ui.tariffEditWithName; }
    Vtl15CwgBillingZone* billingZone(ZoneType type) const { return m_zones.value(type, nullptr); }
    // The conflict messages as shown; empty while the conflict box is hidden.
    QStringList shownConflicts() const;

signals:
    void signalEnableAccept(bool bEnabled);

public slots:
    void slotZoneCountChanged();
    void slotChanged();

private:
    void showConflicts(const QStringList& messages);
    QList<QObject*> editors() const;

    Ui_Vtl15CdfEnergyCostCalculatorMultiZone m_ui{};
    Vtl15CmgMap<ZoneType, Vtl15CwgBillingZone*> m_zones;
    QList<QPair<QLabel*, QLabel*>> m_warnings;
};

} // namespace Vtl15
