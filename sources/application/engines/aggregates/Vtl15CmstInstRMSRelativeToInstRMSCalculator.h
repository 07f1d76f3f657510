#pragma once

#include "Vtl15ImstAggregateColumnModel.h"
#include "Vtl15ImstAvgCalculator.h"

namespace Vtl15 {

// First sample of a column relative to a reference column in per cent, or NaN once either is NaN.
class Vtl15CmstInstRMSRelativeToInstRMSCalculator final : public Vtl15ImstAvgCalculator
{
public:
    Vtl15CmstInstRMSRelativeToInstRMSCalculator(const Vtl15ImstAggregateColumnModel* column,
                                                const Vtl15ImstAggregateColumnModel* reference);

    void reset() override;
    void add() override;
    double result() const override;

private:
    const Vtl15ImstAggregateColumnModel* m_column = nullptr;
    const Vtl15ImstAggregateColumnModel* m_reference = nullptr;
    double m_value = qQNaN();
    bool m_first = true;
};

} // namespace Vtl15
