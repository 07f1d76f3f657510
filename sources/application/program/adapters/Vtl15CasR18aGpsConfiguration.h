#pragma once

#include "Vtl15CasR35aGpsConfiguration.h"

namespace Vtl15 {

// The GPS part of the R18's analyzer section: the R18 has no GPS receiver, so neither direction
// converts anything and the document's GPS section stays as it is.
class Vtl15CasR18aGpsConfiguration : public Vtl15CasR35aGpsConfiguration
{
public:
    using Vtl15CasR35aGpsConfiguration::Vtl15CasR35aGpsConfiguration;
    ~Vtl15CasR18aGpsConfiguration() override = default;

    void read(const Vtl15CmsR35GpsConfiguration&) const override { }
    void write(Vtl15CmsR35GpsConfiguration&) const override { }
};

} // namespace Vtl15
