#pragma once

#include "CollectLinuxMeterDataInformation.h"

namespace Vtl {

// The download controller of the JMV-R91: the Linux-based meters' controller on the JMV-R91's card layout.
class CollectJmvR91DataInformation final : public CollectLinuxMeterDataInformation
{
    Q_OBJECT

public:
    explicit CollectJmvR91DataInformation(QObject* parent = nullptr);
    ~CollectJmvR91DataInformation() override;
};

} // namespace Vtl
