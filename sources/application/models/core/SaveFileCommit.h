#pragma once

#include <QtCore/QSaveFile>

namespace Vtl15 {

// Puts a save file in place only when all of it reached the disk. QSaveFile::commit() renames
// the new file over the old one even when the bytes left in its write buffer could not be
// written (a full volume) and reports success, so a small file came out truncated; writing them
// out first keeps the previous file whole and reports the failure. Writes larger than the buffer
// go to the disk at once and report a short count, which the caller checks (QTextStream does).
inline bool commitWhole(QSaveFile& file)
{
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace Vtl15
