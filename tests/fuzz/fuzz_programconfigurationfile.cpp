// fuzz-links: vtl_serializers_xml vtl_models_operations vtl_engines_systems
// Arbitrary bytes as the program configuration file on disk, loaded as the program loads it at
// start-up. Nothing may crash, and nothing the user had may be lost: a file that loads stays where
// it was with its bytes; a file that does not is kept aside, whole, before the factory settings
// take its place, and those are the factory settings of fresh groups. What a load took in is
// saved and loads again into fresh groups to the same text.

#include "ApplicationGroups.h"

#include "Vtl15CsxmApplication.h"
#include "Vtl15CsxmApplicationFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray textOf(ApplicationGroups& groups)
{
    return Vtl15CsxmApplication(groups.groups()).serialize();
}

// The text of fresh groups after the factory settings, worked out once.
const QByteArray& factoryText()
{
    static const QByteArray text = [] {
        ApplicationGroups groups;
        Vtl15CsxmApplicationFile(groups.groups(), nullptr).applyFactorySettings();
        return textOf(groups);
    }();
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir root;
    if (!root.isValid())
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString path = root.filePath(QStringLiteral("DefaultUser.config"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 0;
    }

    ApplicationGroups groups;
    Vtl15CsxmApplicationFile file(groups.groups(), nullptr);
    const Status status = file.load(path);
    const QStringList left = QDir(root.path()).entryList(QDir::Files | QDir::Hidden);
    if (status != Status_Ok) {
        // Kept aside whole, the only file left, and the factory settings in place.
        const QString aside = file.keptAsidePath();
        if (aside.isEmpty() || QFile::exists(path) || left.size() != 1 || fileBytes(aside) != bytes
            || textOf(groups) != factoryText())
            std::abort();
        return 0;
    }
    if (!file.keptAsidePath().isEmpty() || left.size() != 1 || fileBytes(path) != bytes)
        std::abort();

    const QString saved = root.filePath(QStringLiteral("saved.config"));
    if (file.save(saved) != Status_Ok)
        std::abort();
    ApplicationGroups again;
    Vtl15CsxmApplicationFile reread(again.groups(), nullptr);
    if (reread.load(saved) != Status_Ok || textOf(again) != textOf(groups))
        std::abort();
    return 0;
}
