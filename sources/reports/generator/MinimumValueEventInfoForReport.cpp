#include "MinimumValueEventInfoForReport.h"

#include <cmath>

namespace Reports {

void MinimumValueEventInfoForReport::setValue(float value)
{
    if (std::isnan(storedValue()) || (!std::isnan(value) && value < storedValue()))
        storeValue(value);
}

} // namespace Reports
