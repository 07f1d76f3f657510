/*
 * Answers what the analysis screen asks of the layer above it by passing each request to the
 * controller, its main window or the file-dialog factory. The object holds no state of its own, so
 * each answer reflects the controller at the moment of the call. One install call registers both
 * this object and the report screens.
 */
#include "AnalysisScreenWindows.h"

#include "AnalysisReportScreens.h"
#include "Vtl15CagFileDialogFactory.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwsMain.h"

namespace Vtl15 {

void AnalysisScreenWindows::closeAllPlotWindows()
{
    Vtl15CagUserInterface::instance()->closeAllPlotWindows();
}

void AnalysisScreenWindows::closeAllReportWindows()
{
    Vtl15CagUserInterface::instance()->closeAllReportWindows();
}

void AnalysisScreenWindows::closeAnalysisScreen()
{
    Vtl15CagUserInterface::instance()->closeAnalysisScreen();
}

// One open screen of the three is enough for true; the chain stops at the first one found.
bool AnalysisScreenWindows::isOnlineScreenOpen() const
{
    const Vtl15CagUserInterface* controller = Vtl15CagUserInterface::instance();
    return controller->isScreenOpen(ScreenType_LiveMode)
        || controller->isScreenOpen(ScreenType_Status)
        || controller->isScreenOpen(ScreenType_AnalyzerSettings);
}

// Without a main window the request is dropped silently.
void AnalysisScreenWindows::runAnalyzeAction()
{
    if (Vtl15CwsMain* window = Vtl15CagUserInterface::instance()->mainWindow())
        window->slotActionAnalyze();
}

QString AnalysisScreenWindows::chooseRecordingFile(QWidget* parent, const QString& modelName)
{
    return Vtl15CagFileDialogFactory::instance()->getModelFileName(parent, modelName);
}

// The parent is accepted for the interface only and has no influence on the dialog;
// chooseRecordingFile does pass its parent on.
QString AnalysisScreenWindows::chooseFile(QWidget* parent, int fileDialogType)
{
    Q_UNUSED(parent)
    return Vtl15CagFileDialogFactory::instance()->getFileName(fileDialogType);
}

// The function-local static is built on the first call and lives until the process ends, so the
// registered pointer stays valid while the program runs.
void AnalysisScreenWindows::install()
{
    static AnalysisScreenWindows windows;
    Vtl15IwvAnalysisWindows::setInstalled(&windows);
    AnalysisReportScreens::install();
}

} // namespace Vtl15
