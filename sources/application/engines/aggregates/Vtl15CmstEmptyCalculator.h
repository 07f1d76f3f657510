#pragma once

#include "Vtl15ImstAvgCalculator.h"

namespace Vtl15 {

// Calculator of a column that has no merged value: always NaN.
class Vtl15CmstEmptyCalculator final : public Vtl15ImstAvgCalculator
{
public:
    void reset() override;
    void add() override;
    double result() const override;
};

} // namespace Vtl15
