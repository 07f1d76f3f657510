#pragma once

#include "Vtl15CmstInt16ConstScaledColumnModel.h"

namespace Vtl15 {

// Constant-scaled int16 column whose raw values -1 and -2 mean "no value" (NaN).
class Vtl15CmstInt16ValidatedConstScaledColumnModel final
    : public Vtl15CmstInt16ConstScaledColumnModel
{
public:
    using Vtl15CmstInt16ConstScaledColumnModel::Vtl15CmstInt16ConstScaledColumnModel;

    double value() const override;
    void runValues(const RowRun& run, double* out) const override;
};

} // namespace Vtl15
