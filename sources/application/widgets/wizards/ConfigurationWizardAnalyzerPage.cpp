/*
 * Fills the analyzer list from the wizard's modules, preselects a fitting model and, on leaving,
 * writes the chosen name into the document. The constructor sets up the form before handing its
 * widgets to the base class and binding the list's current text to the wizard field. validatePage
 * first drops a norm the new model cannot record, then passes the model on.
 */
#include "ConfigurationWizardAnalyzerPage.h"

#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"
#include "WizardModels.h"

#include <QtGui/QIcon>

namespace Vtl {
namespace wizards {

ConfigurationWizardAnalyzerPage::ConfigurationWizardAnalyzerPage(QWidget* parent,
                                                                 Vtl15::Vtl15Cps& document)
    : ConfigurationWizardImagePage(parent)
    , m_document(document)
{
    m_ui.setupUi(this);
    useForm(m_ui.image, m_ui.description, m_ui.horizontalLayout);
    registerField(QString::fromLatin1(kAnalyzerField), m_ui.analyzerComboBox, "currentText");
}

void ConfigurationWizardAnalyzerPage::initializePage()
{
    // The page can be entered more than once; without clearing, the models would be listed again.
    m_ui.analyzerComboBox->clear();
    for (Vtl15::Vtl15IcgMainModule* module : wizardModules()) {
        const Vtl15::Vtl15ImgModuleDescription* description =
            module ? module->moduleDescription() : nullptr;
        if (!description)
            continue;
        m_ui.analyzerComboBox->addItem(QIcon(description->picture()), description->name());
    }
    // The settings are meant for the connected analyzer; without one, for the document's model.
    QString chosen = connectedWizardModel();
    if (chosen.isEmpty()) {
        const Vtl15::Vtl15CmgModelDescription* model =
            Vtl15::Vtl15CmgModelCatalogue::instance().descriptionOf(
                m_document.currentMeasurementPoint().general().analyzer());
        if (model)
            chosen = model->name();
    }
    const int index = m_ui.analyzerComboBox->findText(chosen);
    // findText gives -1 for a name that is not offered; the list then stays on its first entry,
    // which it selected by itself when that entry was added.
    if (index >= 0)
        m_ui.analyzerComboBox->setCurrentIndex(index);
}

bool ConfigurationWizardAnalyzerPage::validatePage()
{
    const QString name = m_ui.analyzerComboBox->currentText();
    // The text is empty when no module yielded a description, as the list then has no entry.
    if (name.isEmpty())
        return false;
    Vtl15::Vtl15CpsGeneral& general = m_document.currentMeasurementPoint().general();
    if (general.isNormMicroinstallations() && !supportsMicroinstallations(name))
        general.setEn50160(false);
    setWizardModel(m_document, name);
    return true;
}

QString ConfigurationWizardAnalyzerPage::summary() const
{
    return m_ui.analyzerComboBox->currentText();
}

} // namespace wizards
} // namespace Vtl
