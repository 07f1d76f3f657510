#pragma once

#include "Vtl15FileDialogType.h"

#include <QtCore/QString>

class QWidget;

namespace Vtl15 {

// What the analysis screen and its views ask of the user-interface controller, which sits above
// them: close the plot and report windows, close the analysis screen itself (deleted later), run
// the main window's Analyze action again, tell whether a screen that talks to the analyzer
// online is open, and ask the user where to save a recording or another file.
// The controller registers its implementation when it creates the analysis screen. GUI thread.
class Vtl15IwvAnalysisWindows
{
public:
    virtual ~Vtl15IwvAnalysisWindows() = default;

    virtual void closeAllPlotWindows() = 0;
    virtual void closeAllReportWindows() = 0;
    virtual void closeAnalysisScreen() = 0;
    // The live-mode, status or analyzer-settings screen is open (a download must then not switch
    // the analyzer into mass-storage mode).
    virtual bool isOnlineScreenOpen() const = 0;
    // Runs the main window's Analyze action: the analysis screen builds its data retrieval page
    // again (deleting the present one).
    virtual void runAnalyzeAction() = 0;
    // The file a recording of the model is saved as, chosen in the model's save dialog; empty
    // when the user cancels.
    virtual QString chooseRecordingFile(QWidget* parent, const QString& modelName) = 0;
    // The file chosen in the program's file dialog of that type (the file dialog factory's
    // numbering); empty when the user cancels. Empty here.
    virtual QString chooseFile(QWidget* parent, int fileDialogType);

    // The registered implementation; null until one is registered.
    static Vtl15IwvAnalysisWindows* installed();
    static void setInstalled(Vtl15IwvAnalysisWindows* windows);
};

} // namespace Vtl15
