#pragma once

#include "Vtl15CmstInt16ConstScaledColumnModel.h"

namespace Vtl15 {

// Long-term flicker in its Russian form: the stored flicker value times the cube root of 2.25;
// raw -1 and -2 mean "no value".
class Vtl15CmstRussianPlt final : public Vtl15CmstInt16ConstScaledColumnModel
{
public:
    Vtl15CmstRussianPlt(RowReference row, const Vtl15CmgValueTypeWithUnit& quantity, int offset,
                        double scale);

    double value() const override;
    // Read row by row.
    bool readsRun(const RowRun& run) const override;

    // 1.3103706971, exactly the double of bits 0x3FF4F747439AE649.
    static double factor();

private:
    double m_factor = 0;
};

} // namespace Vtl15
