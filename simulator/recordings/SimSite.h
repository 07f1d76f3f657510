#pragma once

namespace Vtl {

// Where the simulated analyzers stand, in degrees (north and east positive): the position their
// status reports and their card's log records.
constexpr double kSiteLatitudeDegrees = 52.229676;
constexpr double kSiteLongitudeDegrees = 21.012229;

} // namespace Vtl
