#pragma once

#include "Vtl15CpsAggregate.h"

namespace Vtl15 {

class Vtl15CpsGeneral;
class Vtl15IeaArchiver;

// The aggregation settings an archive's recording was made with, read from its stored settings
// image through the model's settings adapter, for a general section. Does all its work in the
// constructor; failures are warnings and leave the defaults (or what the adapter filled).
class Vtl15CestAggregatePresentationProvider
{
public:
    // general is not owned and outlives the provider. Warnings: "Cant find analyzer mainModule"
    // with the name, "cant acquire config file", "adapt aggregate failed".
    Vtl15CestAggregatePresentationProvider(const Vtl15IeaArchiver& archive,
                                           const Vtl15CpsGeneral& general);
    virtual ~Vtl15CestAggregatePresentationProvider() = default;

    const Vtl15CpsAggregate& aggregate() const { return m_aggregate; }

private:
    Vtl15CpsAggregate m_aggregate;
};

} // namespace Vtl15
