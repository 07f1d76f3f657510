// fuzz-links: vtl_models_core
// Arbitrary text to the clamp name parsers: the result must be a valid clamp code, and every text
// form of it must be available without failing.

#include "CommonRepresentationsClamps.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace CommonRepresentations;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const ClampType code : {clampFromName(text), clampFromCodeName(text)}) {
        if (!isValidClamp(code) || validClamp(code) != code)
            std::abort();
        // The code name parses back to the same code; the other texts just have to exist.
        const std::string codeName = clampCodeName(code);
        if (codeName != "---" && clampFromCodeName(codeName) != code)
            std::abort();
        if (clampDisplayName(code).empty() || clampLabel(code).empty()
            || clampShortName(code).empty())
            std::abort();
    }
    return 0;
}
