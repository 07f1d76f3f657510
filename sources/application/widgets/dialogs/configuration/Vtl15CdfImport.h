#pragma once

#include "Vtl15CpcCurves.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CpiConfig.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfImport.h"

class QModelIndex;

namespace Vtl15 {

// The "Data analysis settings" page of the configuration window: working copies of the import
// options (drives the card search skips, time display), the voltage-tolerance curves and the
// energy tariffs, and a tree over their sub-pages. The form is built on the first show; the
// working copies are filled by reloadFromPresenter already before. The tariff pages edit the
// working tariffs; the multi-zone page's refusal to save while its zones conflict is relayed as
// signalEnableAccept. The CBEMA and ANSI pages edit the working curves in place. The tariff
// pages stand in scroll areas: they are wider than the window may be, and the stack would
// otherwise squeeze the tree beside it. GUI thread.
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
    Vtl15CdfImportExclude* excludePage() const { return m_ui.widget_1; }
    Vtl15CdfImportTimeSettings* timePage() const { return m_ui.widget_4; }
    Vtl15CdfCurveCBEMA* cbemaPage() const { return m_ui.widget_2; }
    Vtl15CdfCurveANSI* ansiPage() const { return m_ui.widget_3; }
    Vtl15CdfEnergyCostCalculator* ratesPage() const { return m_ui.widget_5; }
    Vtl15CdfEnergyCostCalculatorSingleZone* singleZonePage() const { return m_ui.widget_6; }
    Vtl15CdfEnergyCostCalculatorMultiZone* multiZonePage() const { return m_ui.widget_7; }
    Vtl15CdfEnergyCostCalculatorAnnual* annualPage() const { return m_ui.widget_8; }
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
    Vtl15CpiConfig m_importConfig;
    Vtl15CpcCurves m_curves;
    Vtl15CpcTariffs m_tariffs;
    Ui_Vtl15CdfImport m_ui{};
};

} // namespace Vtl15
