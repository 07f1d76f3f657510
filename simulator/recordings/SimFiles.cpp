/*
 * Puts bytes on disk through a temporary file that replaces the target on commit.
 */
#include "SimFiles.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace Vtl {

bool writeSimFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qWarning() << "unable to create the folder of" << path;
        return false;
    }
    // Leaving before a successful commit() discards the temporary file, so an existing target
    // keeps its content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "unable to write the file" << path;
        return false;
    }
    return true;
}

} // namespace Vtl
