#pragma once

#include "Vtl15IestRowReader.h"

#include <QtCore/QByteArray>
#include <QtCore/QPair>

#include <map>
#include <vector>

namespace Vtl15 {

// The time stamps of the row files of aggregated tables, held in memory and shared by every
// RAM-sorting reader made with the cache: one list per source (a source is a span and a row
// flag; sources with equal keys share one identifier, the reader registered last standing for
// them) and one merged list per combination of sources. Nothing is removed before the cache is
// freed; the registered row readers must outlive every reader of the cache. One thread at a time.
class RamSortingCache
{
public:
    struct Entry
    {
        qint64 time = 0;
        quint8 source = 0;
    };
    using List = std::vector<Entry>;

    // At most this many distinct sources get identifiers.
    static constexpr int kMaxSources = 256;

    // Registers a reader under its key: its identifier, or -1 (with a warning) when the cache has
    // no identifier left.
    int identify(Vtl15IestRowReader* reader);
    Vtl15IestRowReader* readerOf(quint8 source) const;
    // The list of a source, loaded from its reader on first use.
    const List& sourceList(quint8 source);
    bool hasSourceList(quint8 source) const;
    // A combined list by its source identifiers in order; null when not built yet.
    const List* combined(const QByteArray& sources) const;
    const List& storeCombined(const QByteArray& sources, List list);

private:
    using Key = QPair<quint64, quint8>;

    std::map<Key, Vtl15IestRowReader*> m_registry;
    std::map<Key, quint8> m_identifiers;
    std::map<quint8, Key> m_keys;
    int m_nextIdentifier = 0;
    std::map<quint8, List> m_sourceLists;
    std::map<QByteArray, List> m_combined;
};

} // namespace Vtl15
