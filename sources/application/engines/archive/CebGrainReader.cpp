/*
 * Answers range queries over one key index per level. Construction opens the level entries, attach
 * must succeed before keys is called, and keys walks the requested levels one after another,
 * thinning each to the first key it meets in a bucket of 2^finestLevel values. A level without an
 * entry stays null and is skipped by attach, detach and keys alike.
 */
#include "CebGrainReader.h"

#include "BirchKeys.h"
#include "Vtl15IeaArchiver.h"

#include <algorithm>

namespace Vtl15 {

namespace {

constexpr quint64 kGrainNodeCells = 1024;

} // namespace

CebGrainReader::CebGrainReader(const Vtl15IeaArchiver& archive, const LevelNaming& naming)
{
    for (int level = 0; level < kLevels; ++level) {
        IedDataStoragePtr storage;
        if (archive.entry(naming(level), storage) == Status_Ok && storage)
            m_levels[size_t(level)] =
                QSharedPointer<CebBirchReader>::create(storage, kGrainNodeCells);
    }
}

Status CebGrainReader::attach()
{
    for (const auto& reader : m_levels) {
        if (reader && reader->attach() != Status_Ok)
            return Status_OperationError;
    }
    return Status_Ok;
}

Status CebGrainReader::detach()
{
    for (const auto& reader : m_levels) {
        if (reader && reader->detach() != Status_Ok)
            return Status_OperationError;
    }
    return Status_Ok;
}

QVector<quint64> CebGrainReader::keys(quint64 from, quint64 to, int finestLevel, int coarsestLevel)
{
    QVector<quint64> result;
    // The invalid key doubles as the readers' mark for "no more keys", so it cannot serve as a
    // bound.
    if (from == kBirchInvalidKey || to == kBirchInvalidKey || from > to)
        return result;
    result.reserve(kReservedKeys);
    const int first = qMax(0, finestLevel);
    const int last = qMin(kLevels - 1, coarsestLevel);
    // A resolution beyond 63 bits leaves a single bucket.
    const int shift = qBound(0, finestLevel, kLevels - 1);
    for (int level = first; level <= last; ++level) {
        const QSharedPointer<CebBirchReader>& reader = m_levels[size_t(level)];
        if (!reader)
            continue;
        // lowerBound also sets the place from which the next() calls below go on.
        quint64 bucketKey = reader->lowerBound(from);
        if (bucketKey == kBirchInvalidKey)
            continue;
        if (bucketKey >= from && bucketKey <= to)
            result.append(bucketKey);
        for (quint64 key = reader->next(); key != kBirchInvalidKey && key <= to;
             key = reader->next()) {
            // A damaged level may hold its keys out of order: none before the range is given.
            if (key < from)
                continue;
            // With finestLevel 3, the keys 16, 18 and 25 lie in buckets 2, 2 and 3, so 16 and 25
            // are given. The thinning is per level: two levels may each give a key of the same
            // bucket.
            if ((key >> shift) != (bucketKey >> shift)) {
                result.append(key);
                bucketKey = key;
            }
        }
    }
    // The keys of different levels interleave, so the whole result is ordered only here.
    std::sort(result.begin(), result.end());
    return result;
}

QSharedPointer<CebBirchReader> CebGrainReader::level(int level) const
{
    return level >= 0 && level < kLevels ? m_levels[size_t(level)]
                                         : QSharedPointer<CebBirchReader>();
}

} // namespace Vtl15
