/*
 * Copies the clock resynchronisation factor and threshold from the archive's analyzer record into
 * the GPS section.
 */
#include "Vtl15CestGpsPresentationProvider.h"

#include "ArchiveEntryNames.h"
#include "Vtl15CestAnalyzerIdAdapter.h"
#include "Vtl15CpsGps.h"
#include "Vtl15IeaArchiver.h"

namespace Vtl15 {

Vtl15CestGpsPresentationProvider::Vtl15CestGpsPresentationProvider(const Vtl15IeaArchiver& archive,
                                                                   Vtl15CpsGps& gps)
{
    // The entry is fetched first only to tell a missing record, which leaves gps alone, from one
    // that does not decode, which sets both values to zero.
    IedDataStoragePtr storage;
    if (archive.entry(analyzerEntryName(), storage) != Status_Ok || !storage)
        return;
    // A record that does not decode leaves both at zero.
    double factor = 0.0;
    quint16 threshold = 0;
    Vtl15CestAnalyzerIdAdapter::readGpsResynchronisation(factor, threshold,
                                                         archive.readEntry(analyzerEntryName()));
    gps.setResynchronisationFactor(factor);
    gps.setResynchronisationThreshold(threshold);
}

} // namespace Vtl15
