#pragma once

#include "Vtl15CeimPQAAggregateSchemed.h"

namespace Vtl15 {

// The aggregate import of files whose blocks of the separate classes belong to another import
// of the same files: those blocks are skipped without a report.
template <class Schema>
class Vtl15CeimPQAAggregateSeparate final : public Vtl15CeimPQAAggregateSchemed<Schema>
{
public:
    Vtl15CeimPQAAggregateSeparate(Vtl15ImimImportContex* context, Vtl15ImimPQAHeaderReader* header,
                                  const Vtl15IeimRawDataFeederFactory* factory,
                                  const QVector<int>& classes, const QVector<int>& separate,
                                  const PqaRecordedPoint& point)
        : Vtl15CeimPQAAggregateSchemed<Schema>(context, header, factory, classes, point)
        , m_separate(separate)
    {
    }

protected:
    QVector<int> separateClasses() const override { return m_separate; }

private:
    const QVector<int> m_separate;
};

} // namespace Vtl15
