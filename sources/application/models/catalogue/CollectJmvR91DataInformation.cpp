#include "CollectJmvR91DataInformation.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

CollectJmvR91DataInformation::CollectJmvR91DataInformation(QObject* parent)
    : CollectLinuxMeterDataInformation(Vtl15::modelNameJmvR91(), parent)
{
}

CollectJmvR91DataInformation::~CollectJmvR91DataInformation() = default;

} // namespace Vtl
