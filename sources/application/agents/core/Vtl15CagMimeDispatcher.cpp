/*
 * Sorts an incoming path by asking a fixed row of matchers and turns the answer into a load
 * signal. Command-line arguments and messages of another instance both narrow down to one path,
 * the last that exists, before dispatchFile() emits. Messages are treated more strictly: a path of
 * kind 0 is dropped there, while dispatchFile() announces it as unknown. The opener for dumps is
 * one function shared by all classifications.
 */
#include "Vtl15CagMimeDispatcher.h"

#include "CoreLogging.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CefFileTypeAnalysisVtl10.h"
#include "Vtl15CefFileTypeAnalysisVtl15.h"
#include "Vtl15CefFileTypeConfigVtl15.h"
#include "Vtl15CefFileTypeSettingsVtl10.h"
#include "Vtl15CefFileTypeSettingsVtl15.h"
#include "Vtl15CeimRawArchive.h"

#include <QtCore/QFileInfo>

#include <memory>
#include <utility>

namespace Vtl15 {

namespace {

// The import's raw archive: an archive file, an R26 archive or a folder.
std::unique_ptr<Vtl15IeimRawArchive> openRawArchive(const QString& path)
{
    // Whether the path is a raw archive shows only after construction, through isOpen(); a null
    // result stands for one that did not open.
    std::unique_ptr<Vtl15CeimRawArchive> raw(new Vtl15CeimRawArchive(path));
    if (!raw->isOpen())
        return nullptr;
    return raw;
}

Vtl15CefFileTypeDump::RawArchiveOpener& rawArchiveOpener()
{
    // Built on first use; the returned reference lets setRawArchiveOpener() replace it in place.
    static Vtl15CefFileTypeDump::RawArchiveOpener opener = openRawArchive;
    return opener;
}

} // namespace

Vtl15CagMimeDispatcher::Vtl15CagMimeDispatcher() = default;

void Vtl15CagMimeDispatcher::setRawArchiveOpener(Vtl15CefFileTypeDump::RawArchiveOpener opener)
{
    rawArchiveOpener() = opener ? std::move(opener) : openRawArchive;
}

int Vtl15CagMimeDispatcher::fileType(const QString& fileName)
{
    // The matchers in the order in which they are asked: the first that accepts gives the kind.
    const Vtl15CefFileTypeAnalysisVtl10 analysisVtl10;
    const Vtl15CefFileTypeAnalysisVtl15 analysisVtl15;
    const Vtl15CefFileTypeConfigVtl15 configVtl15;
    // The opener is fetched at each classification, so a replacement takes effect from the next
    // call.
    const Vtl15CefFileTypeDump dump(rawArchiveOpener());
    const Vtl15CefFileTypeSettingsVtl10 settingsVtl10;
    const Vtl15CefFileTypeSettingsVtl15 settingsVtl15;
    const Vtl15IefFileTypeMatcher* const matchers[] = {
        &analysisVtl10, &analysisVtl15, &configVtl15, &dump, &settingsVtl10, &settingsVtl15};
    for (const Vtl15IefFileTypeMatcher* matcher : matchers) {
        if (matcher->matches(fileName))
            return matcher->fileType();
    }
    return 0;
}

void Vtl15CagMimeDispatcher::dispatchFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    // The matchers and the load the kind asks for open the file one after the other: a damaged
    // archive's tail is searched once for them all.
    const Vtl15CeaArchiverTRVAR20::ScanScope scanOnce;
    const int type = fileType(fileName);
    // The number travels with the signal, so a receiver of a shared signal, such as that of 1 and
    // 2, can still tell the kinds apart.
    switch (type) {
    case 1:
    case 2: emit signalRequestToLoadSettings(fileName, type); break;
    case 3:
    case 4: emit signalRequestToLoadConfig(fileName, type); break;
    case 5: emit signalRequestToLoadDump(fileName, type); break;
    case 6:
    case 7: emit signalRequestToLoadAnalysis(fileName, type); break;
    default: emit signalRequestToLoadUnknown(fileName, type); break;
    }
}

QString Vtl15CagMimeDispatcher::lastExistingPath(const QStringList& arguments)
{
    QString last;
    // Later hits overwrite earlier ones: for program, a, b, c with only a and b on disk the result
    // is b. Without a hit it stays empty.
    for (int i = 1; i < arguments.size(); ++i) {
        const QFileInfo info(arguments.at(i));
        if (info.isFile() || info.isDir())
            last = arguments.at(i);
    }
    return last;
}

bool Vtl15CagMimeDispatcher::dispatchFiles(const QStringList& arguments)
{
    const QString path = lastExistingPath(arguments);
    if (path.isEmpty())
        return false;
    dispatchFile(path);
    return true;
}

QStringList Vtl15CagMimeDispatcher::messageArguments(const QString& message)
{
    // Two characters are the least that can hold the enclosing quotes; below that the length
    // passed to mid() would be negative.
    if (message.size() < 2)
        return QStringList();
    // Takes off the outer quotes, then splits at quote, blank, quote, so blanks inside an argument
    // survive: "prog" "a b" gives prog and a b. Empty arguments are kept, which preserves the
    // position of the entries after them.
    return message.mid(1, message.size() - 2)
        .split(QStringLiteral("\" \""), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

// The first entry is sent too, because the receiving side skips entry 0 as the program path.
QString Vtl15CagMimeDispatcher::message(const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << QLatin1Char('"') + argument + QLatin1Char('"');
    return quoted.join(QLatin1Char(' '));
}

void Vtl15CagMimeDispatcher::slotMessageReceived(const QString& message)
{
    qCDebug(lcAgentsCore) << "message received:" << message;
    const QString path = lastExistingPath(messageArguments(message));
    // Encloses the classification made here and the one dispatchFile() repeats, so both fall under
    // one scan scope.
    const Vtl15CeaArchiverTRVAR20::ScanScope scanOnce;
    if (path.isEmpty() || fileType(path) == 0) {
        qCDebug(lcAgentsCore) << "message names no file to open";
        return;
    }
    dispatchFile(path);
}

} // namespace Vtl15
