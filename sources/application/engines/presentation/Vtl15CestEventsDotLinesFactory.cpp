#include "Vtl15CestEventsDotLinesFactory.h"

#include "ArchiveEntryNames.h"
#include "CebGrainReader.h"
#include "Vtl15CestDotLinesReaderTable.h"
#include "Vtl15CestEventPresentationProvider.h"
#include "Vtl15CestExplicitDotReader.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CestSingleLineDotReaderAdapter.h"
#include "Vtl15IeaArchiver.h"

namespace Vtl15 {

namespace {

// The value lists of the event measures: voltage events by kind.
constexpr int kEventListOrder = 0;
constexpr int kLinePerMeasure = 1;

} // namespace

void Vtl15CestEventsDotLinesFactory::setArchive(const Vtl15IeaArchiver* archive, int allKinds)
{
    m_archive = archive;
    m_allKinds = allKinds;
}

std::unique_ptr<Vtl15IestDotLinesReader>
Vtl15CestEventsDotLinesFactory::create(const QByteArray& kinds) const
{
    QVector<Vtl15IestDotLinesReader::Line> lines;
    if (m_archive) {
        const Vtl15CestGeneralPresentationProvider general(*m_archive);
        const Vtl15CestEventPresentationProvider events(*m_archive, general.general());
        const QVector<Vtl15CmgValueMacroType> measures =
            events.event().checkedEventValueTypes(kEventListOrder);
        for (const char kind : kinds) {
            for (const Vtl15CmgValueMacroType& measure : measures) {
                if (quint8(measure.measureType()) != quint8(kind))
                    continue;
                const auto grains =
                    QSharedPointer<CebGrainReader>::create(*m_archive, [measure](int level) {
                        return eventTypeGrainEntryName(measure, level);
                    });
                lines.append({measure, QSharedPointer<Vtl15CestExplicitDotReader>::create(grains)});
            }
        }
    }
    if (m_allKinds == kLinePerMeasure)
        return std::make_unique<Vtl15CestDotLinesReaderTable>(lines);
    return std::make_unique<Vtl15CestSingleLineDotReaderAdapter>(lines);
}

} // namespace Vtl15
