#include "Vtl15CmaAnalysisContex.h"

#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15IeaArchiver.h"

namespace Vtl15 {

Vtl15CmaAnalysisContex::Vtl15CmaAnalysisContex(QObject* parent)
    : QObject(parent)
    , m_selection(new Vtl15CpaSelection(0, 0))
    , m_eventsMarkers(new Vtl15CmstEventsMarkers)
{
}

Vtl15CmaAnalysisContex::Vtl15CmaAnalysisContex(const QSharedPointer<Vtl15IeaArchiver>& archive,
                                               qint64 timeOffset, int timeZone,
                                               const Periods& periods, QObject* parent)
    : QObject(parent)
    , m_archive(archive)
    , m_selection(new Vtl15CpaSelection(timeOffset, timeZone))
    , m_eventsMarkers(new Vtl15CmstEventsMarkers)
    , m_periods(periods)
{
    if (!m_archive)
        return;
    // The reader reports a missing or short entry itself ("readRange Error") and then gives the
    // invalid range, which the selection takes as it is.
    Vtl15CestMetaConfigReader metadata(*m_archive);
    metadata.attach();
    m_selection->setRange(metadata.readRange());
}

Vtl15CmaAnalysisContex::~Vtl15CmaAnalysisContex() = default;

void Vtl15CmaAnalysisContex::setArchiver(const QSharedPointer<Vtl15IeaArchiver>& archive)
{
    m_archive = archive;
    emit signalNewArchiverBinded();
}

} // namespace Vtl15
