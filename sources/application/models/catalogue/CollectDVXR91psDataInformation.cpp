#include "CollectDVXR91psDataInformation.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

CollectDVXR91psDataInformation::CollectDVXR91psDataInformation(QObject* parent)
    : CollectLinuxMeterDataInformation(Vtl15::modelNameDvxR91ps(), parent)
{
}

CollectDVXR91psDataInformation::~CollectDVXR91psDataInformation() = default;

} // namespace Vtl
