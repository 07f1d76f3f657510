#pragma once

#include "Vtl15CcdR35.h"

namespace Vtl15 {

// The download controller of the OQT-R64: the R35 controller on the R64 card layout.
class Vtl15CcdR64 : public Vtl15CcdR35
{
    Q_OBJECT

public:
    using Vtl15CcdR35::Vtl15CcdR35;
    ~Vtl15CcdR64() override = default;

protected:
    QString layoutModelName() const override;
};

} // namespace Vtl15
