/*
 * Serves file operations on a mounted card, asking the unit for the root at each one, so a card
 * that goes away or moves is noticed at the next call. Names given by callers are joined to the
 * root or to the current folder, cleaned, and then checked by isInsideCard before the disk is read
 * or changed. The current folder is the only state that changes, and only changeFolder sets it.
 * The static folder measuring and log appending use neither and work on the folder path they
 * receive.
 */
#include "Vtl15CefRnxCardController.h"

#include "Vtl15DirectorySize.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>

#include <limits>

namespace Vtl15 {

namespace {

// Warnings show by default; the debug traces in remove appear only once this category is enabled
// for them.
Q_LOGGING_CATEGORY(lcCardController, "vtl.engines.files", QtWarningMsg)

// The prefix of every trace line: "l:", the source line and the operation's signature.
QString traceHead(int line, const char* function)
{
    return QStringLiteral("l:%1 %2").arg(line).arg(QString::fromLatin1(function));
}

// Has to be a macro, so that the line and signature are those of the place that logs.
#define VTL_CARD_TRACE traceHead(__LINE__, Q_FUNC_INFO)

// Hidden entries count as card content. Without NoDotAndDotDot, folderSize would also measure the
// folder itself and its parent.
constexpr QDir::Filters kListingFilters =
    QDir::Files | QDir::Dirs | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot;

// Whether path is base or lies below it, compared by whole path components.
bool isSameOrBelow(const QString& path, const QString& base)
{
    if (path == base)
        return true;
    // A base such as "/" or "E:/" already ends in a slash; adding another would match nothing. For
    // other bases the added slash keeps "/card2" from counting as below "/card".
    if (base.endsWith(QLatin1Char('/')))
        return path.startsWith(base);
    return path.startsWith(base + QLatin1Char('/'));
}

// The canonical form of path, or of its nearest existing ancestor followed by the missing rest.
// Empty when not even the file system's root resolves.
QString canonicalOfNearestExisting(const QString& path)
{
    // canonicalFilePath is empty for a path that does not exist, so the loop moves one component
    // at a time from existing to rest. With only "/media/card" present, "/media/card/a/b" leaves
    // "b", then "a/b", and the result is the resolved "/media/card" followed by "a/b".
    QString existing = path;
    QString rest;
    while (true) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical
                                  : QDir::cleanPath(canonical + QLatin1Char('/') + rest);
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        // Nothing is left to strip: either the path has no slash or it is "/" itself. "/x" still
        // goes on, to "/".
        if (slash <= 0 && (slash < 0 || existing.size() == 1))
            return QString();
        const QString tail = existing.mid(slash + 1);
        rest = rest.isEmpty() ? tail : tail + QLatin1Char('/') + rest;
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
}

} // namespace

Vtl15CefRnxCardController::Vtl15CefRnxCardController(std::shared_ptr<const Vtl15IefCardUnit> unit)
    : m_unit(std::move(unit))
{
}

QString Vtl15CefRnxCardController::rootPath() const
{
    if (!m_unit)
        return QString();
    const QString root = QDir::fromNativeSeparators(m_unit->cardRootPath());
    // A blank root counts as no card; otherwise it would be taken for a relative path.
    if (root.trimmed().isEmpty())
        return QString();
    return QDir::cleanPath(root);
}

QString Vtl15CefRnxCardController::workingPath() const
{
    const QString root = rootPath();
    if (root.isEmpty() || m_currentFolder.isEmpty())
        return root;
    return QDir::cleanPath(root + QLatin1Char('/') + m_currentFolder);
}

bool Vtl15CefRnxCardController::isInsideCard(const QString& path, const QString& root) const
{
    // The textual check comes first, so an absent or relative root is refused without resolving
    // links.
    if (root.isEmpty() || !QDir::isAbsolutePath(root) || !isSameOrBelow(path, root))
        return false;
    // A symbolic link inside the card may lead anywhere: the resolved path must stay on the card.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    // The target may be missing, so its nearest existing ancestor is resolved; both sides are
    // compared in canonical form because the root itself may be reached through a link.
    const QString canonical = canonicalOfNearestExisting(path);
    return !canonical.isEmpty() && isSameOrBelow(canonical, canonicalRoot);
}

void Vtl15CefRnxCardController::listWorkingFolder(QList<Vtl15CmgFileInfo>& entries) const
{
    const QString root = rootPath();
    const QString working = workingPath();
    // On refusal the list stays as it was, which the caller cannot tell from an empty folder.
    if (!isInsideCard(working, root))
        return;
    const QFileInfoList listing = QDir(working).entryInfoList(kListingFilters, QDir::Unsorted);
    for (const QFileInfo& entry : listing)
        entries.append(Vtl15CmgFileInfo(entry, root));
}

Status Vtl15CefRnxCardController::changeFolder(const QString& path)
{
    const QString root = rootPath();
    if (root.isEmpty())
        return Status_ArgumentInvalid;
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(path));
    // A leading slash means the top of the card, not of the local drive: with root "/media/card",
    // "/REG" becomes "/media/card/REG".
    const QString target = cleaned.startsWith(QLatin1Char('/'))
        ? QDir::cleanPath(root + cleaned)
        : QDir::cleanPath(workingPath() + QLatin1Char('/') + cleaned);

