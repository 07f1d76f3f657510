#pragma once

#include "IebGrainReader.h"
#include "Vtl15IestDotReader.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

namespace Vtl15 {

// Dots of several grain indexes merged into one stream, at most one per bucket of the visible
// level (the events with and without flags of one band line, for instance).
class Vtl15CestSumDotReader final : public Vtl15IestDotReader
{
public:
    // Opens each grain reader in order; failures are not reported. The readers may be shared.
    explicit Vtl15CestSumDotReader(QVector<QSharedPointer<IebGrainReader>> grains);

    QVector<Vtl15CmtDateTime> dots(const Vtl15CmtDateTimeRange& range, quint32 pixelCount) override;

private:
    QVector<QSharedPointer<IebGrainReader>> m_grains;
};

} // namespace Vtl15
