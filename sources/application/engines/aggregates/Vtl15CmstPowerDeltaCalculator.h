#pragma once

#include "Vtl15ImstAggregateColumnModel.h"
#include "Vtl15ImstAvgCalculator.h"

namespace Vtl15 {

// Square root of the difference of the squared means of two columns (a reactive power from apparent and active power).
class Vtl15CmstPowerDeltaCalculator final : public Vtl15ImstAvgCalculator
{
public:
    Vtl15CmstPowerDeltaCalculator(const Vtl15ImstAggregateColumnModel* first,
                                  const Vtl15ImstAggregateColumnModel* second);

    void reset() override;
    void add() override;
    double result() const override;

private:
    const Vtl15ImstAggregateColumnModel* m_first = nullptr;
    const Vtl15ImstAggregateColumnModel* m_second = nullptr;
    double m_sumA = 0;
    double m_sumB = 0;
    quint32 m_count = 0;
};

} // namespace Vtl15
