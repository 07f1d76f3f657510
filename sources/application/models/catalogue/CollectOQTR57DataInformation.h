#pragma once

#include "CollectLinuxMeterDataInformation.h"

namespace Vtl {

// The download controller of the OQT-R57: the Linux-based meters' controller on the OQT-R57's card layout.
class CollectOQTR57DataInformation final : public CollectLinuxMeterDataInformation
{
    Q_OBJECT

public:
    explicit CollectOQTR57DataInformation(QObject* parent = nullptr);
    ~CollectOQTR57DataInformation() override;
};

} // namespace Vtl
