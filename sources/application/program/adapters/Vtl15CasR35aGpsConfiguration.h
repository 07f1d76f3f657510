#pragma once

#include "Vtl15IasR35.h"

namespace Vtl15 {

class Vtl15CmsR35GpsConfiguration;

// Moves the GPS section of a settings document (resynchronisation threshold and factor) to and
// from the R35 GPS-configuration record.
class Vtl15CasR35aGpsConfiguration : public Vtl15IasR35
{
public:
    using Vtl15IasR35::Vtl15IasR35;
    ~Vtl15CasR35aGpsConfiguration() override = default;

    virtual void read(const Vtl15CmsR35GpsConfiguration& configuration) const;
    // The factor is narrowed to the record's float.
    virtual void write(Vtl15CmsR35GpsConfiguration& configuration) const;
};

} // namespace Vtl15
