#pragma once

#include "CebBirchReader.h"
#include "IebGrainReader.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15IestDotReader.h"

#include <QtCore/QSharedPointer>

namespace Vtl15 {

// Dots of rows that each hold several values spread evenly over the row's interval (the array
// columns): where the visible grain skips a bucket, the row's values are placed between the
// row's begin, read from the begin-time index of the row file, and its end.
class Vtl15CestLinearDotReader final : public Vtl15IestDotReader
{
public:
    // grains: the end-time grain index of the rows; beginIndex: the begin-time index of the row
    // file; span: the averaging period of a row; valuesPerRow: the values of one row. Opens both
    // readers (failures are not reported: missing indexes give fewer dots).
    Vtl15CestLinearDotReader(QSharedPointer<IebGrainReader> grains,
                             QSharedPointer<CebBirchReader> beginIndex, Vtl15CmtDateTimeSpan span,
                             int valuesPerRow);

    // Ascending.
    QVector<Vtl15CmtDateTime> dots(const Vtl15CmtDateTimeRange& range, quint32 pixelCount) override;

private:
    QSharedPointer<IebGrainReader> m_grains;
    QSharedPointer<CebBirchReader> m_beginIndex;
    Vtl15CmtDateTimeSpan m_span;
    int m_valuesPerRow = 1;
};

} // namespace Vtl15
