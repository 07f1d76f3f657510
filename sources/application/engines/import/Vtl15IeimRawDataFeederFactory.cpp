/*
 * Sizes one data kind by building a temporary feeder, asking its size and discarding it.
 */
#include "Vtl15IeimRawDataFeederFactory.h"

#include "Vtl15IeimRawDataFeeder.h"

namespace Vtl15 {

quint64 Vtl15IeimRawDataFeederFactory::totalSize(const QString& extension) const
{
    const std::unique_ptr<Vtl15IeimRawDataFeeder> feeder = createFeeder(extension);
    return feeder ? feeder->size() : 0;
}

} // namespace Vtl15
