#include "A1SchemaChoice.h"

#include "SchemaSeparateFastStream.h"
#include "SchemaSeparateFastStreamAll.h"
#include "Vtl15CestA1Schema.h"
#include "Vtl15CestA1SchemaSeparateAll.h"
#include "Vtl15CestA1SchemaSeparateStandard.h"
#include "Vtl15CestA1SchemaSeparateUser.h"

namespace Vtl15 {

std::unique_ptr<Vtl15IestASchema> createA1Schema(const Vtl15IestA1SchemaSettings& settings,
                                                 int setCode)
{
    // Archives of firmware the program does not support hold the user's averaging only.
    if (!settings.isFirmwareSupported())
        return std::make_unique<Vtl15CestA1Schema>(settings, setCode);
    switch (setCode) {
    case 0: return std::make_unique<Vtl15CestA1SchemaSeparateUser>(settings);
    case 1: return std::make_unique<Vtl15CestA1SchemaSeparateStandard>(settings);
    case 2: return std::make_unique<SchemaSeparateFastStream>(settings);
    case 3: return std::make_unique<SchemaSeparateFastStreamAll>(settings);
    case 4: return std::make_unique<Vtl15CestA1SchemaSeparateAll>(settings);
    default: return nullptr;
    }
}

} // namespace Vtl15
