#pragma once

#include "CollectLinuxMeterDataInformation.h"

namespace Vtl {

// The download controller of the HQZ-R57: the Linux-based meters' controller on the HQZ-R57's card layout.
class CollectHQZR57DataInformation final : public CollectLinuxMeterDataInformation
{
    Q_OBJECT

public:
    explicit CollectHQZR57DataInformation(QObject* parent = nullptr);
    ~CollectHQZR57DataInformation() override;
};

} // namespace Vtl
