// fuzz-links: vtl_serializers_xml vtl_models_operations vtl_engines_systems
// Feeds arbitrary text to the reader of the program configuration file and checks what every
// reading must satisfy: no crash, a refused text leaves every group as it was, and whatever was
// read is written out and read back into fresh groups to the same file text.

#include "ApplicationGroups.h"
#include "FuzzMessages.h"

#include "Vtl15CsxmApplication.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// A codec of the groups of one file.
Vtl15::Vtl15CsxmApplication codecOf(ApplicationGroups& groups)
{
    return Vtl15::Vtl15CsxmApplication(groups.groups());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    silenceQtMessages();

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    auto objects = std::make_unique<ApplicationGroups>();
    const QByteArray before = codecOf(*objects).serialize();
    const Vtl15::Status status = codecOf(*objects).deserialize(bytes);
    const QByteArray after = codecOf(*objects).serialize();
    if (status == Vtl15::Status_ReadError && after != before)
        std::abort();

    auto again = std::make_unique<ApplicationGroups>();
    if (codecOf(*again).deserialize(after) != Vtl15::Status_Ok)
        std::abort();
    if (codecOf(*again).serialize() != after)
        std::abort();
    return 0;
}
