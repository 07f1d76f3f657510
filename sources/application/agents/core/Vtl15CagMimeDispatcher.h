#pragma once

#include "Vtl15CefFileTypeDump.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// Recognises the kind of a file that reaches the program (command line, the other instance,
// open actions, scripted runs) and announces it with one signal per kind; the document tracker
// opens it. Kinds: 1 and 2 analyzer settings (earlier and present generation), 4 program
// configuration, 5 dump, 6 and 7 analysis (earlier-generation analysis file, archive); 0 none.
// GUI thread.
class Vtl15CagMimeDispatcher : public QObject, public Vtl15IagSingleton<Vtl15CagMimeDispatcher>
{
    Q_OBJECT

public:
    Vtl15CagMimeDispatcher();
    ~Vtl15CagMimeDispatcher() override = default;

    // The kind of the first matcher that recognises the file (in the order 6, 7, 4, 5, 1, 2); 0.
    // Looks into the file without changing anything on disk.
    static int fileType(const QString& fileName);
    // How a dump is opened as a raw recording; an empty opener restores the import's raw archive
    // (an archive file, an R26 archive or a folder).
    static void setRawArchiveOpener(Vtl15CefFileTypeDump::RawArchiveOpener opener);
    // Emits the signal of the file's kind; nothing for an empty name.
    void dispatchFile(const QString& fileName);
    // Among the entries after the first (the program path), the last existing file or folder.
    static QString lastExistingPath(const QStringList& arguments);
    // Dispatches lastExistingPath of the list; false (nothing done) when the list names no
    // existing path after its first entry.
    bool dispatchFiles(const QStringList& arguments);
    // The argument list of a message of the other instance: its arguments, each in double
    // quotes, separated by single blanks.
    static QStringList messageArguments(const QString& message);
    // The message another instance sends for its arguments.
    static QString message(const QStringList& arguments);

public slots:
    // A message of another instance of this user: only the last existing path of a kind the
    // program recognises is opened; anything else is ignored.
    void slotMessageReceived(const QString& message);

signals:
    void signalRequestToLoadAnalysis(const QString& rFileName, int iFileType);
    void signalRequestToLoadConfig(const QString& rFileName, int iFileType);
    void signalRequestToLoadDump(const QString& rFileName, int iFileType);
    void signalRequestToLoadSettings(const QString& rFileName, int iFileType);
    void signalRequestToLoadUnknown(const QString& rFileName, int iFileType);
};

} // namespace Vtl15
