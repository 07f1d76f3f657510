#pragma once

#include "Vtl15CcdR35.h"

namespace Vtl15 {

// The download controller of the OQT-R18 and its simulator: the R35 controller on the R18 card layout.
class Vtl15CcdR18 : public Vtl15CcdR35
{
    Q_OBJECT

public:
    using Vtl15CcdR35::Vtl15CcdR35;
    ~Vtl15CcdR18() override = default;

protected:
    QString layoutModelName() const override;
};

} // namespace Vtl15