    const QFileInfo reached(target);
    if (!reached.exists() || !reached.isDir())
        return Status_NotFound;

    // Stepping up from the root stays at the root, as on the analyzer itself.
    if (isSameOrBelow(root, target)) {
        // The arguments of the test above are swapped on purpose: it holds when the target is the
        // root or one of its ancestors. With root "/media/card", ".." gives "/media" and ends at
        // the root. It must precede isInsideCard, which would refuse that target.
        m_currentFolder.clear();
        return Status_Ok;
    }
    if (!isInsideCard(target, root))
        return Status_ArgumentInvalid;
    // Kept relative, so the current folder still applies if the unit later reports another root.
    m_currentFolder = QDir(root).relativeFilePath(target);
    return Status_Ok;
}

QString Vtl15CefRnxCardController::absoluteFilePath(const QString& name) const
{
    const QString root = rootPath();
    if (root.isEmpty())
        return QString();
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(name));
    const QString resolved = cleaned.startsWith(QLatin1Char('/'))
        ? QDir::cleanPath(root + cleaned)
        : QDir::cleanPath(workingPath() + QLatin1Char('/') + cleaned);
    return isInsideCard(resolved, root) ? resolved : QString();
}

Status Vtl15CefRnxCardController::readBlock(const QString& fileName, quint64 blockIndex,
                                            quint32 blockSize, QByteArray& data) const
{
    const QString path = absoluteFilePath(fileName);
    // A name outside the card and a folder are both reported as not found.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return Status_NotFound;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status_OpenError;

    if (blockSize > kMaxBlockSizeBytes) {
        qCWarning(lcCardController).noquote() << VTL_CARD_TRACE << "block size too large";
        return Status_ArgumentInvalid;
    }
    const qint64 fileSize = file.size();
    // The offset must not wrap: a huge block index lies beyond any file.
    constexpr quint64 kMaxOffset = static_cast<quint64>(std::numeric_limits<qint64>::max());
    // Dividing the limit avoids the overflow that multiplying first could cause; the zero test
    // guards the division. For 4096-byte blocks the largest index allowed is 2^51 - 1.
    if (blockSize != 0 && blockIndex > kMaxOffset / blockSize) {
        qCWarning(lcCardController).noquote() << VTL_CARD_TRACE << "block index exceeds file size";
        return Status_ArgumentInvalid;
    }
    const qint64 offset = static_cast<qint64>(blockIndex * blockSize);
    if (offset > fileSize) {
        qCWarning(lcCardController).noquote() << VTL_CARD_TRACE << "block index exceeds file size";
        return Status_ArgumentInvalid;
    }
    if (!file.seek(offset))
        return Status_IOError;

    // A 10-byte file in blocks of 4 gives 4, 4 and 2 bytes for indexes 0 to 2; index 3 starts at
    // 12 and was refused above.
    const qint64 wanted = qMin<qint64>(blockSize, fileSize - offset);
    const QByteArray block = wanted > 0 ? file.read(wanted) : QByteArray();
    // Also reached when there is nothing to read: an empty file, a block size of 0, or an offset
    // exactly at the end, such as index 2 of an 8-byte file. The caller's data changes only on
    // success.
    if (block.isEmpty())
        return Status_ReadError;
    data = block;
    return Status_Ok;
}

