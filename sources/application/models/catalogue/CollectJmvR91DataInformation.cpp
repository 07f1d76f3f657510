/*
 * Gets its model name from a temporary FileSystemJmvR91Provider and adds no behaviour to the
 * inherited collecting.
 */
#include "CollectJmvR91DataInformation.h"

#include "FileSystemJmvR91Provider.h"

namespace Vtl {

CollectJmvR91DataInformation::CollectJmvR91DataInformation(QObject* parent)
    : CollectLinuxMeterDataInformation(FileSystemJmvR91Provider().modelName(), parent)
{
}

CollectJmvR91DataInformation::~CollectJmvR91DataInformation() = default;

} // namespace Vtl
