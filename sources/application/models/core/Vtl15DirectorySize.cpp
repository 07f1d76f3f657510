/*
 * Adds up file sizes by working through a list of pending folders; the cluster size is only
 * checked against 0, before the disk is touched.
 */
#include "Vtl15DirectorySize.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

namespace Vtl15 {

qint64 directorySize(const QString& path, qint64 clusterSize)
{
    if (clusterSize == 0) {
        qWarning() << "cluster size must not be 0";
        return 0;
    }
    // Without NoDotAndDotDot the listing would return each folder and its parent, and the walk
    // would never end.
    constexpr QDir::Filters kListingFilters =
        QDir::Files | QDir::Dirs | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot;

    // An explicit work list instead of recursion: a deep tree cannot exhaust the stack.
    qint64 total = 0;
    QStringList pending{path};
    while (!pending.isEmpty()) {
        // Taking from the end avoids shifting the list; the order has no effect on the sum.
        const QDir folder(pending.takeLast());
        const QFileInfoList entries = folder.entryInfoList(kListingFilters, QDir::Unsorted);
        for (const QFileInfo& entry : entries) {
            if (entry.isDir()) {
                if (!entry.isSymLink())
                    pending.append(entry.absoluteFilePath());
            } else if (entry.isFile()) {
                total += entry.size();
            }
        }
    }
    return total;
}

} // namespace Vtl15
