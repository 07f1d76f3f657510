/*
 * Fetches the settings document of the stored index on each call, checking for a missing source
 * first because the call returns a reference.
 */
#include "Vtl15IasR26.h"

#include "RecordGuard.h"
#include "Vtl15IasSettingsDocuments.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15IasR26::Vtl15IasR26(int documentIndex, Vtl15IasSettingsDocuments* documents)
    : m_documentIndex(documentIndex)
    , m_documents(documents)
{
}

Vtl15Cps* Vtl15IasR26::document() const
{
    if (missingRecord(m_documents))
        return nullptr;
    return &m_documents->settings(m_documentIndex);
}

} // namespace Vtl15
