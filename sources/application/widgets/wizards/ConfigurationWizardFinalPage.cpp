#include "ConfigurationWizardFinalPage.h"

#include "ConfigurationWizardServices.h"
#include "DescriptiveButton.h"
#include "RemoteSettingsServices.h"
#include "RemoteSettingsSynchronizer.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CmgTask.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15Cps.h"
#include "WizardSettingsFiles.h"

#include <QtCore/QDebug>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QWizard>

namespace Vtl {
namespace wizards {

namespace {

constexpr int kIconSize = 32;
constexpr int kTitlePointSize = 15;
// The models that have no active point to change.
const char* const kSinglePointModels[] = {"OQT-R18", "OQT-R18P"};

bool hasSinglePoint(const QString& model)
{
    for (const char* name : kSinglePointModels) {
        if (model.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

ConfigurationWizardFinalPage::ConfigurationWizardFinalPage(QWidget* parent,
                                                           Vtl15::Vtl15Cps& document)
    : ConfigurationWizardPage(parent, tr("Wizard summary"),
                              tr("What would you like to do with your configuration?"))
    , m_document(document)
{
    setObjectName(QStringLiteral("ConfigurationWizardFinalPage"));
    m_grid = new QGridLayout(this);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_send = addButton(tr("Send settings"), tr("Send configuration to analyzer."),
                       "://pixmaps/qssimages/general/hd_icon_config_registration_1.png");
    m_send->setObjectName(QStringLiteral("sendButton"));
    m_save = addButton(tr("Save settings"), tr("Save analyzer configuration to file."),
                       "://pixmaps/qssimages/general/hd_icon_file_saveas.png");
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_advanced = addButton(tr("Advanced settings"), tr("Go to Advanced recording settings."),
                           "://pixmaps/qssimages/general/hd_icon_config_registration.png");
    m_advanced->setObjectName(QStringLiteral("advancedButton"));
    connect(m_send, &DescriptiveButton::clicked, this, [this] { send(); });
    connect(m_save, &DescriptiveButton::clicked, this, [this] { save(); });
    connect(m_advanced, &DescriptiveButton::clicked, this, [this] { openAdvanced(); });

    ConfigurationWizardServices* services = ConfigurationWizardServices::installed();
    RemoteSettingsServices* remote = services ? services->remoteSettingsServices() : nullptr;
    if (remote) {
        m_synchronizer = RemoteSettingsSynchronizer::createForProgram(remote, this);
        // Whatever the exchange's outcome, the synchronizer has told the user; the wizard ends.
        connect(m_synchronizer, &RemoteSettingsSynchronizer::operationCompleted, this,
                [this] { finish(); });
    }
}

DescriptiveButton* ConfigurationWizardFinalPage::addButton(const QString& title,
                                                           const QString& description,
                                                           const char* icon)
{
    auto* button = new DescriptiveButton(this);
    button->setTitle(title);
    button->setDescription(description);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setStyleSheet(QStringLiteral("color: black;"));
    QFont font = button->font();
    font.setPointSize(kTitlePointSize);
    button->setTextFont(font);
    m_grid->addWidget(button, m_grid->rowCount(), 1);
    return button;
}

void ConfigurationWizardFinalPage::finish()
{
    if (QWizard* owner = wizard())
        owner->accept();
}

bool ConfigurationWizardFinalPage::send()
{
    ConfigurationWizardServices* services = ConfigurationWizardServices::installed();
    RemoteSettingsServices* remote = services ? services->remoteSettingsServices() : nullptr;
    if (!m_synchronizer || !remote) {
        qWarning() << "no remote settings services: the settings cannot be sent";
        return false;
    }
    if (!m_synchronizer->send())
        return false;
    const Vtl15::Vtl15CmgAnalyzerUnit unit = remote->presentUnit();
    if (hasSinglePoint(unit.medium().name()))
        return true;
    const Vtl15::Vtl15CmgMeasurementPointNumber first(0);
    m_document.control().setMeasurementPoint(first);
    Vtl15::Vtl15CagTaskAdmiral::instance()->queueTask(
        Vtl15::Vtl15CmgTask(unit, Vtl15::Vtl15CmotAnalyzerControl(true, false, first)));
    return true;
}

bool ConfigurationWizardFinalPage::save()
{
    ConfigurationWizardServices* services = ConfigurationWizardServices::installed();
    const QString path = services ? services->chooseSettingsFileToSave() : QString();
    if (path.isEmpty())
        return false;
    const Vtl15::Status status = writeWizardSettings(m_document, path);
    // A failed write keeps the wizard open, so that the configuration is not lost unsaved.
    if (status != Vtl15::Status_Ok) {
        qWarning().noquote() << "unable to save settings file:" << path
                             << Vtl15::statusToString(status);
        return false;
    }
    Vtl15::Vtl15CagPresenterAppState::instance()->applicationState()->setSettingsFilePath(path);
    finish();
    return true;
}

void ConfigurationWizardFinalPage::openAdvanced()
{
    if (ConfigurationWizardServices* services = ConfigurationWizardServices::installed())
        services->showRecordingSettingsScreen();
    finish();
}

} // namespace wizards
} // namespace Vtl
