// fuzz-links: vtl_agents_core
// Arbitrary bytes as the registered-analyzers file "analyzers.sdb", loaded by the program's own
// list as it loads the file at start-up. Nothing may crash; a file the codec refuses leaves the
// list as it was, one it accepts gives the list the codec reads from it, and either way the list
// counts as unchanged since the file. The list saved and loaded again by a fresh list is the same.

#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CsxgRegisteredDevices.h"
#include "Vtl15Imd.h"

#include <QtCore/QByteArray>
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

    if (list.loadFrom(path) != Status_Ok || list.isModified())
        std::abort();
    const QByteArray after = textOf(list);
    if (after != (accepted ? textOf(probe) : before))
        std::abort();

    const QString saved = root.filePath(QStringLiteral("saved.sdb"));
    Vtl15CagRegisteredDevices again;
    if (list.saveTo(saved) != Status_Ok || again.loadFrom(saved) != Status_Ok
        || textOf(again) != after)
        std::abort();
    return 0;
}
