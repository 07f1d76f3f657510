// fuzz-links: vtl_models_core
// Feeds arbitrary text to Vtl15CmgVersion::fromString and checks what every reading must satisfy:
// no crash, a version that reads back to itself, and an order consistent with equality.

#include "Vtl15CmgVersion.h"

#include <QtCore/QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const Vtl15::Vtl15CmgVersion version = Vtl15::Vtl15CmgVersion::fromString(text);

    // The canonical text reads back to the same version.
    if (Vtl15::Vtl15CmgVersion::fromString(version.toString()) != version)
        std::abort();

    // A tail after the three parts does not change the reading, unless it holds a line break.
    const Vtl15::Vtl15CmgVersion withTail =
        Vtl15::Vtl15CmgVersion::fromString(version.toString() + QLatin1Char('-') + text);
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))
        && !text.contains(QChar(0x2028)) && !text.contains(QChar(0x2029)) && withTail != version)
        std::abort();

    // Exactly one of <, == and > holds against a fixed reference, and the operators agree.
    const Vtl15::Vtl15CmgVersion reference(1, 10, 0);
    const int relations =
        int(version < reference) + int(version == reference) + int(version > reference);
    if (relations != 1 || (version <= reference) != !(version > reference)
        || (version >= reference) != !(version < reference)
        || (version != reference) == (version == reference))
        std::abort();
    return 0;
}
