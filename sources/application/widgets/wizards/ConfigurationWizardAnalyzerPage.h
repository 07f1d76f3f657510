#pragma once

#include "ConfigurationWizardImagePage.h"
#include "ui_ConfigurationWizardAnalyzerPage.h"

namespace Vtl15 {
class Vtl15Cps;
} // namespace Vtl15

namespace Vtl {
namespace wizards {

// The wizard's first page: the analyzer model, chosen among the offered models and kept in the
// wizard field "analyzer" (its name) that the later pages read; leaving the page gives all four
// points of the document that model. GUI thread.
class ConfigurationWizardAnalyzerPage : public ConfigurationWizardImagePage
{
    Q_OBJECT

public:
    // The field the other pages read the chosen model name from.
    static constexpr char kAnalyzerField[] = "analyzer";

    ConfigurationWizardAnalyzerPage(QWidget* parent, Vtl15::Vtl15Cps& document);
    ~ConfigurationWizardAnalyzerPage() override = default;

    // Lists the offered models, each with its picture; the connected analyzer's model is chosen,
    // without one the model of the document's current point, else the first.
    void initializePage() override;
    // Refuses without a model to choose; a norm of micro-installations that the model cannot
    // record is switched off.
    bool validatePage() override;
    QString summary() const override;

    QComboBox* comboBox() const { return m_ui.analyzerComboBox; }

private:
    Vtl15::Vtl15Cps& m_document;
    Ui_ConfigurationWizardAnalyzerPage m_ui{};
};

} // namespace wizards
} // namespace Vtl
