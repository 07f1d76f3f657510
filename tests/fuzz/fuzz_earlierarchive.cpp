// fuzz-links: vtl_engines_archive vtl_models_core
// Arbitrary bytes as an earlier (R26) archive: it is opened, every entry is listed, read whole and
// through its window, and the archive is extracted into a folder two levels below a scratch root.
// Nothing may crash, read past the file or land outside the destination folder, and every file
// extracted must hold exactly its entry's bytes.

#include "Vtl15CeaR26Archiver.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Every path below the folder, relative to it.
QStringList treeOf(const QString& folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(folder).relativeFilePath(it.next());
    return paths;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir root;
    if (!root.isValid())
        return 0;
    const QString archivePath = root.filePath(QStringLiteral("in.arc"));
    {
        QFile file(archivePath);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    Vtl15::Vtl15CeaR26Archiver archiver;
    if (archiver.open(archivePath) != Vtl15::Status_Ok) {
        if (archiver.isOpen() || !archiver.entryNames().isEmpty())
            std::abort();
        return 0;
    }

    const QStringList names = archiver.entryNames();
    for (const QString& name : names) {
        const QByteArray whole = archiver.readEntry(name);
        Vtl15::IedDataStoragePtr window;
        QByteArray extracted;
        const Vtl15::Status status = archiver.extractToBuffer(name, extracted);
        // A listed entry whose size cannot describe a window (its end beyond the 64-bit range)
        // is refused as a whole.
        if (archiver.entry(name, window) != Vtl15::Status_Ok) {
            if (window || !whole.isEmpty() || status == Vtl15::Status_Ok)
                std::abort();
            continue;
        }
        if (status == Vtl15::Status_Ok) {
            if (quint64(extracted.size()) != window->size() || quint64(extracted.size()) > size)
                std::abort();
            if (!whole.isEmpty() && whole != extracted)
                std::abort();
        } else if (!extracted.isEmpty()) {
            std::abort();
        }
    }

    const QString destination = root.filePath(QStringLiteral("one/two/out"));
    archiver.extractAll(QString(), destination);

    const QSet<QString> known{QStringLiteral("in.arc"), QStringLiteral("one"),
                              QStringLiteral("one/two"), QStringLiteral("one/two/out")};
    const QString inside = QStringLiteral("one/two/out/");
    for (const QString& path : treeOf(root.path())) {
        if (known.contains(path))
            continue;
        if (!path.startsWith(inside))
            std::abort();
        const QFileInfo info(root.filePath(path));
        if (info.isSymLink())
            std::abort();
        if (info.isFile()) {
            const QString name = path.mid(inside.size());
            QByteArray expected;
            if (!names.contains(name)
                || archiver.extractToBuffer(name, expected) != Vtl15::Status_Ok)
                std::abort();
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != expected)
                std::abort();
        }
    }
    return 0;
}
