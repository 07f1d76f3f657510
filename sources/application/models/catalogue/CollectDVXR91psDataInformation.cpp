/*
 * Hands the base class the model name from a temporary FileSystemR91psProvider; listing, reading
 * and publishing are all inherited.
 */
#include "CollectDVXR91psDataInformation.h"

#include "FileSystemR91psProvider.h"

namespace Vtl {

CollectDVXR91psDataInformation::CollectDVXR91psDataInformation(QObject* parent)
    : CollectLinuxMeterDataInformation(FileSystemR91psProvider().modelName(), parent)
{
}

CollectDVXR91psDataInformation::~CollectDVXR91psDataInformation() = default;

} // namespace Vtl
