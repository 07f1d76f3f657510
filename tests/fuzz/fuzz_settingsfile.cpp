// fuzz-links: vtl_serializers_xml
// Feeds arbitrary text to the analyzer configuration file reader and checks what every reading
// must satisfy: no crash, a refused file leaves the document as it was, and an accepted one
// writes out and reads back to the same text.

#include "FakeAnalyzerModels.h"
#include "FuzzMessages.h"

#include "Vtl15Csxps.h"

#include "Vtl15Cps.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

// The test catalogue with the averaging times of an installed analyzer.
FakeAnalyzerModels makeModels()
{
    FakeAnalyzerModels models(true, true);
    models.analyzer().averaging = {1, 2, 3, 4, 5, 10, 13, 14};
    return models;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    silenceQtMessages();
    static const FakeAnalyzerModels models = makeModels();

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    Vtl15::Vtl15Cps document;
    const QByteArray before = Vtl15::Vtl15Csxps(&document, &models, nullptr).serialize();
    const Vtl15::Status status = Vtl15::Vtl15Csxps(&document, &models, nullptr).deserialize(bytes);
    if (!document.isLoaded())
        std::abort();
    const QByteArray after = Vtl15::Vtl15Csxps(&document, &models, nullptr).serialize();
    if (status != Vtl15::Status_Ok) {
        // A file read in part keeps the document's own values where it was damaged.
        if (status != Vtl15::Status_PartiallyRead && after != before)
            std::abort();
        return 0;
    }
    Vtl15::Vtl15Cps again;
    if (Vtl15::Vtl15Csxps(&again, &models, nullptr).deserialize(after) != Vtl15::Status_Ok
        || Vtl15::Vtl15Csxps(&again, &models, nullptr).serialize() != after)
        std::abort();
    return 0;
}
