#pragma once

#include "CollectLinuxMeterDataInformation.h"

namespace Vtl {

// The download controller of the DVX-R91-PS: the Linux-based meters' controller on the DVX-R91-PS's card layout.
class CollectDVXR91psDataInformation final : public CollectLinuxMeterDataInformation
{
    Q_OBJECT

public:
    explicit CollectDVXR91psDataInformation(QObject* parent = nullptr);
    ~CollectDVXR91psDataInformation() override;
};

} // namespace Vtl
