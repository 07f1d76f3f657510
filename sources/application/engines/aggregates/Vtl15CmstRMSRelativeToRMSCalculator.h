#pragma once

#include "Vtl15ImstAggregateColumnModel.h"
#include "Vtl15ImstAvgCalculator.h"

namespace Vtl15 {

// RMS of a column relative to the RMS of a reference column, in per cent.
class Vtl15CmstRMSRelativeToRMSCalculator final : public Vtl15ImstAvgCalculator
{
public:
    Vtl15CmstRMSRelativeToRMSCalculator(const Vtl15ImstAggregateColumnModel* column,
                                        const Vtl15ImstAggregateColumnModel* reference);

    void reset() override;
    void add() override;
    double result() const override;

private:
    const Vtl15ImstAggregateColumnModel* m_column = nullptr;
    const Vtl15ImstAggregateColumnModel* m_reference = nullptr;
    double m_sumA = 0;
    double m_sumB = 0;
    quint32 m_count = 0;
};

} // namespace Vtl15
