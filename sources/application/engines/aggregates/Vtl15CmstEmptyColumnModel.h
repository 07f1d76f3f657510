#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// A column without data (a missing reference column): stands on a row pointer of its own that is
// always null, so it always reads NaN.
class Vtl15CmstEmptyColumnModel final : public Vtl15ImstAggregateColumnModel
{
public:
    explicit Vtl15CmstEmptyColumnModel(const Vtl15CmgValueTypeWithUnit& quantity);

    double value() const override;
    double size() const override;

private:
    static const uchar* const kNoRow;
};

} // namespace Vtl15