Status Vtl15CefRnxCardController::remove(const QString& name) const
{
    const QString path = absoluteFilePath(name);
    const QFileInfo entry(path);
    // exists() follows links and is false for a dangling one, so isSymLink keeps such a link
    // removable. A link leading off the card already gave an empty path.
    if (path.isEmpty() || (!entry.exists() && !entry.isSymLink())) {
        qCDebug(lcCardController).noquote() << VTL_CARD_TRACE << "file not found:" << path;
        return Status_NotFound;
    }

    bool removed = false;
    // The card root itself is never removed; a link is removed as a link, never followed.
    if (path != rootPath()) {
        // The link test must come before isDir, which is true for a link to a folder. rmdir fails
        // on a folder that still has entries, so contents are not deleted along with it.
        if (entry.isSymLink() || entry.isFile())
            removed = QFile::remove(path);
        else if (entry.isDir())
            removed = QDir().rmdir(path);
    }
    if (!removed) {
        qCDebug(lcCardController).noquote() << VTL_CARD_TRACE << "unable to remove file:" << path;
        return Status_OperationError;
    }
    return Status_Ok;
}

quint64 Vtl15CefRnxCardController::folderSize(const QString& folderPath, quint32 clusterSize,
                                              const Vtl15IefFolderSizeFilter* filter)
{
    if (clusterSize == 0) {
        qCWarning(lcCardController).noquote() << VTL_CARD_TRACE << "cluster size must not be 0";
        return 0;
    }
    // Without a filter the whole tree is measured by directorySize; with one, only the first level
    // is filtered, and accepted subfolders are measured whole.
    if (!filter)
        return static_cast<quint64>(directorySize(folderPath, clusterSize));

    quint64 total = 0;
    const QFileInfoList listing = QDir(folderPath).entryInfoList(kListingFilters, QDir::Unsorted);
    for (const QFileInfo& entry : listing) {
        const QString entryPath = entry.absoluteFilePath();
        if (entry.isDir()) {
            // Linked folders are not entered, the same as below the first level.
            if (!entry.isSymLink() && filter->acceptsFolder(folderPath, entryPath))
                total += static_cast<quint64>(directorySize(entryPath, clusterSize));
        } else if (entry.isFile() && filter->acceptsFile(folderPath, entryPath)) {
            total += static_cast<quint64>(entry.size());
        }
    }
    return total;
}

Status Vtl15CefRnxCardController::appendToLogFile(const QByteArray& data, const QString& folderPath,
                                                  const Vtl15IefCardUnit* unit)
{
    const std::shared_ptr<const Vtl15ImgDirTreeLayout> specs =
        unit ? unit->dirTreeSpecs() : nullptr;
    // A missing unit or layout ends as an empty name and is refused by the same test as an
    // unusable one.
    const QString logName = specs ? specs->logFileName() : QString();
    // The log is a plain name inside the folder; anything that would leave it is refused.
    if (logName.isEmpty() || logName.contains(QLatin1Char('/'))
        || logName.contains(QLatin1Char('\\')) || logName == QLatin1String("..")) {
        qCWarning(lcCardController).noquote()
            << VTL_CARD_TRACE << "unable to obtain dir tree specs";
        return Status_NotFound;
    }

    const QString fileName =
        QDir::cleanPath(QDir::fromNativeSeparators(folderPath)) + QLatin1Char('/') + logName;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCWarning(lcCardController).noquote()
            << VTL_CARD_TRACE << "unable to open file:" << fileName
            << "error:" << file.errorString();
        return Status_ReadError;
    }
    // A short write counts as failure, and the flush brings out errors of buffered data while they
    // can still be reported.
    if (file.write(data) != data.size() || !file.flush()) {
        qCWarning(lcCardController).noquote()
            << VTL_CARD_TRACE << "unable to append data to file:" << fileName
            << "error:" << file.errorString();
        return Status_WriteError;
    }
    return Status_Ok;
}

} // namespace Vtl15
