#pragma once

#include "Vtl15ImstAggregateColumnModel.h"
#include "Vtl15ImstAvgCalculator.h"

namespace Vtl15 {

// Root mean square of a column; zero samples of measure type 24 are skipped.
class Vtl15CmstRMSCalculator final : public Vtl15ImstAvgCalculator
{
public:
    Vtl15CmstRMSCalculator(const Vtl15ImstAggregateColumnModel* column, quint8 measureType);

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
