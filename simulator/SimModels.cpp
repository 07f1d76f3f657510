#include "SimModels.h"

namespace Vtl {

namespace {

// R26K analyzers are searched through the R26 store with the R26 transports, so they show up
// under the R26 identity.
constexpr SimModel kModels[] = {
    {"OQT-R35", "R35", "PA0123"},    {"OQT-R43", "R43", "TA0123"},   {"OQT-R57", "R57", "QA0123"},
    {"HQZ-R57", "HQZR57", "Q70123"}, {"OQT-R64", "R64", "SA0123"},   {"OQT-R69", "R69", "WA0123"},
    {"OQT-R82", "R82", "XA0123"},    {"OQT-R18", "R18", "RA0123"},   {"OQT-R26", "R26", "260123"},
    {"OQT-R26K", "R26", "270123"},   {"OQT-R26KX", "R26", "280123"}, {"XR-9", nullptr, "PA0123"},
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

} // namespace Vtl
