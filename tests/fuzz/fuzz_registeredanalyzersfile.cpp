// fuzz-links: vtl_agents_core
// Arbitrary bytes as the registered-analyzers file "analyzers.sdb", loaded by the program's own
// list as it loads the file at start-up. Nothing may crash, and nothing the user had may be lost:
// a file that loads stays where it was with its bytes and gives the list the codec reads from it;
// a file that does not is kept aside, whole, as the only file left, the list stays as it was and
// the kept copy waits, once, to be told to the user. Either way the list counts as unchanged since
// the file. What a load took in is saved, and loads again into a fresh list to the same analyzers.

#include "UnreadableUserFiles.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CsxgRegisteredDevices.h"
#include "Vtl15Imd.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

QByteArray textOf(Vtl15CagRegisteredDevices& list)
{
    return Vtl15CsxgRegisteredDevices(&list, nullptr).serialize();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir root;
    if (!root.isValid())
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString path = root.filePath(QStringLiteral("analyzers.sdb"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 0;
    }

    Vtl15CagRegisteredDevices list;
    Vtl15CmgAnalyzerUnit kept(Vtl15Imd(QStringLiteral("kept"), QStringLiteral("KA0001"), QString(),
                                       QStringLiteral("1.00"), QStringLiteral("OQT-R35"), QString(),
                                       Vtl15Imd::Medium_Usb),
                              QVariant());
    list.add(kept);
    list.setModified(true);
    const QByteArray before = textOf(list);

    // What the codec reads from the bytes on its own.
    Vtl15CagRegisteredDevices probe;
    const bool accepted =
        Vtl15CsxgRegisteredDevices(&probe, nullptr).deserialize(bytes) == Status_Ok;

    const Status status = list.loadFrom(path);
    const QStringList left = QDir(root.path()).entryList(QDir::Files | QDir::Hidden);
    if (status != Status_Ok) {
        // Kept aside whole as the only file left, told once, and the list as it was.
        const QList<UnreadableFile> told = takeUnreadableFiles();
        if (accepted || told.size() != 1 || told.first().path != path || told.first().copy.isEmpty()
            || QFile::exists(path) || left.size() != 1 || fileBytes(told.first().copy) != bytes
            || !takeUnreadableFiles().isEmpty() || textOf(list) != before || !list.isModified())
            std::abort();
        return 0;
    }
    if (!accepted || !takeUnreadableFiles().isEmpty() || left.size() != 1
        || fileBytes(path) != bytes || list.isModified())
        std::abort();
    const QByteArray after = textOf(list);
    if (after != textOf(probe))
        std::abort();

    // Load, save, load again: the same analyzers, and a file the list already holds stays.
    const QString saved = root.filePath(QStringLiteral("saved.sdb"));
    Vtl15CagRegisteredDevices again;
    if (list.saveTo(saved) != Status_Ok || again.loadFrom(saved) != Status_Ok
        || textOf(again) != after || !takeUnreadableFiles().isEmpty())
        std::abort();
    return 0;
}
