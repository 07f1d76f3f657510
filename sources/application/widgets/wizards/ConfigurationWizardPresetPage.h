#pragma once

#include "ConfigurationWizardImagePage.h"
#include "ui_ConfigurationWizardPresetPage.h"

#include <memory>

namespace Vtl15 {
class Vtl15Cps;
} // namespace Vtl15

namespace Vtl {

class AdditionalAveragingTimeSettingsController;

namespace wizards {

// The wizard's starting point for the settings: one of the chosen model's predefined scenarios,
// or the model's standard recording according to a norm it supports (with the additional
// averaging period for the micro-installation norm). Leaving the page reads the chosen file into
// the document, gives every point the chosen model and names the points. GUI thread.
class ConfigurationWizardPresetPage : public ConfigurationWizardImagePage
{
    Q_OBJECT

public:
    // The norm that asks for an additional averaging period.
    static constexpr char kMicroinstallationsNorm[] = "microinstallations_50kW.xml";
    // The event of measure 37 (rapid voltage changes) follows the chosen norm.
    static constexpr int kRapidVoltageChangeMeasure = 37;

    ConfigurationWizardPresetPage(QWidget* parent, Vtl15::Vtl15Cps& document);
    ~ConfigurationWizardPresetPage() override;

    // Refills both lists for the model of the analyzer field and the default locale.
    void initializePage() override;
    // Refuses when the chosen file cannot be read (the document stays as it was) or when
    // neither choice is made.
    bool validatePage() override;
    // "Scenario <name>" or "Standard <title>".
    QString summary() const override;

    QRadioButton* scenarioButton() const { return m_ui.scenarioRadioButton; }
    QRadioButton* standardButton() const { return m_ui.standardRadioButton; }
    QComboBox* scenarioList() const { return m_ui.scenarioComboBox; }
    QComboBox* standardList() const { return m_ui.standardComboBox; }
    QComboBox* additionalAveragingList() const { return m_ui.additionalAveragingComboBox; }
    QLabel* additionalAveragingLabel() const { return m_ui.additionalAveragingLabel; }

public slots:
    // Offers the additional averaging period while the micro-installation norm is chosen for a
    // model that records by it.
    void updateAdditionalAveragingWidget(int index);

private:
    void scenarioClicked(bool checked);
    void standardClicked(bool checked);
    bool applyScenario();
    bool applyStandard();
    // What both choices do after their file was read.
    void applyModelAndNames(const QString& name);
    QString modelName() const;

    Ui_ConfigurationWizardPresetPage m_ui{};
    Vtl15::Vtl15Cps& m_document;
    std::unique_ptr<AdditionalAveragingTimeSettingsController> m_additionalAveragingController;
};

} // namespace wizards
} // namespace Vtl
