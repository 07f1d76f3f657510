#pragma once

#include "Vtl15IwvAnalysisWindows.h"

namespace Vtl15 {

// The user-interface controller's side of what the analysis screen and its views ask of it:
// each operation goes to the controller's instance. Registered when the controller creates the
// analysis screen. GUI thread.
class AnalysisScreenWindows final : public Vtl15IwvAnalysisWindows
{
public:
    void closeAllPlotWindows() override;
    void closeAllReportWindows() override;
    void closeAnalysisScreen() override;
    bool isOnlineScreenOpen() const override;
    void runAnalyzeAction() override;
    QString chooseRecordingFile(QWidget* parent, const QString& modelName) override;
    QString chooseFile(QWidget* parent, int fileDialogType) override;

    // The one instance, registered as the installed implementation.
    static void install();
};

} // namespace Vtl15
