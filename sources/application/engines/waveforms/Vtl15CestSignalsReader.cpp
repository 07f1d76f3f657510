/*
 * Finds the control-signal record of a phase that ends at or after an instant and turns its
 * samples into points. open() loads the descriptors of each set and sorts their record numbers by
 * phase; isAvailable() searches the time index and then the phase's list, and keeps the found
 * descriptor, key and set as the current selection. read() calls isAvailable() itself and works
 * from that selection, so each query replaces the state left by the one before.
 */
#include "Vtl15CestSignalsReader.h"

#include "TimeTicks.h"
#include "Vtl15CestBirchDateTimeReader.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Vtl15 {

namespace {

constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
// Stored start ticks are raised by 2^31, so that a start before midnight of the key's day still
// fits an unsigned number.
constexpr quint64 kBiasNs = ticksToNanoseconds(quint64(1) << 31);
constexpr quint32 kNaNBits = 0x7FC00000u;

float floatAt(const uchar* at)
{
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

Vtl15CestSignalsReader::Vtl15CestSignalsReader(const Vtl15IeaArchiver& archive,
                                               const QVector<Vtl15CmgValueType>& valueTypes)
    : m_archive(archive)
    , m_valueTypes(valueTypes)
{
    resetCurrent();
}

Vtl15CestSignalsReader::~Vtl15CestSignalsReader()
{
    close();
}

void Vtl15CestSignalsReader::resetCurrent()
{
    m_current.fill(0);
    // Bytes 1 to 4 hold the scale; NaN there shows that no record has been selected.
    qToLittleEndian<quint32>(kNaNBits, m_current.data() + 1);
    m_currentKey = Vtl15CmtDateTime();
    m_currentSet = nullptr;
}

Status Vtl15CestSignalsReader::open()
{
    bool anyOpen = false;
    for (int i = 0; i < 2; ++i) {
        Set& set = m_sets[std::size_t(i)];
        // A set that is already open keeps its lists, so calling open() again tries just the sets
        // that are still closed.
        if (set.index) {
            anyOpen = true;
            continue;
        }
        const QString suffix = QString::number(i + 1);
        IedDataStoragePtr entry;
        if (m_archive.entry(QStringLiteral("S/B") + suffix, entry) != Status_Ok || !entry)
            continue;
        auto index = std::make_unique<Vtl15CestBirchDateTimeReader>(entry);
        if (index->open() != Status_Ok)
            continue;
        set.descriptors = m_archive.readEntry(QStringLiteral("S/M") + suffix);
        m_archive.entry(QStringLiteral("S/D") + suffix, set.samples);
        // One pass over the descriptors: the records of each phase, for the searches by phase.
        const quint64 records =
            std::min<quint64>(index->count(), quint64(set.descriptors.size()) / kDescriptorBytes);
        for (auto& phase : set.phases)
            phase.clear();
        for (quint64 n = 0; n < records; ++n) {
            const quint8 phase = quint8(set.descriptors.at(int(n * kDescriptorBytes + 5)));
            // Record numbers are added in ascending order, which the binary search in
            // isAvailable() relies on. Records with a phase code above 3 enter no list.
            if (phase < set.phases.size())
                set.phases[phase].push_back(n);
        }
        set.indexEntry = entry;
        // A non-null index marks the set as open, so it is stored after the descriptors and lists
        // are filled.
        set.index = std::move(index);
        anyOpen = true;
    }
    return anyOpen ? Status_Ok : Status_NoResources;
}

Status Vtl15CestSignalsReader::close()
{
    bool anyOpen = false;
    for (Set& set : m_sets) {
        if (!set.index)
            continue;
        anyOpen = true;
        set.index.reset();
        set.indexEntry.clear();
        set.samples.clear();
        set.descriptors.clear();
        for (auto& phase : set.phases)
            phase.clear();
    }
    // The current selection points into a set that has just been emptied, so it is cleared as
    // well.
    resetCurrent();
    return anyOpen ? Status_Ok : Status_RemoveError;
}

Vtl15CestSignalsReader::Set* Vtl15CestSignalsReader::setOf(const Vtl15CmgValueType& valueType)
{
    const int type = int(valueType.measureType());
    if (type != 33 && type != 34)
        return nullptr;
    Set& set = m_sets[type == 33 ? 0 : 1];
    return set.index ? &set : nullptr;
}

bool Vtl15CestSignalsReader::isAvailable(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t)
{
    Set* set = setOf(valueType);
    const quint8 phase = quint8(valueType.channel());
    if (!set || phase >= set->phases.size())
        return false;
    // This call also moves the index to the found key; position() below reads that place, so the
    // order of the two matters.
    if (!set->index->lowerBound(t).isValid())
        return false;
    // The first record of the phase at or after the first key at or after t.
    const std::vector<quint64>& records = set->phases[phase];
    // If the phase has records 0, 3, 6 and 9 and the index stands at 4, record 6 is found. The
    // selection changes after the last check has passed, so a failed query leaves the former one
    // in place.
    const auto found = std::lower_bound(records.cbegin(), records.cend(), set->index->position());
    if (found == records.cend())
        return false;
    const Vtl15CmtDateTime key = set->index->seek(*found);
    if (!key.isValid())
        return false;
    std::memcpy(m_current.data(), set->descriptors.constData() + *found * kDescriptorBytes,
                kDescriptorBytes);
    m_currentKey = key;
    m_currentSet = set;
    return true;
}

Vtl15SmgrDots Vtl15CestSignalsReader::read(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                                           bool)
{
    Vtl15SmgrDots points;
    if (!isAvailable(valueType, t))
        return points;
    // The span runs from the found record's start to its own end (its index key).
    const quint64 key = m_currentKey.nanoseconds();
    const quint32 tick = qFromLittleEndian<quint32>(m_current.data() + 7);
    // The tick counts from midnight of the key's day, plus the bias: 2^31 means midnight itself,
    // and a smaller tick a time on the day before. A result below 0 is held at 0.
    const quint64 plus = key - key % kDayNs + ticksToNanoseconds(tick);
    const quint64 start = plus < kBiasNs ? 0 : plus - kBiasNs;
    const quint64 span = key > start ? key - start : 0;
    const quint16 count = qFromLittleEndian<quint16>(m_current.data() + 11);
    const quint64 position = qFromLittleEndian<quint64>(m_current.data() + 13);
    if (count == 0 || !m_currentSet->samples)
        return points;
    const quint64 bytes = 2 * quint64(count);
    // Subtracting the position from the size, once it is known not to exceed it, avoids the
    // overflow that position + bytes could have.
    if (position > m_currentSet->samples->size()
        || bytes > m_currentSet->samples->size() - position)
        return points;
    const uchar* samples = m_currentSet->samples->mapRead(position, bytes);
    if (!samples)
        return points;
    // The step is cut to whole nanoseconds. A span of 1000 with 3 samples gives a step of 333 and
    // points at 333, 666 and 999 after the start, so the last may fall just short of the key.
    const double step = std::trunc(double(span) / double(count));
    const float scale = floatAt(m_current.data() + 1);
    points.reserve(count);
    for (quint64 i = 1; i <= count; ++i) {
        Vtl15SmgrDot dot;
        dot.x = qint64(start + quint64(std::trunc(step * double(i))));
        dot.y = double(scale) * double(qFromLittleEndian<quint16>(samples + 2 * (i - 1)));
        points.append(dot);
    }
    m_currentSet->samples->unmapRead(samples);
    return points;
}

} // namespace Vtl15
