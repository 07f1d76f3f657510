#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Address of a reader's current-row pointer. The pointer is null while the reader stands on no
// row; column models keep its address so that they follow the reader without being told.
using RowReference = const uchar* const*;

// The int16 marker of a missing stored value.
constexpr qint16 invalidInt16Value()
{
    return qint16(-32768);
}

// One column of a stored aggregated row: where its field lies in the row, how it is decoded and
// which quantity it delivers. Not synchronised; used on the thread of the reader that owns it and
// meaningful only while that reader does not move. The row reference is never owned.
class Vtl15ImstAggregateColumnModel
{
public:
    Vtl15ImstAggregateColumnModel(RowReference row, const Vtl15CmgValueTypeWithUnit& quantity);
    virtual ~Vtl15ImstAggregateColumnModel();

    Vtl15ImstAggregateColumnModel(const Vtl15ImstAggregateColumnModel&) = delete;
    Vtl15ImstAggregateColumnModel& operator=(const Vtl15ImstAggregateColumnModel&) = delete;

    // The value in the current row; may be NaN. The reader must stand on a row.
    virtual double value() const = 0;
    // Bytes the column's own field occupies in a row (0 without a field of its own).
    virtual double size() const = 0;

    // NaN while the reader stands on no row, value() otherwise.
    double valueOrNaN() const { return *m_row ? value() : qQNaN(); }
    Vtl15CmgValueTypeWithUnit valueTypeWithUnit() const { return m_quantity; }
    RowReference rowReference() const { return m_row; }

protected:
    const uchar* row() const { return *m_row; }

private:
    RowReference m_row = nullptr;
    Vtl15CmgValueTypeWithUnit m_quantity;
};

} // namespace Vtl15
