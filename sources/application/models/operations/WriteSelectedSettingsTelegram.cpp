/*
 * Keeps its own copy of the point, which measurementPoint returns.
 */
#include "WriteSelectedSettingsTelegram.h"

namespace Vtl15 {

WriteSelectedSettingsTelegram::WriteSelectedSettingsTelegram(
    const Vtl15CmgMeasurementPointNumber& point)
    : m_point(point)
{
}

} // namespace Vtl15
