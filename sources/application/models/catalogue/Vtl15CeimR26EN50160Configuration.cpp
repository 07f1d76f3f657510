/*
 * Stores the norm configuration of a recording by trying two origins in turn. The card's own file
 * comes first; when that attempt does not end in Status_Ok, the norm is built from the
 * configuration already in the destination archive, which must therefore have been stored before.
 */
#include "Vtl15CeimR26EN50160Configuration.h"

#include "ArchiveEntryNames.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimEN50160Configuration.h"
#include "Vtl15CmimArchiveImportContex.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const char kImportSignature[] =
    "virtual Vtl15::Status Vtl15::Vtl15CeimR26EN50160Configuration::import()";

} // namespace

Vtl15CeimR26EN50160Configuration::Vtl15CeimR26EN50160Configuration(
    Vtl15CmimArchiveImportContex* context, bool enabled)
    : m_context(context)
    , m_enabled(enabled)
{
}

Status Vtl15CeimR26EN50160Configuration::import()
{
    if (m_context)
        m_context->traceLine(__LINE__, QLatin1String(kImportSignature));
    // Comes after the trace line, so a step that is switched off still shows in the trace.
    if (!m_enabled)
        return Status_Ok;
    if (Vtl15CeimEN50160Configuration(m_context, true).import() == Status_Ok)
        return Status_Ok;
    Vtl15CeaArchiverTRVAR20* archive = m_context ? m_context->destinationArchive() : nullptr;
    if (!archive)
        return Status_NoResources;
    const QByteArray configuration = archive->readEntry(configEntryName());
    // An entry that is absent and one that is empty are treated alike.
    if (configuration.isEmpty()) {
        qWarning().noquote() << "no stored configuration for the norm configuration. status:"
                             << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    return importInternal(configuration, *archive, m_context);
}

} // namespace Vtl15
