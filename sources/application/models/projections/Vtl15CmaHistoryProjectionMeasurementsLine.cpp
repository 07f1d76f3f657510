/*
 * Stores a line's key and code list exactly as the caller passes them.
 */
#include "Vtl15CmaHistoryProjectionMeasurementsLine.h"

namespace Vtl15 {

Vtl15CmaHistoryProjectionMeasurementsLine::Vtl15CmaHistoryProjectionMeasurementsLine(
    int key, const QList<quint8>& codes)
    : m_key(key)
    , m_codes(codes)
{
}

} // namespace Vtl15
