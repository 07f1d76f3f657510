#pragma once

#include "Vtl15ImstAggregateColumnModel.h"
#include "Vtl15ImstAvgCalculator.h"

namespace Vtl15 {

// Instantaneous value of the period: the first sample, or NaN once any sample is NaN.
class Vtl15CmstInstCalculator final : public Vtl15ImstAvgCalculator
{
public:
    explicit Vtl15CmstInstCalculator(const Vtl15ImstAggregateColumnModel* column);

    void reset() override;
    void add() override;
    double result() const override;

private:
    const Vtl15ImstAggregateColumnModel* m_column = nullptr;
    double m_value = qQNaN();
    bool m_first = true;
};

} // namespace Vtl15
