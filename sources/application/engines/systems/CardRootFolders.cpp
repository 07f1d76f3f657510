/*
 * Splits the environment variable into folders and cleans each one before testing it for repeats,
 * so "/cards/a/" and "/cards/a" count as one.
 */
#include "CardRootFolders.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace Vtl15 {

QStringList cardRootFolders()
{
    QStringList folders;
    const QString value = qEnvironmentVariable(kCardRootsVariable);
    for (const QString& part : value.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(part.trimmed()));
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

} // namespace Vtl15
