#include "Vtl15CefTemporaryFilename.h"

#include "ArchiveLogging.h"
#include "Vtl15CesOsSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>

namespace Vtl15 {

namespace {

// Name templates below the folder; %1 is the process id.
const char* const kTempName = "/temp-%1";
const char* const kDumpName = "/dump-%1.trvar20";
const char* const kAnalysisName = "/temp-%1.analysis";
const char* const kNormTempsName = "/norm_temps-%1/";
const char* const kTemporaryName = "/temporary-%1";
const char* const kScreenTempName = "/screenTemp-%1";

// Everything a folder listing must see so that the folder can be removed: hidden files and broken
// links included.
constexpr QDir::Filters kAllEntries =
    QDir::AllEntries | QDir::Drives | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

QString processIdText()
{
    return QString::number(QCoreApplication::applicationPid());
}

QString pathOf(const char* nameTemplate)
{
    return Vtl15CefTemporaryFilename::folderPath()
        + QString::fromLatin1(nameTemplate).arg(processIdText());
}

bool existsOrIsLink(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}

// The entry names of the folder that match the whole stale pattern.
QStringList staleNames(const QDir& folder, const QRegularExpression& pattern)
{
    QStringList names;
    for (const QString& name : folder.entryList(kAllEntries, QDir::Unsorted)) {
        if (pattern.match(name).hasMatch())
            names << name;
    }
    return names;
}

// ".<archive name>.importing-<process id>"; the id is the one capture.
const QRegularExpression& importScratchPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A\\..+\\.importing-([0-9]{1,10})\\z"));
    return pattern;
}

// The scratch archives a killed process can leave: its imports', its downloads'
// (".<name>.downloading-<process id>", beside the dump archive) and its packed folders'.
const QRegularExpression& abandonedScratchPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A\\..+\\.(?:importing|downloading|packing)-([0-9]{1,10})\\z"));
    return pattern;
}

} // namespace

QString Vtl15CefTemporaryFilename::importScratchPath(const QString& archivePath)
{
    const QFileInfo info(archivePath);
    return info.absolutePath()
        + QStringLiteral("/.%1.importing-%2").arg(info.fileName(), processIdText());
}

QString Vtl15CefTemporaryFilename::packScratchPath()
{
    return folderPath() + QStringLiteral("/.recording.trvar20.packing-") + processIdText();
}

bool Vtl15CefTemporaryFilename::isImportScratchPath(const QString& path)
{
    return importScratchPattern().match(QFileInfo(path).fileName()).hasMatch();
}

int Vtl15CefTemporaryFilename::removeAbandonedImportScratches(const QString& folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    const uint user = Vtl15CesOsSupport::currentUserId();
    int removed = 0;
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
        const QRegularExpressionMatch match = abandonedScratchPattern().match(info.fileName());
        // Only plain files of this user: a link or another user's file is not ours to remove.
        if (!match.hasMatch() || info.isSymLink() || info.ownerId() != user)
            continue;
        if (Vtl15CesOsSupport::isProcessRunning(match.captured(1).toLongLong()))
            continue;
        if (QFile::remove(info.filePath())) {
            qCDebug(lcArchive).noquote()
                << "removed the scratch of an unfinished import" << info.fileName();
            ++removed;
        } else {
            qWarning().noquote() << "unable to remove the scratch of an unfinished import"
                                 << info.filePath();
        }
    }
    return removed;
}

QString Vtl15CefTemporaryFilename::folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString Vtl15CefTemporaryFilename::tempPath()
{
    return pathOf(kTempName);
}

QString Vtl15CefTemporaryFilename::dumpFilePath()
{
    return pathOf(kDumpName);
}

QString Vtl15CefTemporaryFilename::analysisFilePath()
{
    return pathOf(kAnalysisName);
}

QString Vtl15CefTemporaryFilename::normTempsPath()
{
    return pathOf(kNormTempsName);
}

