#pragma once

#include "IebGrainReader.h"
#include "Vtl15IestDotReader.h"

#include <QtCore/QSharedPointer>

namespace Vtl15 {

// Dots of one grain index as stored: every time stamp of the visible grains (several may fall
// into one pixel). Used for oscillogram and event marks and for rows of single values.
class Vtl15CestExplicitDotReader final : public Vtl15IestDotReader
{
public:
    // Opens the grain reader (a failure is not reported: the reader then answers nothing). The
    // grain reader may be shared with other dot readers; it closes when its last holder lets go.
    explicit Vtl15CestExplicitDotReader(QSharedPointer<IebGrainReader> grains);

    QVector<Vtl15CmtDateTime> dots(const Vtl15CmtDateTimeRange& range, quint32 pixelCount) override;

private:
    QSharedPointer<IebGrainReader> m_grains;
};

} // namespace Vtl15
