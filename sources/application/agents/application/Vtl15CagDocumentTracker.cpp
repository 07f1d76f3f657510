#include "Vtl15CagDocumentTracker.h"

#include "ApplicationLogging.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15Cps.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsRecordingSettings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include <functional>

namespace Vtl15 {

namespace {

// The kinds of analysis files the MIME dispatcher tells apart.
constexpr int kKindAnalysisVtl10 = 6;
constexpr int kKindAnalysisArchive = 7;

Vtl15CagDocumentTracker::SettingsReader& settingsReader()
{
    static Vtl15CagDocumentTracker::SettingsReader reader;
    return reader;
}

// Shows the analysis screen and loads a file into it, after the question whether a file it
// holds may be given up; a failed load is reported, naming the file, and closes the screen.
void loadIntoAnalysisScreen(const QString& fileName,
                            const std::function<bool(Vtl15CwsAnalysis&)>& load)
{
    Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
    ui->showScreen(ScreenType_Analysis);
    Vtl15CwsAnalysis* screen = ui->analysisScreen();
    if (screen->isLoaded() && Vtl15CagDialogFactory::exec(Message_OpenNewAnalysisFile) != 1)
        return;
    if (load(*screen))
        return;
    Vtl15CagDialogFactory::exec(Message_InvalidAnalysisFile, {QDir::toNativeSeparators(fileName)});
    ui->closeAnalysisScreen();
}

// Whether the archive's records read with the columns the program's schemas give; an archive
// that does not open is left to the analysis window, which tells it as an invalid file.
bool readsAsWritten(const QString& path)
{
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return true;
    return Vtl15CestSchemaProvider::archiveColumnsAgree(archive);
}

} // namespace

Vtl15CagDocumentTracker::Vtl15CagDocumentTracker()
{
    Vtl15CagMimeDispatcher* dispatcher = Vtl15CagMimeDispatcher::instance();
    connect(dispatcher, &Vtl15CagMimeDispatcher::signalRequestToLoadAnalysis, this,
            &Vtl15CagDocumentTracker::slotRequestToLoadAnalysis);
    connect(dispatcher, &Vtl15CagMimeDispatcher::signalRequestToLoadConfig, this,
            &Vtl15CagDocumentTracker::slotRequestToLoadConfig);
    connect(dispatcher, &Vtl15CagMimeDispatcher::signalRequestToLoadDump, this,
            &Vtl15CagDocumentTracker::slotRequestToLoadDump);
    connect(dispatcher, &Vtl15CagMimeDispatcher::signalRequestToLoadSettings, this,
            &Vtl15CagDocumentTracker::slotRequestToLoadSettings);
    connect(dispatcher, &Vtl15CagMimeDispatcher::signalRequestToLoadUnknown, this,
            &Vtl15CagDocumentTracker::slotRequestToLoadUnknown);
    if (QCoreApplication::instance()
        && QCoreApplication::instance()->metaObject()->indexOfSignal("signalAboutToStart()") >= 0)
        connect(QCoreApplication::instance(), SIGNAL(signalAboutToStart()), this,
                SLOT(slotRequestLoadOnStart()));
}

void Vtl15CagDocumentTracker::setSettingsReader(const SettingsReader& reader)
{
    settingsReader() = reader;
}

void Vtl15CagDocumentTracker::slotRequestLoadOnStart()
{
    Vtl15CagMimeDispatcher::instance()->dispatchFiles(QCoreApplication::arguments());
}

void Vtl15CagDocumentTracker::slotRequestToLoadAnalysis(const QString& rFileName, int iFileType)
{
    // An analysis file whose records were laid out with other columns than this program's
    // schemas give is not read in the wrong places: the user is told to import it again.
    if (iFileType == kKindAnalysisArchive && !readsAsWritten(rFileName)) {
        qWarning() << "analysis file of other columns not opened:" << rFileName;
        Vtl15CagDialogFactory::exec(Message_AnalysisFileImportAgain);
        return;
    }
    loadIntoAnalysisScreen(rFileName, [&rFileName, iFileType](Vtl15CwsAnalysis& screen) {
        if (iFileType == kKindAnalysisArchive)
            return screen.openAnalysis(rFileName);
        if (iFileType == kKindAnalysisVtl10)
            return screen.importVtl10File(rFileName);
        qWarning() << "Invalid file type";
        return false;
    });
}

void Vtl15CagDocumentTracker::slotRequestToLoadDump(const QString& rFileName, int iFileType)
{
    Q_UNUSED(iFileType)
    loadIntoAnalysisScreen(rFileName, [&rFileName](Vtl15CwsAnalysis& screen) {
        return screen.openTimeline(rFileName);
    });
}

void Vtl15CagDocumentTracker::slotRequestToLoadConfig(const QString& rFileName, int iFileType)
{
    // A program configuration is loaded on its options page, not opened as a document: the user
    // who chose one to open is told so once, with its name.
    qCDebug(lcAgentsApplication) << "configuration file not opened:" << rFileName << iFileType;
    Vtl15CagDialogFactory::exec(Message_FileNotOpened, {QDir::toNativeSeparators(rFileName)});
}

void Vtl15CagDocumentTracker::slotRequestToLoadUnknown(const QString& rFileName, int iFileType)
{
    // The scratch archive of an unfinished import looks like an analysis to the user, who opened
    // it on purpose: refused with a message, not in silence.
    if (Vtl15CefTemporaryFilename::isImportScratchPath(rFileName)) {
        qWarning() << "unfinished import not opened:" << rFileName;
        Vtl15CagDialogFactory::exec(Message_InvalidAnalysisFile,
                                    {QDir::toNativeSeparators(rFileName)});
        return;
    }
    // A file that does not exist, cannot be read or is of no kind the program opens (a name
    // mistyped in the Open dialog among them) is told once, with its name: the open would
    // otherwise end in silence.
    qCDebug(lcAgentsApplication) << "file of no known kind not opened:" << rFileName << iFileType;
    Vtl15CagDialogFactory::exec(Message_FileNotOpened, {QDir::toNativeSeparators(rFileName)});
}

void Vtl15CagDocumentTracker::slotRequestToLoadSettings(const QString& rFileName, int iFileType)
{
    if (rFileName.isEmpty()) {
        qWarning() << "no settings file";
        return;
    }
    if (iFileType != 1 && iFileType != 2) {
        qWarning() << "value not handled in switch";
        return;
    }
    // An open recording-settings screen asks first whether to save what it holds, and shows the
    // loaded file afterwards.
    Vtl15CagUserInterface* interface = Vtl15CagUserInterface::instance();
    const bool screenOpen = interface->isScreenOpen(ScreenType_RecordingSettings);
    if (screenOpen && !interface->recordingSettingsScreen()->askSave())
        return;
    Vtl15Cps& document = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Local);
    document.setBusy(true);
    const Status status =
        settingsReader() ? settingsReader()(document, rFileName, iFileType) : Status_NotSupported;
    document.setBusy(false);
    if (status != Status_Ok) {
        qWarning().noquote() << "loadSettings failed. status:" << statusToString(status);
        // The file the user chose is left as it is, neither loaded nor taken as the one to save
        // to; the user learns it was not read instead of finding the screen unchanged.
        Vtl15CagDialogFactory::exec(Message_SettingsLoadFailed);
        return;
    }
    document.setLoaded(true);
    Vtl15CagPresenterAppState::instance()->applicationState()->setSettingsFilePath(rFileName);
    // The file is shown whether the screen was open or not: a screen opened later for the user
    // would otherwise start from the model's defaults and drop the file and its path.
    interface->showScreen(ScreenType_RecordingSettings);
    if (interface->isScreenOpen(ScreenType_RecordingSettings))
        interface->recordingSettingsScreen()->settingsLoaded();
}

} // namespace Vtl15
