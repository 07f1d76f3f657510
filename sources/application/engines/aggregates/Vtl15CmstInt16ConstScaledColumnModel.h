#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Column of an int16 times a constant scale (hundredths, angles); the base of the validated and
// the flicker columns.
class Vtl15CmstInt16ConstScaledColumnModel : public Vtl15ImstAggregateColumnModel
{
public:
    Vtl15CmstInt16ConstScaledColumnModel(RowReference row,
                                         const Vtl15CmgValueTypeWithUnit& quantity, int offset,
                                         double scale);

    double value() const override;
    double size() const override;
    bool readsRun(const RowRun& run) const override;
    void runValues(const RowRun& run, double* out) const override;

protected:
    qint16 raw() const;
    // The stored int16 of a row.
    qint16 rawOf(const uchar* row) const;
    double scale() const { return m_scale; }

private:
    int m_offset = 0;
    double m_scale = 1.0;
};

} // namespace Vtl15
