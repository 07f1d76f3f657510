#pragma once

#include "Vtl15FileDialogType.h"

#include <QtCore/QString>

class QWidget;

namespace Vtl15 {

// The screens of the user-interface controller by type. The plot and report types stand for a
// new window each time; the others are single-instance screens.
enum ScreenType : int {
    ScreenType_None = 0,
    ScreenType_LiveMode = 1,
    ScreenType_RecordingSettings = 2,
    ScreenType_AnalyzerBase = 3,
    ScreenType_Config = 4,
    ScreenType_Plot = 5,
    ScreenType_Report = 6,
    ScreenType_Analysis = 7,
    ScreenType_AnalyzerSettings = 8,
    ScreenType_Status = 9
};

// What the main window asks of the user-interface controller above it: show, query and close
// the screens by screen type (ScreenType) and choose a file through the program's file dialogs
// by dialog type (FileDialogType). The application registers its implementation when it creates
// the main window. GUI thread.
class Vtl15IwsScreens
{
public:
    virtual ~Vtl15IwsScreens() = default;

    // Creates the screen on first use, reuses its sub-window when it exists and activates it.
    virtual void showScreen(int type) = 0;
    virtual bool isScreenOpen(int type) const = 0;
    // The type of the screen in the active sub-window; ScreenType_None without one.
    virtual int activeScreenType() const = 0;
    // The open screen of a single-instance type; null when none is open.
    virtual QWidget* openScreen(int type) = 0;
    // Schedules the screen's deletion (with its sub-window) when it is open.
    virtual void closeScreen(int type) = 0;
    // The path chosen in the file dialog of the type; empty when cancelled.
    virtual QString chooseFile(int dialogType) = 0;
    // Opens the file with the program part that owns its type; nothing for an empty path.
    virtual void openFile(const QString& path) = 0;

    // The application's controller; null until one is registered.
    static Vtl15IwsScreens* installed();
    static void setInstalled(Vtl15IwsScreens* screens);
};

} // namespace Vtl15
