#pragma once

#include "Vtl15Imd.h"

namespace Vtl15 {

// True when both descriptors name the same analyzer on the same medium: equal module texts, media
// and serial numbers. Name, board, firmware and path do not take part, so one analyzer found
// again under another path (another drive) is the same.
bool isSameAnalyzer(const Vtl15Imd& first, const Vtl15Imd& second);

} // namespace Vtl15
