#include "CollectOQTR57DataInformation.h"

namespace Vtl {

CollectOQTR57DataInformation::CollectOQTR57DataInformation(QObject* parent)
    : CollectLinuxMeterDataInformation(QStringLiteral("OQT-R57"), parent)
{
}

CollectOQTR57DataInformation::~CollectOQTR57DataInformation() = default;

} // namespace Vtl
