#include "CollectHQZR57DataInformation.h"

namespace Vtl {

CollectHQZR57DataInformation::CollectHQZR57DataInformation(QObject* parent)
    : CollectLinuxMeterDataInformation(QStringLiteral("HQZ-R57"), parent)
{
}

CollectHQZR57DataInformation::~CollectHQZR57DataInformation() = default;

} // namespace Vtl
