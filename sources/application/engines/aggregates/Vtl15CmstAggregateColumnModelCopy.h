#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// A second request of one quantity: delivers what the source column delivers, over the same row.
// The source is not owned and must outlive the copy.
class Vtl15CmstAggregateColumnModelCopy final : public Vtl15ImstAggregateColumnModel
{
public:
    explicit Vtl15CmstAggregateColumnModelCopy(const Vtl15ImstAggregateColumnModel* source);

    double value() const override;
    double size() const override;

private:
    const Vtl15ImstAggregateColumnModel* m_source = nullptr;
};

} // namespace Vtl15
