// fuzz-links: vtl_norms
// Arbitrary bytes as the user's copy of a norm ("norm_user/en50160_lv_pl.xml" of the storage
// folder), met by the norm tracker's start as the program meets it. Nothing may crash, and
// nothing the user had may be lost: a copy that reads is the tracker's norm and stays where it was
// with its bytes; one that does not is kept aside, whole, as the only copy, told once, and the
// built-in norm stands in for it. What the tracker holds is written as the user's norms and read
// by the next start to the same norm, with nothing more to keep or tell.

#include "FuzzScratch.h"
#include "NormData.h"
#include "NormTracker.h"
#include "UnreadableUserFiles.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <cstdlib>

namespace {

const QString kFile = QStringLiteral("en50160_lv_pl.xml");

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    FuzzScratch::clear();
    Vtl15::takeUnreadableFiles();
    const QString folder = FuzzScratch::path(QStringLiteral("store"));
    const QString relative = QStringLiteral("store/norm_user/") + kFile;
    if (!FuzzScratch::write(relative, bytes))
        return 0;
    const QString path = FuzzScratch::path(relative);

    // What the reader makes of the bytes on its own.
    Norms::NormData read = Norms::NormData::empty();
    const bool readable = Vtl15::NormTracker::readNormFile(path, read) == Vtl15::Status_Ok;

    Vtl15::NormTracker tracker;
    tracker.initialise(folder);
    const QList<Vtl15::UnreadableFile> told = Vtl15::takeUnreadableFiles();
    const QStringList left = QDir(folder + QStringLiteral("/norm_user")).entryList(QDir::Files);
    if (left.size() != 1)
        std::abort();
    if (readable) {
        if (!told.isEmpty() || contentOf(path) != bytes
            || !(tracker.normProperties(kFile) == Vtl15::Norm(read)))
            std::abort();
    } else {
        if (told.size() != 1 || told.first().path != path || told.first().copy.isEmpty()
            || QFile::exists(path) || contentOf(told.first().copy) != bytes
            || !(tracker.normProperties(kFile) == Vtl15::NormTracker::builtInNorm(kFile)))
            std::abort();
    }

    // Load, save, load again: the same norm, the kept copy as it was.
    tracker.writeUserNorms();
    Vtl15::NormTracker again;
    again.initialise(folder);
    if (!Vtl15::takeUnreadableFiles().isEmpty()
        || !(again.normProperties(kFile) == tracker.normProperties(kFile))
        || (!readable && contentOf(told.first().copy) != bytes))
        std::abort();
    return 0;
}
