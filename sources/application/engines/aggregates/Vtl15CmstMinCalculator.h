#pragma once

#include "Vtl15ImstAggregateColumnModel.h"
#include "Vtl15ImstAvgCalculator.h"

namespace Vtl15 {

// Smallest sample of the period; a NaN sample stays.
class Vtl15CmstMinCalculator final : public Vtl15ImstAvgCalculator
{
public:
    explicit Vtl15CmstMinCalculator(const Vtl15ImstAggregateColumnModel* column);

    void reset() override;
    void add() override;
    double result() const override;

private:
    const Vtl15ImstAggregateColumnModel* m_column = nullptr;
    double m_value = qQNaN();
    bool m_first = true;
};

} // namespace Vtl15
