/*
 * Lists the root paths of the mounted volumes that are ready, followed by the existing folders
 * that the environment variable names.
 */
#include "Vtl15CesDriveEnumerator.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStorageInfo>

namespace Vtl15 {

namespace {

constexpr char kCardRootsVariable[] = "VTL_CARD_ROOTS";

} // namespace

QStringList Vtl15CesDriveEnumerator::drives()
{
    QStringList roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes) {
        if (volume.isValid() && volume.isReady())
            roots << volume.rootPath();
    }
    const QStringList extra =
        qEnvironmentVariable(kCardRootsVariable).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : extra) {
        // Repeats are found by exact text, among volume roots and earlier folders alike.
        if (QFileInfo(folder).isDir() && !roots.contains(folder))
            roots << folder;
    }
    return roots;
}

} // namespace Vtl15
