/*
 * Forwards the synchronizer's calls to the program's shared presenters, the transfer side, the
 * main window and the dialogs. The class adds no fields of its own, so an answer reflects what
 * those objects hold at the moment of the call. The local settings document links two of the
 * calls: a read from the analyzer marks it busy, and the marks on its measurement points tell
 * whether changes are unsaved.
 */
#include "RecordingSettingsServices.h"

#include "AnalyzerUpdateMessage.h"
#include "NormPointsMessage.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15Cdg.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsTimeDateTime.h"
#include "Vtl15CwsMain.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

namespace Vtl15 {

namespace {

constexpr const char* kConfigurationSentIcon = ":/pixmaps/dialogs/generals/success.png";
// Message_NormSettingsMissing's mode of a settings exchange (1 is an import's).
constexpr quint8 kNormMessageSettings = 0;

} // namespace

RecordingSettingsServices* RecordingSettingsServices::instance()
{
    // Built on the first call and kept until the program ends; callers get a plain pointer and
    // must not delete it.
    static RecordingSettingsServices services;
    return &services;
}

Vtl15Cps& RecordingSettingsServices::settings(int index)
{
    return Vtl15CagPresenterSettings::instance()->settings(index);
}

bool RecordingSettingsServices::hasUnsavedChanges() const
{
    Vtl15Cps& local = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Local);
    // One point without its local mark is enough: if the second point lacks it, the answer is true
    // and the later points are not looked at. False means that every point carries the mark.
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
        if (!local.measurementPoint(number).localMark())
            return true;
    }
    return false;
}

void RecordingSettingsServices::setReadingFromAnalyzer(bool reading)
{
    // Only the local document is marked busy. The mark stays until a call with false, so a read
    // that fails must make that call too.
    Vtl15CagPresenterSettings::instance()
        ->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
        .setBusy(reading);
}

Vtl15CmgAnalyzerUnit RecordingSettingsServices::presentUnit() const
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

std::optional<bool> RecordingSettingsServices::allowsOnlineWork() const
{
    const Vtl15ImtcCapabilities* capabilities =
        Vtl15CagTaskCommanderTransfer::capabilities(presentUnit().medium());
    // No capabilities for the unit's medium gives an empty answer, which is not the same as false:
    // callers have to test for a value before they read it.
    if (!capabilities)
        return std::nullopt;
    return capabilities->allowsOnlineWork();
}

void RecordingSettingsServices::showConnectionWizard()
{
    if (Vtl15CwsMain* window = Vtl15CagUserInterface::instance()->mainWindow())
        window->runConnectionWizard();
}

QDateTime RecordingSettingsServices::analyzerDateTime() const
{
    return Vtl15CagPresenterSettings::instance()->timeDateTime().analyzerDateTime();
}

int RecordingSettingsServices::recordingState() const
{
    // The status poll of the status line (and of the live-mode and control screens) keeps it.
    return int(Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().recordingState());
}

int RecordingSettingsServices::showMessage(MessageId message)
{
    // The synchronizer's firmware checks all end in this message: it names the firmware needed.
    if (message == Message_AnalyzerNeedsUpdate)
        return showAnalyzerNeedsUpdate();
    return Vtl15CagDialogFactory::exec(int(message));
}

bool RecordingSettingsServices::askStartRecording()
{
    Vtl15Cdg dialog(Vtl15CagUserInterface::instance()->dialogParent());
    // The texts are lookup keys in the dialog factory's translation context. Changing a literal or
    // the context here makes the lookup miss, and the literal itself is shown.
    dialog.setContent(
        Vtl15Cdg::ButtonSet_YesNo,
        QCoreApplication::translate("Vtl15::Vtl15CagDialogFactory", "Configuration sent"),
        QString::fromLatin1(kConfigurationSentIcon),
        {QCoreApplication::translate("Vtl15::Vtl15CagDialogFactory",
                                     "Configuration succesfully sent to the analyzer."),
         QCoreApplication::translate("Vtl15::Vtl15CagDialogFactory",
                                     "Do you wish to start recording?")});
    // Only the result 1 counts as consent; every other result gives false, so no recording is
    // started on it.
    return Vtl15CagDialogFactory::run(dialog) == 1;
}

void RecordingSettingsServices::showMissingNormSettings(const Vtl15CmgAnalyzerUnit& unit)
{
    // The default norm's name is read at the time of the call. The lambda drops the dialog's
    // result, as this message asks for no decision.
    showMeasurementPointsMessage(
        unit, kNormMessageSettings, *Vtl15CagPresenterSettings::instance(),
        Vtl15CagPresenterConfiguration::instance()->configuration()->defaultNorm().normName(),
        [](int id, const QStringList& arguments) { Vtl15CagDialogFactory::exec(id, arguments); });
}

void RecordingSettingsServices::showStatusScreen()
{
    Vtl15CagUserInterface::instance()->showScreen(ScreenType_Status);
}

void RecordingSettingsServices::refreshLiveMode()
{
    refreshLiveModeScreen();
}

void RecordingSettingsServices::updateLiveModeTabs()
{
    updateLiveModeTabsVisibility();
}

void RecordingSettingsServices::restoreOverrideCursor()
{
    // Qt keeps override cursors on a stack and this takes off the top one only: after two were
    // set, one call still leaves the first showing.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace Vtl15
