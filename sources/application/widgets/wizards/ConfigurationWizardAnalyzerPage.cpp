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
#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>

namespace Vtl {
namespace wizards {

namespace {

constexpr char kImage[] = "://pixmaps/qssimages/general/newanalyzer.png";

} // namespace

ConfigurationWizardAnalyzerPage::ConfigurationWizardAnalyzerPage(QWidget* parent,
                                                                 Vtl15::Vtl15Cps& document)
    : ConfigurationWizardImagePage(parent, tr("Analyzer"), tr("Please select analyzer model"),
                                   Orientation_Horizontal)
    , m_document(document)
{
    setObjectName(QStringLiteral("ConfigurationWizardAnalyzerPage"));
    setImage(QPixmap(QString::fromLatin1(kImage)));
    setDescription(tr("Select analyzer:"));
    m_models = new QComboBox(this);
    m_models->setObjectName(QStringLiteral("analyzerComboBox"));
    addContentWidget(m_models);
    registerField(QString::fromLatin1(kAnalyzerField), m_models, "currentText");
}

void ConfigurationWizardAnalyzerPage::initializePage()
{
    m_models->clear();
    for (Vtl15::Vtl15IcgMainModule* module : wizardModules()) {
        const Vtl15::Vtl15ImgModuleDescription* description =
            module ? module->moduleDescription() : nullptr;
        if (!description)
            continue;
        m_models->addItem(QIcon(description->picture()), description->name());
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
    const int index = m_models->findText(chosen);
    if (index >= 0)
        m_models->setCurrentIndex(index);
}

bool ConfigurationWizardAnalyzerPage::validatePage()
{
    const QString name = m_models->currentText();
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
    return m_models->currentText();
}

} // namespace wizards
} // namespace Vtl
