#pragma once

#include "Vtl15ImstAggregateColumnModel.h"
#include "Vtl15ImstAvgCalculator.h"

namespace Vtl15 {

// Arithmetic mean of a column; zero samples of the quantities that read 0 when absent are skipped.
class Vtl15CmstArithmeticMeanCalculator final : public Vtl15ImstAvgCalculator
{
public:
    Vtl15CmstArithmeticMeanCalculator(const Vtl15ImstAggregateColumnModel* column,
                                      quint8 measureType);

    void reset() override;
    void add() override;
    double result() const override;

private:
    const Vtl15ImstAggregateColumnModel* m_column = nullptr;
    quint8 m_measureType = 0;
    double m_sum = 0;
    quint32 m_count = 0;
};

} // namespace Vtl15
