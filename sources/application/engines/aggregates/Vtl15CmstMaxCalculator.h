#pragma once

#include "Vtl15ImstAggregateColumnModel.h"
#include "Vtl15ImstAvgCalculator.h"

namespace Vtl15 {

// Largest sample of the period; a NaN sample stays.
class Vtl15CmstMaxCalculator final : public Vtl15ImstAvgCalculator
{
public:
    explicit Vtl15CmstMaxCalculator(const Vtl15ImstAggregateColumnModel* column);

    void reset() override;
    void add() override;
    double result() const override;

private:
    const Vtl15ImstAggregateColumnModel* m_column = nullptr;
    double m_value = qQNaN();
    bool m_first = true;
};

} // namespace Vtl15
