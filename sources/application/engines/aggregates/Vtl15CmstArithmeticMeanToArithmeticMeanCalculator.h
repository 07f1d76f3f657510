/*
 * Declares a calculator that samples two columns in step and forms their ratio only from the
 * finished sums.
 */
#pragma once

#include "Vtl15ImstAggregateColumnModel.h"
#include "Vtl15ImstAvgCalculator.h"

namespace Vtl15 {

// Ratio of the means of two columns.
class Vtl15CmstArithmeticMeanToArithmeticMeanCalculator final : public Vtl15ImstAvgCalculator
{
public:
    Vtl15CmstArithmeticMeanToArithmeticMeanCalculator(
        const Vtl15ImstAggregateColumnModel* numerator,
        const Vtl15ImstAggregateColumnModel* denominator);

    void reset() override;
    void add() override;
    double result() const override;

private:
    // Neither column is owned; both must outlive the calculator.
    const Vtl15ImstAggregateColumnModel* m_numerator = nullptr;
    const Vtl15ImstAggregateColumnModel* m_denominator = nullptr;
    double m_sumA = 0;
    double m_sumB = 0;
    // One count serves both sums, because add() takes one sample from each column.
    quint32 m_count = 0;
};

} // namespace Vtl15
