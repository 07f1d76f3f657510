#pragma once

#include "Vtl15CpcCurves.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CpiConfig.h"
#include "Vtl15CwgWidget.h"

class QModelIndex;
class QStackedWidget;
class QTreeWidget;

namespace Vtl15 {

class Vtl15CdfCurveANSI;
class Vtl15CdfCurveCBEMA;
class Vtl15CdfEnergyCostCalculator;
class Vtl15CdfEnergyCostCalculatorAnnual;
class Vtl15CdfEnergyCostCalculatorMultiZone;
class Vtl15CdfEnergyCostCalculatorSingleZone;
class Vtl15CdfImportExclude;
class Vtl15CdfImportTimeSettings;

// The "Data analysis settings" page of the configuration window: working copies of the import
// options (drives the card search skips, time display), the voltage-tolerance curves and the
// energy tariffs, and a tree over their sub-pages. The form is built on the first show; the
// working copies are filled by reloadFromPresenter already before. The tariff pages edit the
// working tariffs; the multi-zone page's refusal to save while its zones conflict is relayed as
// signalEnableAccept. The CBEMA and ANSI pages edit the working curves in place. GUI thread.
class Vtl15CdfImport : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kStackPageCount = 8;

    explicit Vtl15CdfImport(QWidget* parent = nullptr);
    ~Vtl15CdfImport() override = default;

    Vtl15CpiConfig& importConfig() { return m_importConfig; }
    Vtl15CpcCurves& curves() { return m_curves; }
    Vtl15CpcCurves& editedCurves() { return m_curves; }
    Vtl15CpcTariffs& tariffs() { return m_tariffs; }
    Vtl15CpcTariffs& editedTariffs() { return m_tariffs; }

    // The three groups of the configuration presenter's configuration into the working copies.
    void reloadFromPresenter();
    virtual void refresh();
    void retranslate() override;

    // Null until the form is built.
    Vtl15CdfImportExclude* excludePage() const { return m_exclude; }
    Vtl15CdfImportTimeSettings* timePage() const { return m_time; }
    Vtl15CdfCurveCBEMA* cbemaPage() const { return m_cbema; }
    Vtl15CdfCurveANSI* ansiPage() const { return m_ansi; }
    Vtl15CdfEnergyCostCalculator* ratesPage() const { return m_rates; }
    Vtl15CdfEnergyCostCalculatorSingleZone* singleZonePage() const { return m_singleZone; }
    Vtl15CdfEnergyCostCalculatorMultiZone* multiZonePage() const { return m_multiZone; }
    Vtl15CdfEnergyCostCalculatorAnnual* annualPage() const { return m_annual; }
    int currentStackPage() const;

signals:
    void signalEnableAccept(bool bEnabled);

public slots:
    void slotItemClicked(const QModelIndex& rIndex);
    void slotUpdate();
    void slotShowMonit();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();

    Vtl15CpiConfig m_importConfig;
    Vtl15CpcCurves m_curves;
    Vtl15CpcTariffs m_tariffs;
    QTreeWidget* m_tree = nullptr;
    QStackedWidget* m_stack = nullptr;
    Vtl15CdfImportExclude* m_exclude = nullptr;
    Vtl15CdfImportTimeSettings* m_time = nullptr;
    Vtl15CdfCurveCBEMA* m_cbema = nullptr;
    Vtl15CdfCurveANSI* m_ansi = nullptr;
    Vtl15CdfEnergyCostCalculator* m_rates = nullptr;
    Vtl15CdfEnergyCostCalculatorSingleZone* m_singleZone = nullptr;
    Vtl15CdfEnergyCostCalculatorMultiZone* m_multiZone = nullptr;
    Vtl15CdfEnergyCostCalculatorAnnual* m_annual = nullptr;
};

} // namespace Vtl15