QString Vtl15CefTemporaryFilename::temporaryPath()
{
    return pathOf(kTemporaryName);
}

QString Vtl15CefTemporaryFilename::screenTempPath()
{
    return pathOf(kScreenTempName);
}

bool Vtl15CefTemporaryFilename::removeFile(const QString& path)
{
    if (!existsOrIsLink(QFileInfo(path)))
        return true;
    if (QFile::remove(path))
        return true;
    qCDebug(lcArchive).noquote() << "couldn't remove file" << path;
    return false;
}

bool Vtl15CefTemporaryFilename::removeDirectory(const QString& path)
{
    const QFileInfo info(path);
    // A link is never followed: emptying its target could remove files anywhere on the disk.
    if (info.isSymLink())
        return removeFile(path);
    if (!info.isDir())
        return true;

    QDir folder(path);
    bool removed = true;
    for (const QString& name : folder.entryList(kAllEntries, QDir::Unsorted)) {
        if (!folder.remove(name)) {
            qCDebug(lcArchive).noquote() << "couldn't remove file" << name;
            removed = false;
        }
    }
    if (!QDir().rmdir(path)) {
        qCDebug(lcArchive).noquote() << "couldn't remove directory" << path;
        removed = false;
    }
    return removed;
}

bool Vtl15CefTemporaryFilename::removeOwnTemporaries()
{
    bool removed = removeFile(tempPath());
    removed = removeFile(dumpFilePath()) && removed;
    removed = removeFile(analysisFilePath()) && removed;
    removed = removeDirectory(normTempsPath()) && removed;
    removed = removeDirectory(temporaryPath()) && removed;
    removed = removeDirectory(screenTempPath()) && removed;
    return removed;
}

bool Vtl15CefTemporaryFilename::removeStaleTemporaries()
{
    const QString folderText = folderPath();
    const QDir folder(folderText);
    if (folderText.isEmpty() || !folder.exists())
        return true;

    const QStringList patterns{stalePattern(tempPath()),         stalePattern(dumpFilePath()),
                               stalePattern(analysisFilePath()), stalePattern(temporaryPath()),
                               stalePattern(normTempsPath()),    stalePattern(screenTempPath())};
    // \A and \z anchor the whole name; "$" would also accept a name ending in a line break.
    const QRegularExpression pattern(QStringLiteral("\\A(?:") + patterns.join(QLatin1Char('|'))
                                     + QStringLiteral(")\\z"));

    bool removed = true;
    for (const QString& name : staleNames(folder, pattern))
        removed = removeDirectory(folderText + QLatin1Char('/') + name) && removed;
    for (const QString& name : staleNames(folder, pattern)) {
        qCDebug(lcArchive).noquote() << name;
        removed = removeFile(folderText + QLatin1Char('/') + name) && removed;
    }
    return removed;
}

QString Vtl15CefTemporaryFilename::stalePattern(const QString& path)
{
    QString name = path;
    const QString folderText = folderPath();
    if (!folderText.isEmpty() && name.startsWith(folderText))
        name.remove(0, folderText.size());
    name.remove(QLatin1Char('/'));

    // Every name has the form <kind>-<process id><extension>. Only the number right after the first
    // hyphen is the process id: replacing the id's digits anywhere would also hit digits of the
    // extension ("trvar20" for the ids 2 and 20).
    const QString pid = processIdText();
    const int hyphen = name.indexOf(QLatin1Char('-'));
    if (hyphen >= 0 && name.midRef(hyphen + 1).startsWith(pid)) {
        const int tail = hyphen + 1 + pid.size();
        if (tail == name.size() || !name.at(tail).isDigit()) {
            return QRegularExpression::escape(name.left(hyphen + 1)) + QStringLiteral("[0-9]+")
                + QRegularExpression::escape(name.mid(tail));
        }
    }
    return QRegularExpression::escape(name);
}

} // namespace Vtl15
