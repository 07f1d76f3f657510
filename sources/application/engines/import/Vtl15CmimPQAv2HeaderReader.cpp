/*
 * Reads the block's start and end at offsets 15 and 19 and accepts only versions 2 and 3.
 */
#include "Vtl15CmimPQAv2HeaderReader.h"

namespace Vtl15 {

Vtl15CmtDateTimeRange Vtl15CmimPQAv2HeaderReader::timeRange(Vtl15CmtDateTime base) const
{
    return biasedRange(base, dwordAt(15), dwordAt(19));
}

bool Vtl15CmimPQAv2HeaderReader::checkHeader() const
{
    return startsWithMagic() && (version() == 2 || version() == 3);
}

} // namespace Vtl15
