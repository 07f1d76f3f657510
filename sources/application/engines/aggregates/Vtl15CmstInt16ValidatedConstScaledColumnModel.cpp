/*
 * Overrides the single and the run read alike, so that both turn the same raw values into NaN;
 * readsRun() is inherited, as no further row is involved.
 */
#include "Vtl15CmstInt16ValidatedConstScaledColumnModel.h"

namespace Vtl15 {

double Vtl15CmstInt16ValidatedConstScaledColumnModel::value() const
{
    const qint16 stored = raw();
    if (stored == -1 || stored == -2)
        return qQNaN();
    return stored * scale();
}

void Vtl15CmstInt16ValidatedConstScaledColumnModel::runValues(const RowRun& run, double* out) const
{
    const uchar* const* rows = run.rows(rowReference());
    const double factor = scale();
    for (int i = 0; i < run.count(); ++i) {
        // A null row borrows the marker -1, so the test below covers it as well.
        const qint16 stored = rows[i] ? rawOf(rows[i]) : qint16(-1);
        out[i] = stored == -1 || stored == -2 ? qQNaN() : stored * factor;
    }
}

} // namespace Vtl15
