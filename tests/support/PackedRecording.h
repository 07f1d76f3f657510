#pragma once

#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QString>

namespace VtlTest {

// Packs every file below folder (a card or its copy) into a new archive at path, each as an
// entry named by its path relative to the folder, as a download leaves a recording in the dump
// archive. Header-only, for tests that link the archive engine.
inline bool packRecording(const QString& folder, const QString& path)
{
    using namespace Vtl15;
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.create(path, 1) != Status_Ok)
        return false;
    const QDir root(folder);
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)
            || archive.addEntryData(root.relativeFilePath(file), in.readAll(), true) != Status_Ok)
            return false;
    }
    return archive.close() == Status_Ok;
}

} // namespace VtlTest
