#pragma once

#include "DocumentControllers.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15Status.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

namespace Vtl15 {

class Vtl15Cps;

// Opens the documents that reach the program from outside: the command-line file when the
// event loop is about to start and the files the other instance hands over, as the MIME
// dispatcher sorts them. GUI thread.
class Vtl15CagDocumentTracker : public QObject, public Vtl15IagSingleton<Vtl15CagDocumentTracker>
{
    Q_OBJECT

public:
    // Reads an analyzer settings file of kind 1 (earlier generation, the R26-family reader) or 2
    // into the document; the reader shows its own message on a failure. The settings codecs
    // install it; until then settings files are refused with Status_NotSupported.
    using SettingsReader = std::function<Status(Vtl15Cps& document, const QString& path, int kind)>;

    // Connects the MIME dispatcher's requests (and the application's signalAboutToStart when
    // the application object exists).
    Vtl15CagDocumentTracker();
    ~Vtl15CagDocumentTracker() override = default;

    static void setSettingsReader(const SettingsReader& reader);

public slots:
    void slotRequestLoadOnStart();
    void slotRequestToLoadAnalysis(const QString& rFileName, int iFileType);
    // Opens nothing: a configuration file and a file of no kind the program opens are told once
    // in Message_FileNotOpened, which names the file.
    void slotRequestToLoadConfig(const QString& rFileName, int iFileType);
    void slotRequestToLoadDump(const QString& rFileName, int iFileType);
    // Reads the file into the locally edited document. Only a file that was read is marked
    // loaded, recorded as the current settings file and shown: the recording-settings screen
    // opens (when it is not open yet) on its settings page with the file's values.
    void slotRequestToLoadSettings(const QString& rFileName, int iFileType);
    void slotRequestToLoadUnknown(const QString& rFileName, int iFileType);

private:
    // One controller of each document kind, made with the tracker and gone with it in the
    // reverse order; the slots above do not go through them.
    Vtl15CcdAnalysisController m_analysisController;
    Vtl15CcdConfigController m_configController;
    Vtl15CcdDumpController m_dumpController;
    Vtl15CcdSettingsController m_settingsController;
};

} // namespace Vtl15
