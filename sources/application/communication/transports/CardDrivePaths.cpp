/*
 * Builds the list of card roots to scan and keeps one process-wide function that supplies the
 * excluded paths. One mutex guards that function, both when it is installed and when it is called.
 */
#include "CardDrivePaths.h"

#include "CardRootFolders.h"

#include <QtCore/QDir>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

// Drive paths compare with forward slashes and without a trailing one (a drive root keeps its).
QString comparablePath(const QString& path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

QMutex& programSourceLock()
{
    static QMutex lock;
    return lock;
}

std::function<QStringList()>& programSource()
{
    static std::function<QStringList()> source;
    return source;
}

} // namespace

QStringList cardDrivePaths(const QStringList& volumes, const QStringList& excluded)
{
    QStringList candidates = volumes;
    candidates << cardRootFolders();
    QStringList paths;
    // Only the candidate is cleaned, not the excluded entries: an excluded "/media/card" drops the
    // candidate "/media/card/", but not the other way round.
    for (const QString& path : qAsConst(candidates)) {
        if (excluded.contains(path, Qt::CaseSensitive)
            || excluded.contains(comparablePath(path), Qt::CaseSensitive))
            continue;
        if (!paths.contains(path))
            paths << path;
    }
    return paths;
}

QStringList programExcludedCardPaths()
{
    // The source runs with the lock held and the mutex is not recursive, so a source that called
    // either of these functions would deadlock.
    QMutexLocker locker(&programSourceLock());
    return programSource() ? programSource()() : QStringList();
}

void setProgramExcludedCardPathsSource(std::function<QStringList()> source)
{
    QMutexLocker locker(&programSourceLock());
    programSource() = std::move(source);
}

} // namespace Vtl15
