/*
 * Merges the time stamps of several row sources into one sorted list and moves an index over it.
 * The constructor fetches the list from the shared cache or builds it there, and the seek and step
 * methods then work on that list alone. Every successful move goes through moveTo(), which sets
 * the index and the current source together; size, span and flag are answered by that source.
 */
#include "RamSortingDateTimeReader.h"

#include <algorithm>
#include <iterator>

namespace Vtl15 {

namespace {

using List = RamSortingCache::List;
using Entry = RamSortingCache::Entry;

// Equal times are ordered by identifier, which puts the lowest one first; the removal of
// duplicates in build() relies on this.
bool before(const Entry& a, const Entry& b)
{
    return a.time < b.time || (a.time == b.time && a.source < b.source);
}

// Stable merge by (time, source): on equal keys the entry of the first list comes first.
List merged(const List& a, const List& b)
{
    List out;
    out.reserve(a.size() + b.size());
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out), before);
    return out;
}

// The argument order here and in notLater() is fixed by the standard library: lower_bound passes
// the element first, upper_bound the value first.
bool earlier(const Entry& entry, qint64 t)
{
    return entry.time < t;
}

bool notLater(qint64 t, const Entry& entry)
{
    return t < entry.time;
}

} // namespace

RamSortingDateTimeReader::RamSortingDateTimeReader(const QVector<Vtl15IestRowReader*>& sources,
                                                   QSharedPointer<RamSortingCache> cache,
                                                   const std::function<void()>& onBuild)
    : Vtl15IestRowReader(Vtl15CmtDateTimeSpan(), 0)
    , m_sources(sources)
    , m_cache(std::move(cache))
{
    if (!m_cache)
        m_cache = QSharedPointer<RamSortingCache>::create();
    // The list belongs to the cache, or is a static empty one, so m_cache must be held as long as
    // m_list is used. build() reads m_sources and m_cache, so both have to be set before this
    // call.
    m_list = &build(onBuild);
    m_count = qint64(m_list->size());
}

const List& RamSortingDateTimeReader::build(const std::function<void()>& onBuild)
{
    RamSortingCache& cache = *m_cache;
    QByteArray all;
    for (Vtl15IestRowReader* source : m_sources) {
        const int identifier = source ? cache.identify(source) : -1;
        // The identifiers in source order form the cache key, so the same sources given in another
        // order get a list of their own. Null sources and those without an identifier are left
        // out.
        if (identifier >= 0)
            all.append(char(identifier));
    }
    auto source = [&all](int i) { return quint8(all.at(i)); };

    // Already in the cache: nothing is read.
    if (all.size() == 1 && cache.hasSourceList(source(0)))
        return cache.sourceList(source(0));
    if (const List* found = cache.combined(all))
        return *found;
    static const List kNone;
    if (all.isEmpty())
        return kNone;

    if (onBuild)
        onBuild();
    // Loading happens here, after onBuild, so the merges below find every source list in memory.
    for (int i = 0; i < all.size(); ++i)
        cache.sourceList(source(i));
    if (all.size() == 1)
        return cache.sourceList(source(0));

    // Sources without a flag share equal time stamps; the lowest identifier keeps them.
    QByteArray primaries;
    QByteArray secondaries;
    for (int i = 0; i < all.size(); ++i) {
        Vtl15IestRowReader* reader = cache.readerOf(source(i));
        // A source with a nonzero row flag is secondary and keeps all its stamps; the others are
        // primaries and get merged without duplicates.
        QByteArray& group = reader && reader->rowFlag() != 0 ? secondaries : primaries;
        group.append(all.at(i));
    }
    const List* primaryPart = nullptr;
    if (primaries.size() >= 2) {
        // The primaries' list is stored under their identifiers alone, so it can be reused with a
        // different set of flagged sources.
        primaryPart = cache.combined(primaries);
        if (!primaryPart) {
            List joined;
            for (int i = 0; i + 1 < primaries.size(); ++i)
                joined = merged(cache.sourceList(quint8(primaries.at(i))), joined);
            joined = merged(joined, cache.sourceList(quint8(primaries.at(primaries.size() - 1))));
            // unique() keeps the first of equal times. Source 0 with {10, 20} and source 1 with
            // {10, 30} merge to 10/0, 10/1, 20/0, 30/1, and 10/1 is dropped.
            joined.erase(
                std::unique(joined.begin(), joined.end(),
                            [](const Entry& a, const Entry& b) { return a.time == b.time; }),
                joined.end());
            primaryPart = &cache.storeCombined(primaries, std::move(joined));
        }
    } else if (primaries.size() == 1) {
        primaryPart = &cache.sourceList(quint8(primaries.at(0)));
    }
    // Without flagged sources the primaries' key equals the full key, so the list just stored is
    // returned here. Below this point there is at least one secondary.
    if (const List* found = cache.combined(all))
        return *found;

    // Flagged sources list every time stamp of theirs, also those a primary source has.
    List result;
    // Nothing is removed in these merges. If the primaries give 10/0, 20/0, 30/1 and a flagged
    // source 2 has {10}, the result is 10/0, 10/2, 20/0, 30/1.
    if (secondaries.size() == 1) {
        result = primaryPart ? merged(cache.sourceList(quint8(secondaries.at(0))), *primaryPart)
                             : cache.sourceList(quint8(secondaries.at(0)));
    } else {
        List part;
        for (int i = 0; i < secondaries.size(); ++i)
            part = merged(cache.sourceList(quint8(secondaries.at(i))), part);
        result = primaryPart ? merged(part, *primaryPart) : std::move(part);
    }
    return cache.storeCombined(all, std::move(result));
}

