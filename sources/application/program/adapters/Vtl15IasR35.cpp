/*
 * Resolves whichever index the caller passes, not just the stored one, and stops at a missing
 * source before it would be dereferenced.
 */
#include "Vtl15IasR35.h"

#include "RecordGuard.h"
#include "Vtl15IasSettingsDocuments.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15IasR35::Vtl15IasR35(int documentIndex, Vtl15IasSettingsDocuments* documents)
    : m_documentIndex(documentIndex)
    , m_documents(documents)
{
}

Vtl15Cps* Vtl15IasR35::document(int index) const
{
    if (missingRecord(m_documents))
        return nullptr;
    return &m_documents->settings(index);
}

} // namespace Vtl15
