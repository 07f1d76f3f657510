#pragma once

#include "Vtl15CcdR69.h"

namespace Vtl15 {

// The download controller of the OQT-R82: the R69 controller on the R82 card layout.
class Vtl15CcdR82 : public Vtl15CcdR69
{
    Q_OBJECT

public:
    using Vtl15CcdR69::Vtl15CcdR69;
    ~Vtl15CcdR82() override = default;

protected:
    QString layoutModelName() const override;
};

} // namespace Vtl15
