#include "MaximumValueEventInfoForReport.h"

#include <cmath>

namespace Reports {

void MaximumValueEventInfoForReport::setValue(float value)
{
    if (std::isnan(storedValue()) || (!std::isnan(value) && value > storedValue()))
        storeValue(value);
}

} // namespace Reports
