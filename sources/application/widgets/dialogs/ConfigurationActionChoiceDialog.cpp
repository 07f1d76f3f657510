#include "ConfigurationActionChoiceDialog.h"

#include "ConfigurationActions.h"
#include "DescriptiveButton.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcDisplay.h"
#include "Vtl15IdgMessages.h"

#include <QtCore/QDebug>
#include <QtGui/QIcon>
#include <QtWidgets/QLayout>

#include <algorithm>

namespace Vtl {

namespace {

constexpr char kIconFolder[] = ":/pixmaps/qssimages/general/";

QIcon actionIcon(const char* file)
{
    return QIcon(QLatin1String(kIconFolder) + QLatin1String(file));
}

Vtl15::Vtl15CpcDisplay& displayOptions()
{
    return Vtl15::Vtl15CagPresenterConfiguration::instance()->configuration()->display();
}

ConfigurationActions* actionsOrWarning()
{
    ConfigurationActions* actions = ConfigurationActions::installed();
    if (actions == nullptr)
        qWarning() << "no recording settings actions registered";
    return actions;
}

} // namespace

ConfigurationActionChoiceDialog::ConfigurationActionChoiceDialog(QWidget* parent)
    : ActionChoiceDialog(parent)
{
    setObjectName(QStringLiteral("ConfigurationActionChoiceDialog"));
    m_wizardButton =
        addAction(tr("Recording settings wizard"),
                  tr("Start recording settings wizard for easy analyzer set up. Send "
                     "settings to an analyzer and start a power study recording."),
                  actionIcon("hd_icon_config_registration_2.png"), [this] { runWizard(); });
    // A button that closes the dialog and does nothing would leave the user guessing.
    const ConfigurationActions* actions = ConfigurationActions::installed();
    m_wizardButton->setEnabled(!actions || actions->hasSettingsWizard());
    addAction(tr("Advanced recording settings"),
              tr("Open recording settings window for advanced settings. Send settings "
                 "to analyzer and start a power study recording."),
              actionIcon("hd_icon_config_registration.png"), [this] { openAdvanced(); });
    addAction(tr("Open settings file"),
              tr("Open saved settings file. Send settings to an "
                 "analyzer and start a power study recording."),
              actionIcon("hd_icon_file_open.png"), [this] { openFile(); });
    setCheckBoxChecked(!displayOptions().showAnalyzerSettingsModesWindow());
    setWindowTitle(tr("Recording settings"));
    // The base's retranslation sets the texts the natural size depends on; the language change
    // it posts repeats them with the same texts.
    retranslate();
    adjustSize();
    // The natural size may be cut to the screen's room: the descriptions then take more lines,
    // which need more height at the width the dialog has.
    if (layout() && layout()->hasHeightForWidth())
        resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
    setFixedSize(size());
}

void ConfigurationActionChoiceDialog::done(int result)
{
    // Every way out (an action, Close, the title bar) passes here, so the choice is never lost.
    displayOptions().setShowAnalyzerSettingsModesWindow(!isCheckBoxChecked());
    const Vtl15::Status saved = Vtl15::Vtl15CagConfigurationTracker::instance()->saveUserSettings();
    ActionChoiceDialog::done(result);
    // The choice holds for this run; a file that was not written would lose it at the next
    // start, so the user is told.
    if (saved != Vtl15::Status_Ok)
        Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_OperationError);
}

void ConfigurationActionChoiceDialog::retranslate()
{
    ActionChoiceDialog::retranslate();
    setCheckBoxText(tr("Use only advanced recording settings"));
    if (m_wizardButton)
        m_wizardButton->setToolTip(
            m_wizardButton->isEnabled()
                ? QString()
                : tr("The recording settings wizard is not available in this version of the "
                     "program. Use the advanced recording settings."));
}

void ConfigurationActionChoiceDialog::runWizard()
{
    accept();
    if (ConfigurationActions* actions = actionsOrWarning())
        actions->runSettingsWizard(this);
}

void ConfigurationActionChoiceDialog::openAdvanced()
{
    accept();
    if (ConfigurationActions* actions = actionsOrWarning())
        actions->openAdvancedSettings();
}

void ConfigurationActionChoiceDialog::openFile()
{
    accept();
    if (ConfigurationActions* actions = actionsOrWarning())
        actions->openSettingsFile(this);
}

} // namespace Vtl
