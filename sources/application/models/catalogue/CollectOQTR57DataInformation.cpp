#include "CollectOQTR57DataInformation.h"

#include "FileSystemR57Provider.h"

namespace Vtl {

CollectOQTR57DataInformation::CollectOQTR57DataInformation(QObject* parent)
    : CollectLinuxMeterDataInformation(FileSystemR57Provider().modelName(), parent)
{
}

CollectOQTR57DataInformation::~CollectOQTR57DataInformation() = default;

} // namespace Vtl
