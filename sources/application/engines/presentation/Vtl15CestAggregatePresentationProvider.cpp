/*
 * Reads the aggregation section of a recording once, at construction, through the settings adapter
 * of the archive's model; after a failure aggregate() returns the section as it then stands.
 */
#include "Vtl15CestAggregatePresentationProvider.h"

#include "ArchiveSettingsSource.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15IaaSettings.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CestAggregatePresentationProvider::Vtl15CestAggregatePresentationProvider(
    const Vtl15IeaArchiver& archive, const Vtl15CpsGeneral& general)
    : m_aggregate(&general)
{
    // m_aggregate is built over general before the body runs, so each early return leaves it at
    // its defaults.
    ArchiveSettingsSource source;
    if (!readArchiveSettingsSource(archive, Vtl15CmgModelCatalogue::instance(), source))
        return;
    // A model without a settings adapter keeps the defaults.
    if (!source.settings) {
        qWarning() << "no settings adapter" << source.analyzerName;
        return;
    }
    const Status status = source.settings->readAggregate(m_aggregate, source.image, source.version);
    if (status != Status_Ok)
        qWarning() << "adapt aggregate failed" << status;
}

} // namespace Vtl15
