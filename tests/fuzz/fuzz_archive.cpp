// fuzz-links: vtl_engines_archive
// Opens arbitrary bytes as an archive file and reads every entry through its window. Whatever
// the bytes, an open either fails with a status or gives entries that read completely; an archive
// that opened for writing takes one more entry and opens again with it after close.

#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <cstdlib>

namespace {

QString scratchPath()
{
    return QDir::temp().filePath(
        QStringLiteral("fuzz_archive_%1.trvar20").arg(QCoreApplication::applicationPid()));
}

void readEverything(const Vtl15::Vtl15CeaArchiverTRVAR20& archiver)
{
    for (const QString& name : archiver.entryNames()) {
        Vtl15::IedDataStoragePtr window;
        if (archiver.entry(name, window) != Vtl15::Status_Ok || !window)
            std::abort();
        const quint64 size = window->size();
        const QByteArray bytes = archiver.readEntry(name);
        if (quint64(bytes.size()) != size)
            std::abort();
        const uchar* tail = window->mapRead(size / 2, size - size / 2);
        if (!tail || window->unmapRead(tail) != Vtl15::Status_Ok)
            std::abort();
        if (window->mapRead(size, 1))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = scratchPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    Vtl15::Vtl15CeaArchiverTRVAR20 archiver;
    if (archiver.open(path) == Vtl15::Status_Ok) {
        readEverything(archiver);
        const QStringList names = archiver.entryNames();
        const QString added = QStringLiteral("fuzz added");
        if (!names.contains(added)) {
            if (archiver.addEntryData(added, "abc", true) != Vtl15::Status_Ok
                || archiver.close() != Vtl15::Status_Ok)
                std::abort();
            if (archiver.open(path) != Vtl15::Status_Ok
                || archiver.entryNames() != names + QStringList{added}
                || archiver.readEntry(added) != "abc")
                std::abort();
            readEverything(archiver);
        }
        archiver.close();
    }
    QFile::remove(path);
    return 0;
}
