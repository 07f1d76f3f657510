#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"

#include <QtCore/QVarLengthArray>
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

// The current-row pointers of a table's row readers over a run of consecutive rows, for column
// models that read the run at once: per pointer a reader keeps (its reference), the value it held
// at each row of the run, null where the reader stood on no row. The pointer arrays are owned by
// the run's maker and stay valid while it does not move.
class RowRun
{
public:
    int count() const { return m_count; }
    // The pointers behind the reference at each row of the run; null for a reference the run
    // does not hold.
    const uchar* const* rows(RowReference reference) const
    {
        for (const Held& held : m_held) {
            if (held.reference == reference)
                return held.rows;
        }
        return nullptr;
    }
    bool holds(RowReference reference) const { return rows(reference) != nullptr; }

    // A run of count rows without pointers; add() gives them.
    void reset(int count)
    {
        m_count = count;
        m_held.clear();
    }
    void add(RowReference reference, const uchar* const* rows) { m_held.append({reference, rows}); }

private:
    struct Held
    {
        RowReference reference;
        const uchar* const* rows;
    };
    QVarLengthArray<Held, 4> m_held;
    int m_count = 0;
};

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

    // Whether runValues() reads the run: the model reads runs at once and the run holds every
    // pointer the model reads through. False by default; a class that derives from a model that
    // reads runs and reads its values otherwise overrides both.
    virtual bool readsRun(const RowRun& run) const;
    // valueOrNaN() at each row of a run that readsRun() accepts, into out[0, run.count()): what
    // a walk through many rows asks for, without a call per value.
    virtual void runValues(const RowRun& run, double* out) const;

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
