/*
 * Offers three ways to end the wizard and carries out the one clicked. save and openAdvanced end
 * the wizard themselves through finish, while send leaves that to the synchronizer's
 * operationCompleted signal. The synchronizer is created once, in the constructor, from the
 * services installed at that moment; the other services are looked up anew at each click. Without
 * services, send and save return false and the wizard stays open.
 */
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
#include "Vtl15IdgMessages.h"
#include "WizardSettingsFiles.h"

#include <QtCore/QDebug>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QWizard>

namespace Vtl {
namespace wizards {

namespace {

constexpr int kIconSize = 32;
constexpr int kTitlePointSize = 15;
// The models that have no active point to change.
const char* const kSinglePointModels[] = {"OQT-R18", "OQT-R18P"};

// Compares whole names without regard to case: "oqt-r18p" counts as a single-point model,
// "OQT-R18X" does not.
bool hasSinglePoint(const QString& model)
{
    for (const char* name : kSinglePointModels) {
        if (model.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void describeButton(DescriptiveButton* button, const QString& title, const QString& description,
                    const char* icon)
{
    button->setTitle(title);
    button->setDescription(description);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(kIconSize, kIconSize));
    // Starts from the button's own font and changes only the size, so that family and style are
    // kept.
    QFont font = button->font();
    font.setPointSize(kTitlePointSize);
    button->setTextFont(font);
}

} // namespace

ConfigurationWizardFinalPage::ConfigurationWizardFinalPage(QWidget* parent,
                                                           Vtl15::Vtl15Cps& document)
    : ConfigurationWizardPage(parent, QString(), QString())
    , m_document(document)
{
    m_ui.setupUi(this);
    // The buttons' title, description and picture are the button's own, not properties a form
    // can set.
    describeButton(m_ui.sendButton, tr("Send settings"), tr("Send configuration to analyzer."),
                   "://pixmaps/qssimages/general/hd_icon_config_registration_1.png");
    describeButton(m_ui.saveButton, tr("Save settings"), tr("Save analyzer configuration to file."),
                   "://pixmaps/qssimages/general/hd_icon_file_saveas.png");
    describeButton(m_ui.advancedButton, tr("Advanced settings"),
                   tr("Go to Advanced recording settings."),
                   "://pixmaps/qssimages/general/hd_icon_config_registration.png");
    // The handlers drop the bool results: false simply leaves the wizard open, and the value
    // serves direct callers of send and save.
    connect(m_ui.sendButton, &DescriptiveButton::clicked, this, [this] { send(); });
    connect(m_ui.saveButton, &DescriptiveButton::clicked, this, [this] { save(); });
    connect(m_ui.advancedButton, &DescriptiveButton::clicked, this, [this] { openAdvanced(); });

    // Looked up while the page is built: services registered later leave m_synchronizer null, and
    // send then refuses.
    ConfigurationWizardServices* services = ConfigurationWizardServices::installed();
    RemoteSettingsServices* remote = services ? services->remoteSettingsServices() : nullptr;
    if (remote) {
        m_synchronizer = RemoteSettingsSynchronizer::createForProgram(remote, this);
        // Whatever the exchange's outcome, the synchronizer has told the user; the wizard ends.
        connect(m_synchronizer, &RemoteSettingsSynchronizer::operationCompleted, this,
                [this] { finish(); });
    }
}

void ConfigurationWizardFinalPage::finish()
{
    // wizard() is null while the page belongs to no QWizard; there is nothing to end then.
    if (QWizard* owner = wizard())
        owner->accept();
}

bool ConfigurationWizardFinalPage::send()
{
    ConfigurationWizardServices* services = ConfigurationWizardServices::installed();
    RemoteSettingsServices* remote = services ? services->remoteSettingsServices() : nullptr;
    // Both are needed: the synchronizer sends the settings, and remote names the unit that the
    // task below is meant for.
    if (!m_synchronizer || !remote) {
        qWarning() << "no remote settings services: the settings cannot be sent";
        return false;
    }
    if (!m_synchronizer->send())
        return false;
    const Vtl15::Vtl15CmgAnalyzerUnit unit = remote->presentUnit();
    // The settings are already on their way here, so this counts as success; the steps below would
    // only change an active point that such a model does not have.
    if (hasSinglePoint(unit.medium().name()))
        return true;
    // Numbers start at 0, so this is point 1. The document takes it at once, the analyzer through
    // the queued task, and both get the same number.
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
    // Covers a cancelled dialog as well as absent services; nothing is written and no message is
    // shown.
    if (path.isEmpty())
        return false;
    const Vtl15::Status status = writeWizardSettings(m_document, path);
    // A failed write keeps the wizard open, so that the configuration is not lost unsaved, and
    // the user is told so.
    if (status != Vtl15::Status_Ok) {
        qWarning().noquote() << "unable to save settings file:" << path
                             << Vtl15::statusToString(status);
        Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_OperationError);
        return false;
    }
    // Recorded only after a successful write, so that the application state never takes the path
    // of a failed save from here.
    Vtl15::Vtl15CagPresenterAppState::instance()->applicationState()->setSettingsFilePath(path);
    finish();
    return true;
}

void ConfigurationWizardFinalPage::openAdvanced()
{
    // Without services no screen is shown, yet the wizard still ends.
    if (ConfigurationWizardServices* services = ConfigurationWizardServices::installed())
        services->showRecordingSettingsScreen();
    finish();
}

} // namespace wizards
} // namespace Vtl
