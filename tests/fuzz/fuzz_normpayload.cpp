// fuzz-links: vtl_engines_norms
// Takes arbitrary bytes apart as a norm payload received from an analyzer. Whatever the bytes,
// decoding either fails with both outputs untouched or gives a name and definition that encode
// back to a payload decoding to the same values; nothing is inflated beyond the declared bound.

#include "Vtl15CenNormStreamer.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Vtl15::Vtl15CenNormStreamer;
    const QByteArray payload(reinterpret_cast<const char*>(data), int(size));

    const QString untouchedName = QStringLiteral("untouched");
    const QByteArray untouchedDefinition("untouched");
    QString name = untouchedName;
    QByteArray definition = untouchedDefinition;
    if (!Vtl15CenNormStreamer::decodePayload(payload, name, definition)) {
        if (name != untouchedName || definition != untouchedDefinition)
            std::abort();
        return 0;
    }
    if (definition.size() > int(Vtl15CenNormStreamer::kMaxPayloadUncompressedBytes))
        std::abort();

    QString againName;
    QByteArray againDefinition;
    const QByteArray again = Vtl15CenNormStreamer::encodePayload(name, definition);
    if (!Vtl15CenNormStreamer::decodePayload(again, againName, againDefinition) || againName != name
        || againDefinition != definition)
        std::abort();
    return 0;
}