// The index must lie inside the list, which each caller checks first. The source reader is only
// looked up, not positioned on the row.
Vtl15CmtDateTime RamSortingDateTimeReader::moveTo(qint64 index)
{
    m_currentIndex = index;
    const Entry& entry = (*m_list)[size_t(index)];
    m_currentSource = m_cache->readerOf(entry.source);
    return Vtl15CmtDateTime(quint64(entry.time));
}

Vtl15CmtDateTime RamSortingDateTimeReader::lastTime() const
{
    // Reads the last time without moving, so a seek that runs past the end leaves index and source
    // as they were, and the time it returns may lie before the one asked for.
    return m_count > 0 ? Vtl15CmtDateTime(quint64(m_list->back().time)) : Vtl15CmtDateTime();
}

qint64 RamSortingDateTimeReader::storedSize() const
{
    return m_currentSource ? m_currentSource->storedSize() : 0;
}

Status RamSortingDateTimeReader::open()
{
    // The list is already in memory, and the cache opens and closes the sources while loading
    // them, so there is nothing to do here or in close().
    return Status_Ok;
}

Status RamSortingDateTimeReader::close()
{
    return Status_Ok;
}

Vtl15CmtDateTime RamSortingDateTimeReader::seekAtOrAfter(Vtl15CmtDateTime t)
{
    // The lists are in time order, so the first entry at or after t is found by bisection.
    const auto found =
        std::lower_bound(m_list->begin(), m_list->end(), qint64(t.nanoseconds()), earlier);
    if (found == m_list->end())
        return lastTime();
    return moveTo(found - m_list->begin());
}

Vtl15CmtDateTime RamSortingDateTimeReader::seekAfter(Vtl15CmtDateTime t)
{
    // Passes over every entry with time t, which can be several when flagged sources repeat a
    // stamp.
    const auto found =
        std::upper_bound(m_list->begin(), m_list->end(), qint64(t.nanoseconds()), notLater);
    if (found == m_list->end())
        return lastTime();
    return moveTo(found - m_list->begin());
}

Vtl15CmtDateTime RamSortingDateTimeReader::seekExact(Vtl15CmtDateTime t)
{
    const auto found =
        std::lower_bound(m_list->begin(), m_list->end(), qint64(t.nanoseconds()), earlier);
    // A miss returns an invalid time and leaves the position alone. Among equal times the entry
    // with the lowest identifier is chosen.
    if (found == m_list->end() || found->time != qint64(t.nanoseconds()))
        return Vtl15CmtDateTime();
    return moveTo(found - m_list->begin());
}

Vtl15CmtDateTime RamSortingDateTimeReader::seekIndex(quint32 index)
{
    if (qint64(index) >= m_count)
        return Vtl15CmtDateTime();
    return moveTo(qint64(index));
}

Vtl15CmtDateTime RamSortingDateTimeReader::previous()
{
    if (m_currentIndex <= 0 || m_count == 0)
        return Vtl15CmtDateTime();
    return moveTo(m_currentIndex - 1);
}

Vtl15CmtDateTime RamSortingDateTimeReader::next()
{
    // The index starts at 0, so next() without an earlier seek goes to index 1; seekIndex(0) is
    // the way to the first row.
    if (m_currentIndex + 1 >= m_count)
        return Vtl15CmtDateTime();
    return moveTo(m_currentIndex + 1);
}

Vtl15CmtDateTime RamSortingDateTimeReader::advance()
{
    return next();
}

qint64 RamSortingDateTimeReader::currentIndex() const
{
    return m_currentIndex;
}

Vtl15CmtDateTime RamSortingDateTimeReader::current() const
{
    if (m_currentIndex >= m_count)
        return Vtl15CmtDateTime();
    return Vtl15CmtDateTime(quint64((*m_list)[size_t(m_currentIndex)].time));
}

Vtl15CmtDateTimeSpan RamSortingDateTimeReader::currentSpan() const
{
    return m_currentSource ? m_currentSource->currentSpan() : Vtl15CmtDateTimeSpan();
}

qint64 RamSortingDateTimeReader::countInRange(const Vtl15CmtDateTimeRange& range) const
{
    const auto first = std::lower_bound(m_list->begin(), m_list->end(),
                                        qint64(range.begin().nanoseconds()), earlier);
    // Both ends of the range count: times 10, 20, 20, 30 with the range 20 to 30 give 3. Searching
    // from first onwards keeps the result from going negative when the end lies before the begin.
    const auto last =
        std::upper_bound(first, m_list->end(), qint64(range.end().nanoseconds()), notLater);
    return qint64(last - first);
}

quint8 RamSortingDateTimeReader::rowFlag() const
{
    return m_currentSource ? m_currentSource->rowFlag() : 0;
}

QString RamSortingDateTimeReader::className() const
{
    return QStringLiteral("RamSortingDateTimeReader");
}

} // namespace Vtl15
