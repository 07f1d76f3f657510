/*
 * Gives row sources small identifiers and keeps their time stamps in lists, so that each source is
 * read through once. Identifiers lead to a key and the key to a reader, and the same identifiers,
 * strung together as bytes, name the merged lists. Lists sit in maps whose nodes do not move, so
 * references handed out survive later insertions.
 */
#include "RamSortingCache.h"

#include <QtCore/QDebug>

namespace Vtl15 {

int RamSortingCache::identify(Vtl15IestRowReader* reader)
{
    const Key key(reader->span().nanoseconds(), reader->rowFlag());
    auto found = m_identifiers.find(key);
    if (found == m_identifiers.end()) {
        if (m_nextIdentifier >= kMaxSources) {
            qWarning() << "Too many row sources for one time-stamp cache; source left out";
            return -1;
        }
        found = m_identifiers.emplace(key, quint8(m_nextIdentifier)).first;
        m_keys[quint8(m_nextIdentifier)] = key;
        ++m_nextIdentifier;
    }
    // Registering an equal key again keeps its identifier but replaces the reader, so readerOf()
    // then returns the newer one.
    m_registry[key] = reader;
    return found->second;
}

Vtl15IestRowReader* RamSortingCache::readerOf(quint8 source) const
{
    const auto key = m_keys.find(source);
    if (key == m_keys.end())
        return nullptr;
    const auto reader = m_registry.find(key->second);
    return reader == m_registry.end() ? nullptr : reader->second;
}

bool RamSortingCache::hasSourceList(quint8 source) const
{
    return m_sourceLists.count(source) != 0;
}

const RamSortingCache::List& RamSortingCache::sourceList(quint8 source)
{
    const auto found = m_sourceLists.find(source);
    if (found != m_sourceLists.end())
        return found->second;
    List list;
    Vtl15IestRowReader* reader = readerOf(source);
    if (reader) {
        // A source that does not open is read closed: it then has no rows.
        reader->open();
        const qint64 rows = reader->countInRange(
            Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()));
        if (rows > 0) {
            list.reserve(size_t(rows));
            // seekIndex(0) already yields the first stamp, so advance() runs only rows - 1 times.
            Vtl15CmtDateTime t = reader->seekIndex(0);
            for (qint64 i = 0; i < rows; ++i) {
                list.push_back({qint64(t.nanoseconds()), source});
                if (i + 1 < rows)
                    t = reader->advance();
            }
        }
        reader->close();
    }
    // An empty list is stored too, so a source without rows is not opened again on the next
    // request.
    return m_sourceLists.emplace(source, std::move(list)).first->second;
}

const RamSortingCache::List* RamSortingCache::combined(const QByteArray& sources) const
{
    const auto found = m_combined.find(sources);
    return found == m_combined.end() ? nullptr : &found->second;
}

const RamSortingCache::List& RamSortingCache::storeCombined(const QByteArray& sources, List list)
{
    list.shrink_to_fit();
    return m_combined[sources] = std::move(list);
}

} // namespace Vtl15
