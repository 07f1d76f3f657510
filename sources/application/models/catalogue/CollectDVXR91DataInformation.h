#pragma once

#include "CollectLinuxMeterDataInformation.h"

namespace Vtl {

// The download controller of the DVX-R91: the Linux-based meters' controller on the DVX-R91's card layout.
class CollectDVXR91DataInformation final : public CollectLinuxMeterDataInformation
{
    Q_OBJECT

public:
    explicit CollectDVXR91DataInformation(QObject* parent = nullptr);
    ~CollectDVXR91DataInformation() override;
};

} // namespace Vtl
