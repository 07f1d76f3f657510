#pragma once

#include "Vtl15ImstAggregateColumnModel.h"
#include "Vtl15ImstAvgCalculator.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Root-sum-square of several component columns relative to a reference column, in per cent.
class Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator final : public Vtl15ImstAvgCalculator
{
public:
    Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator(
        QVector<const Vtl15ImstAggregateColumnModel*> components,
        const Vtl15ImstAggregateColumnModel* reference);

    void reset() override;
    void add() override;
    double result() const override;

private:
    QVector<const Vtl15ImstAggregateColumnModel*> m_components;
    const Vtl15ImstAggregateColumnModel* m_reference = nullptr;
    double m_sumC = 0;
    double m_sumB = 0;
    quint32 m_count = 0;
};

} // namespace Vtl15
