#pragma once

namespace Vtl15 {

class Vtl15CpsGps;
class Vtl15IeaArchiver;

// Fills a settings document's GPS section with the clock resynchronisation to GPS time that the
// recording analyzer's identity record ("analyzer") holds: its factor, then its threshold. Both
// are zero when the record cannot be decoded; an archive without the record leaves the section
// as it was. Does all its work in the constructor.
class Vtl15CestGpsPresentationProvider
{
public:
    Vtl15CestGpsPresentationProvider(const Vtl15IeaArchiver& archive, Vtl15CpsGps& gps);
    virtual ~Vtl15CestGpsPresentationProvider() = default;
};

} // namespace Vtl15
