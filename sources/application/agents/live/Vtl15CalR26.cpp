/*
 * Routes a data cluster by operation to one of six member adapters and passes that adapter's
 * status back unchanged. The same static set serves callers of programAdapters() and the handlers
 * it is installed for.
 */
#include "Vtl15CalR26.h"

#include "Vtl15CclR26.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Status Vtl15CalR26::adapt(Vtl15Imo::Operation operation, const Vtl15CclR26DataCluster& cluster)
{
    switch (operation) {
    case Vtl15Imo::Operation_Waveforms: return m_waveforms.adapt(cluster);
    case Vtl15Imo::Operation_Timeplot: return m_timePlot.adapt(cluster);
    case Vtl15Imo::Operation_Measurements: return m_measurements.adapt(cluster);
    case Vtl15Imo::Operation_Phasor: return m_phasor.adapt(cluster);
    case Vtl15Imo::Operation_Harmonics: return m_harmonics.adapt(cluster);
    case Vtl15Imo::Operation_AnalyzerStatus: return m_analyzerStatus.adapt(cluster);
    default:
        // The R26 family has no interharmonics.
        qWarning() << "unsupported operation identifier:" << int(operation);
        return Status_ArgumentInvalid;
    }
}

Vtl15CalR26& Vtl15CalR26::programAdapters()
{
    // Built on the first call, which also fixes the thread that the QObject members belong to.
    static Vtl15CalR26 adapters;
    return adapters;
}

void Vtl15CalR26::installForProgram()
{
    Vtl15CclR26::setProgramLiveAdapter(&programAdapters());
}

} // namespace Vtl15
