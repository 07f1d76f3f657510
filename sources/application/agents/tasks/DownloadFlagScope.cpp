/*
 * Raises and clears a plain boolean of the admiral, not a count, so a nested scope ends it early.
 */
#include "DownloadFlagScope.h"

#include "Vtl15CagTaskAdmiral.h"

namespace Vtl15 {

DownloadFlagScope::DownloadFlagScope(Vtl15CagTaskAdmiral* admiral)
    : m_admiral(admiral)
{
    if (m_admiral != nullptr)
        m_admiral->setDownloadActive(true);
}

DownloadFlagScope::~DownloadFlagScope()
{
    if (m_admiral != nullptr)
        m_admiral->setDownloadActive(false);
}

} // namespace Vtl15
