#include "ModelModules.h"

#include "DvxR91MainModuleComponents.h"
#include "DvxR91psMainModuleComponents.h"
#include "JmvR91MainModuleComponents.h"
#include "Vtl15CcgHQZR57MainModule.h"
#include "Vtl15CcgR18MainModule.h"
#include "Vtl15CcgR18pMainModule.h"
#include "Vtl15CcgR26MainModule.h"
#include "Vtl15CcgR26kMainModule.h"
#include "Vtl15CcgR26kxMainModule.h"
#include "Vtl15CcgR35MainModule.h"
#include "Vtl15CcgR35bMainModule.h"
#include "Vtl15CcgR35mMainModule.h"
#include "Vtl15CcgR43MainModule.h"
#include "Vtl15CcgR57MainModule.h"
#include "Vtl15CcgR64MainModule.h"
#include "Vtl15CcgR69MainModule.h"
#include "Vtl15CcgR69pMainModule.h"
#include "Vtl15CcgR82MainModule.h"
#include "Vtl15CmgModelCatalogue.h"

#include "Vtl15CagModuleFactory.h"

#include <atomic>

namespace Vtl15 {

namespace {

// One row per model, in installation order: whether the model needs the R82 flag, and how its
// module is made.
struct ModuleRow
{
    bool onlyWithR82;
    Vtl15IcgMainModule* (*create)(const Vtl15IasAnalyzerLookup* lookup);
};

const ModuleRow kModules[] = {
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR18MainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR18pMainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR26MainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR26kMainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR26kxMainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR35MainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR35bMainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR35mMainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR43MainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR57MainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR64MainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR69MainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR69pMainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl::DvxR91MainModuleComponents(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl::DvxR91psMainModuleComponents(lookup);
     }},
    {true,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgR82MainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl15CcgHQZR57MainModule(lookup);
     }},
    {false,
     [](const Vtl15IasAnalyzerLookup* lookup) -> Vtl15IcgMainModule* {
         return new Vtl::JmvR91MainModuleComponents(lookup);
     }},
};

} // namespace

void installModelModules(Vtl15CagModuleFactory& factory, bool withR82,
                         const Vtl15IasAnalyzerLookup* lookup)
{
    for (const ModuleRow& row : kModules) {
        if (row.onlyWithR82 && !withR82)
            continue;
        factory.installModule(row.create(lookup));
    }
}

bool installProgramModels(bool withR82)
{
    static std::atomic<bool> installed{false};
    if (installed.exchange(true))
        return false;
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    installModelModules(*Vtl15CagModuleFactory::instance(), withR82, &catalogue);
    Vtl15IpsModelList::setInstalled(&catalogue);
    Vtl15IasAnalyzerLookup::setInstalled(&catalogue);
    Vtl15IsxpsAnalyzerModels::setInstalled(&catalogue);
    return true;
}

} // namespace Vtl15
