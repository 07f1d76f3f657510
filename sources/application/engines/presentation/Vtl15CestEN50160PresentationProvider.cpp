/*
 * Reads the stored norm of an archive, unpacks it to XML in the form the recording model uses, and
 * parses that into the caller's norm. The norm updater runs last, on the norm already written
 * back, and is handed the name as well.
 */
#include "Vtl15CestEN50160PresentationProvider.h"

#include "ArchiveEntryNames.h"
#include "ModelFacts.h"
#include "Norm.h"
#include "NormSerializer.h"
#include "NormUpdaterTracker.h"
#include "Vtl15CeimEN50160Configuration.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15IeaArchiver.h"

namespace Vtl15 {

bool Vtl15CestEN50160PresentationProvider::storesHeaderedNorm(const QString& modelName)
{
    // The Linux meters store their norm behind a header.
    return isLinuxMeterModel(modelName);
}

Vtl15CestEN50160PresentationProvider::Vtl15CestEN50160PresentationProvider(
    const Vtl15IeaArchiver& archive, QString& name, Norm& norm)
{
    name.clear();
    const QByteArray stored = archive.readEntry(normConfigEntryName());
    if (stored.isEmpty())
        return;
    const Vtl15CestAnalyzerIdProvider identity(archive, &Vtl15CmgModelCatalogue::instance());
    QByteArray xml;
    Vtl15CeimEN50160Configuration::readStoredNorm(
        stored, storesHeaderedNorm(identity.analyzerName()), &name, &xml);
    if (xml.isEmpty())
        return;
    // Parsing works on a copy, so a definition that fails midway leaves the caller's norm as it
    // was, although name may be set by then.
    Norms::NormData data = norm.data();
    if (Norms::NormSerializer(data).read(xml) != Status_Ok)
        return;
    norm.setData(data);
    bool changed = false;
    NormUpdaterTracker::instance()->update(name, norm, changed);
}

} // namespace Vtl15
