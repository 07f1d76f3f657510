#include "SimModels.h"

#include "Vtl15CmgR18ModuleDescription.h"
#include "Vtl15CmgR18pModuleDescription.h"
#include "Vtl15CmgR35ModuleDescription.h"
#include "Vtl15CmgR35bModuleDescription.h"
#include "Vtl15CmgR35mModuleDescription.h"
#include "Vtl15CmgR43ModuleDescription.h"
#include "Vtl15CmgR64ModuleDescription.h"
#include "Vtl15CmgR69ModuleDescription.h"
#include "Vtl15CmgR69pModuleDescription.h"
#include "Vtl15CmgR82ModuleDescription.h"

#include <memory>
#include <vector>

namespace Vtl {

namespace {

// R26K analyzers are searched through the R26 store with the R26 transports, so they show up
// under the R26 identity. The firmware of each model reaches the highest minimum of its column
// in the program's feature tables (never-offered features left aside), so nothing the program
// does with the model is refused as needing an update; the R26 line, whose highest minimum is
// "FW1.18" (the program skips the prefix when it compares), keeps 1.30. The OQT-R57 and the
// HQZ-R57 keep 1.33, the last firmware their point telegram serves (from 1.34 on the program
// has none for them, so no setting could be read); what their columns ask beyond it they never
// offer (GSM status, IEEE 519). The hardware is the first revision of each model but for the
// OQT-R69P, the program's simulator model: it plays the revision "g", which recognises its
// probes. The others keep "a": at the revisions their firmware lists name, the program offers
// each the newer firmware those lists know. The serial of each model is its first prefix, then
// 0123, but for the two models the program registers as its simulators (OQT-R18P, OQT-R69P): they
// answer under the serial the program registers them with, the prefix filled up with zeros, so
// that a simulator started without --serial is the one the program offers over TCP.
constexpr SimModel kModels[] = {
    {"OQT-R35", "R35", "PA0123", "1.56", "a"},
    {"OQT-R35B", "R35", "PC0123", "1.56", "a"},
    {"OQT-R35M", "R35", "PD0123", "1.56", "a"},
    {"OQT-R43", "R43", "TA0123", "1.56", "a"},
    {"OQT-R57", "R57", "QA0123", "1.33", "a"},
    {"HQZ-R57", "HQZR57", "Q70123", "1.33", "a"},
    {"OQT-R64", "R64", "SA0123", "1.56", "a"},
    {"OQT-R69", "R69", "WA0123", "1.56", "a"},
    {"OQT-R69P", "R69", "WA0000", "1.56", "g"},
    {"OQT-R82", "R82", "XA0123", "1.56", "a"},
    {"OQT-R18", "R18", "RA0123", "1.19", "a"},
    {"OQT-R18P", "R18", "RA0000", "1.19", "a"},
    {"OQT-R26", "R26", "260123", "1.30", "a"},
    {"OQT-R26K", "R26", "270123", "1.30", "a"},
    {"OQT-R26KX", "R26", "280123", "1.30", "a"},
    {"XR-9", nullptr, "PA0123", "1.56", "a"},
    // The R91 meters: their full support begins at 3.21, the highest minimum of their column.
    {"DVX-R91", "R91", "DA0123", "3.21", "a"},
    {"DVX-R91-PS", "R91PS", "DP0123", "3.21", "a"},
    {"JMV-R91", "JMVR91", "DC0123", "3.21", "a"},
};

} // namespace

const SimModel& simModel(const QString& model)
{
    for (const SimModel& row : kModels) {
        if (model.compare(QLatin1String(row.model), Qt::CaseInsensitive) == 0)
            return row;
    }
    return kModels[0];
}

const Vtl15::Vtl15CmgModelDescription* simModelDescription(const QString& model)
{
    using namespace Vtl15;
    static const std::vector<std::unique_ptr<Vtl15CmgModelDescription>> kDescriptions = [] {
        std::vector<std::unique_ptr<Vtl15CmgModelDescription>> descriptions;
        descriptions.emplace_back(new Vtl15CmgR35ModuleDescription);
        descriptions.emplace_back(new Vtl15CmgR35bModuleDescription);
        descriptions.emplace_back(new Vtl15CmgR35mModuleDescription);
        descriptions.emplace_back(new Vtl15CmgR43ModuleDescription);
        descriptions.emplace_back(new Vtl15CmgR64ModuleDescription);
        descriptions.emplace_back(new Vtl15CmgR69ModuleDescription);
        descriptions.emplace_back(new Vtl15CmgR69pModuleDescription);
        descriptions.emplace_back(new Vtl15CmgR82ModuleDescription);
        descriptions.emplace_back(new Vtl15CmgR18ModuleDescription);
        descriptions.emplace_back(new Vtl15CmgR18pModuleDescription);
        return descriptions;
    }();
    for (const auto& description : kDescriptions) {
        if (model.compare(description->moduleId(), Qt::CaseInsensitive) == 0)
            return description.get();
    }
    return nullptr;
}

} // namespace Vtl
