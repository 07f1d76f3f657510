#pragma once

#include "Vtl15CcdR43.h"

namespace Vtl15 {

// The download controller of the OQT-R69 and its simulator: the R43 controller on the R69 card layout.
class Vtl15CcdR69 : public Vtl15CcdR43
{
    Q_OBJECT

public:
    using Vtl15CcdR43::Vtl15CcdR43;
    ~Vtl15CcdR69() override = default;

protected:
    QString layoutModelName() const override;
};

} // namespace Vtl15
