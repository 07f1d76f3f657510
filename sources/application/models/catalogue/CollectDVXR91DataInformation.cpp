#include "CollectDVXR91DataInformation.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

CollectDVXR91DataInformation::CollectDVXR91DataInformation(QObject* parent)
    : CollectLinuxMeterDataInformation(Vtl15::modelNameDvxR91(), parent)
{
}

CollectDVXR91DataInformation::~CollectDVXR91DataInformation() = default;

} // namespace Vtl
