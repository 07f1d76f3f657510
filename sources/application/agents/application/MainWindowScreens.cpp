/*
 * Translates the main window's requests into calls on the controller, the file-dialog factory and
 * the file dispatcher. It keeps no state, so screen types pass straight through and the controller
 * remains the one place that knows which screens are open. Closing is the exception to the plain
 * forwarding, because the controller has a separate close method for each screen.
 */
#include "MainWindowScreens.h"

#include "Vtl15CagFileDialogFactory.h"
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsLiveMode.h"

namespace Vtl15 {

namespace {

// Fetched anew at each call and dereferenced without a check, so the controller must exist before
// any of these methods is used.
Vtl15CagUserInterface& controller()
{
    return *Vtl15CagUserInterface::instance();
}

} // namespace

void MainWindowScreens::showScreen(int type)
{
    controller().showScreen(type);
}

bool MainWindowScreens::isScreenOpen(int type) const
{
    return controller().isScreenOpen(type);
}

int MainWindowScreens::activeScreenType() const
{
    return controller().activeScreenType();
}

QWidget* MainWindowScreens::openScreen(int type)
{
    return controller().existingScreen(type);
}

// A new screen type needs its own case here; a type that is not listed is ignored without a
// message.
void MainWindowScreens::closeScreen(int type)
{
    switch (type) {
    case ScreenType_AnalyzerBase: controller().closeAnalyzerBaseScreen(); break;
    case ScreenType_Config: controller().closeConfigScreen(); break;
    case ScreenType_LiveMode: controller().closeLiveModeScreen(); break;
    case ScreenType_RecordingSettings: controller().closeRecordingSettingsScreen(); break;
    case ScreenType_Analysis: controller().closeAnalysisScreen(); break;
    case ScreenType_AnalyzerSettings: controller().closeAnalyzerSettingsScreen(); break;
    case ScreenType_Status: controller().closeStatusScreen(); break;
    default: break;
    }
}

QString MainWindowScreens::chooseFile(int dialogType)
{
    // The folder type chooses a folder, not a file in it.
    if (dialogType == FileDialogType_SelectDirectory)
        return Vtl15CagFileDialogFactory::instance()->getDirectoryName(dialogType);
    return Vtl15CagFileDialogFactory::instance()->getFileName(dialogType);
}

// An empty path, meaning no file, is dropped before it reaches the dispatcher.
void MainWindowScreens::openFile(const QString& path)
{
    if (!path.isEmpty())
        Vtl15CagMimeDispatcher::instance()->dispatchFile(path);
}

// Created on the first call and shared by all callers, who must not delete it.
MainWindowScreens* mainWindowScreens()
{
    static MainWindowScreens screens;
    return &screens;
}

// The screen is shown first, so that it is there when its clamps slot is called; if the controller
// still returns none, the request ends quietly.
void MainWindowScreens::showProbesSetup()
{
    controller().showScreen(ScreenType_AnalyzerSettings);
    if (Vtl15CwsAnalyzerSettings* screen = controller().analyzerSettingsScreen())
        screen->slotClamps();
}

// The open check comes first, so a live-mode screen that is not open is answered with null. The
// result is a plain QObject, which spares the caller the screen's class.
QObject* MainWindowScreens::openLiveModeScreen()
{
    return controller().isScreenOpen(ScreenType_LiveMode)
        ? controller().existingScreen(ScreenType_LiveMode)
        : nullptr;
}

} // namespace Vtl15
