/*
 * Passes the model name of a temporary FileSystemR91Provider to the base class, which holds all
 * the collecting code.
 */
#include "CollectDVXR91DataInformation.h"

#include "FileSystemR91Provider.h"

namespace Vtl {

CollectDVXR91DataInformation::CollectDVXR91DataInformation(QObject* parent)
    : CollectLinuxMeterDataInformation(FileSystemR91Provider().modelName(), parent)
{
}

CollectDVXR91DataInformation::~CollectDVXR91DataInformation() = default;

} // namespace Vtl
