#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CwgTimeFromTo;
class Vtl15CwgrClock;

// The two ranges of a billing-zone editor into its clock, which is then repainted.
void paintRangesOnClock(Vtl15CwgrClock* clock, const Vtl15CwgTimeFromTo* morning,
                        const Vtl15CwgTimeFromTo* evening);
// The time-of-day pattern of the date-time formatter that both ranges of a zone show.
QString zoneTimeFormat();

} // namespace Vtl15
