/*
 * Asks the given opener for a raw archive and looks for the identity entry; a null archive is no
 * match.
 */
#include "Vtl15CefFileTypeDump.h"

#include <utility>

namespace Vtl15 {

Vtl15CefFileTypeDump::Vtl15CefFileTypeDump(RawArchiveOpener opener)
    : m_opener(std::move(opener))
{
}

bool Vtl15CefFileTypeDump::matches(const QString& path) const
{
    if (!m_opener)
        return false;
    const std::unique_ptr<Vtl15IeimRawArchive> raw = m_opener(path);
    return raw && raw->entryNames().contains(QStringLiteral("ID.OQT"));
}

} // namespace Vtl15
