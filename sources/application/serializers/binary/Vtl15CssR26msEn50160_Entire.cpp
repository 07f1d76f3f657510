/*
 * Writes and reads the EN 50160 limits as one sequence of fields without separators, so both
 * directions must visit the fields in the same order. The tolerances come first, driven by a table
 * that gives each one's record index, length and codec; the scaled floats, the threshold word and
 * the flag word follow. Writing collects everything in a local image and reading in a copy of the
 * record, and either is handed over only after the last field succeeded.
 */
#include "Vtl15CssR26msEn50160_Entire.h"

#include "R26ToleranceImages.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26En50160.h"
#include "Vtl15CmsR26Tolerance.h"
#include "Vtl15CssR26msTolerance_Entire.h"
#include "Vtl15CssR26msTolerance_LimitPlus.h"
#include "Vtl15CssR26msTolerance_PlusMinus.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

// The tolerance is taken by value because the codec needs a pointer to a modifiable object, which
// the parameter provides.
template <typename Codec>
Status writeTolerance(Vtl15CmsR26Tolerance tolerance, QByteArray& part)
{
    return Codec(&tolerance).serialize(part);
}

template <typename Codec>
Status readTolerance(const QByteArray& part, Vtl15CmsR26Tolerance& tolerance)
{
    return Codec(&tolerance).deserialize(part);
}

// One tolerance of the image: its index in the record and the codec of its form.
struct ToleranceSlot
{
    // The index in the record, which differs from the position in the table once an index is
    // skipped.
    int index;
    int sizeBytes;
    // Plain function pointers let codecs of different types share one table.
    Status (*write)(Vtl15CmsR26Tolerance, QByteArray&);
    Status (*read)(const QByteArray&, Vtl15CmsR26Tolerance&);
};

template <typename Codec>
constexpr ToleranceSlot slot(int index)
{
    return {index, Codec::kSizeBytes, &writeTolerance<Codec>, &readTolerance<Codec>};
}

// The order is the order in the image, and the codec chosen fixes each entry's length. Moving an
// entry or changing its codec shifts or reinterprets the bytes after it. The last entry has index
// 7 because index 6 is not stored.
constexpr std::array<ToleranceSlot, 7> kToleranceSlots = {{
    slot<Vtl15CssR26msTolerance_Entire>(0),
    slot<Vtl15CssR26msTolerance_PlusMinus>(1),
    slot<Vtl15CssR26msTolerance_Entire>(2),
    slot<Vtl15CssR26msTolerance_PlusMinus>(3),
    slot<Vtl15CssR26msTolerance_LimitPlus>(4),
    slot<Vtl15CssR26msTolerance_LimitPlus>(5),
    slot<Vtl15CssR26msTolerance_LimitPlus>(7),
}};

constexpr int kLimitCount = Vtl15CmsR26En50160::kHarmonicsLimitCount;

constexpr quint16 kSupertensionOscillogramBit = 0x0004;
constexpr quint16 kFallOscillogramBit = 0x0002;
constexpr quint16 kPowerFailureOscillogramBit = 0x0001;

} // namespace

Vtl15CssR26msEn50160_Entire::Vtl15CssR26msEn50160_Entire(Vtl15CmsR26En50160* record)
    : m_record(record)
{
}

Vtl15CssR26msEn50160_Entire::~Vtl15CssR26msEn50160_Entire() = default;

Status Vtl15CssR26msEn50160_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QByteArray image;
    for (const ToleranceSlot& slot : kToleranceSlots) {
        QByteArray part;
        const Status status = slot.write(m_record->tolerance(slot.index), part);
        if (status != Status_Ok)
            return status;
        image.append(part);
    }
    Status status = appendR26Float16(image, m_record->harmonicsTimeLimit());
    if (status != Status_Ok)
        return status;
    // The count is checked before writing because the image holds no count: one limit more or
    // fewer would shift the fields behind it.
    const QVector<float> limits = m_record->harmonicsLimits();
    if (limits.size() != kLimitCount) {
        qWarning() << "invalid vector size:" << limits.size() << "expecting:" << kLimitCount;
        return Status_ArgumentInvalid;
    }
    for (float limit : limits) {
        status = appendR26Float16(image, limit);
        if (status != Status_Ok)
            return status;
    }
    for (float tolerance : {m_record->supertensionTolerance(), m_record->fallTolerance(),
                            m_record->powerFailureTolerance()}) {
        status = appendR26Float16(image, tolerance);
        if (status != Status_Ok)
            return status;
    }
    appendR26Word(image, m_record->longShortPowerFailureThreshold());
    // The three switches share one word: supertension and power failure without fall give 0x0004 |
    // 0x0001 = 0x0005.
    quint16 flags = 0;
    if (m_record->supertensionOscillogramEnabled())
        flags |= kSupertensionOscillogramBit;
    if (m_record->fallOscillogramEnabled())
        flags |= kFallOscillogramBit;
    if (m_record->powerFailureOscillogramEnabled())
        flags |= kPowerFailureOscillogramBit;
    appendR26Word(image, flags);
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msEn50160_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    // Starting from a copy keeps what the image does not carry, namely tolerance 6, when the
    // record is replaced at the end.
    Vtl15CmsR26En50160 read = *m_record;
    int offset = 0;
    for (const ToleranceSlot& slot : kToleranceSlots) {
        Vtl15CmsR26Tolerance tolerance;
        const Status status = slot.read(input.mid(offset, slot.sizeBytes), tolerance);
        if (status != Status_Ok)
            return status;
        read.setTolerance(slot.index, tolerance);
        offset += slot.sizeBytes;
    }
    float value = 0.0f;
    Status status = readR26Float16(input, offset, value);
    if (status != Status_Ok)
        return status;
    read.setHarmonicsTimeLimit(value);
    offset += kR26Float16SizeBytes;
    // Sized in advance, so the loop reads exactly as many values as serialize demands.
    QVector<float> limits(kLimitCount, 0.0f);
    for (float& limit : limits) {
        status = readR26Float16(input, offset, limit);
        if (status != Status_Ok)
            return status;
        offset += kR26Float16SizeBytes;
    }
    read.setHarmonicsLimits(limits);
    // Filled in the order in which serialize writes them: supertension, fall, power failure.
    float tolerances[3] = {};
    for (float& tolerance : tolerances) {
        status = readR26Float16(input, offset, tolerance);
        if (status != Status_Ok)
            return status;
        offset += kR26Float16SizeBytes;
    }
    read.setSupertensionTolerance(tolerances[0]);
    read.setFallTolerance(tolerances[1]);
    read.setPowerFailureTolerance(tolerances[2]);
    quint16 threshold = 0;
    quint16 flags = 0;
    // The 110 bytes from the time limit on leave 32 for the tolerances, so the threshold is at
    // offset 138 and the flags at 140. The flags are read only if the threshold was, and one check
    // covers both.
    status = readR26Word(input, offset, threshold);
    if (status == Status_Ok)
        status = readR26Word(input, offset + kR26WordSizeBytes, flags);
    if (status != Status_Ok)
        return status;
    read.setLongShortPowerFailureThreshold(threshold);
    // Each switch tests its own bit, so other bits in the word are ignored and are written as 0
    // next time.
    read.setSupertensionOscillogramEnabled((flags & kSupertensionOscillogramBit) != 0);
    read.setFallOscillogramEnabled((flags & kFallOscillogramBit) != 0);
    read.setPowerFailureOscillogramEnabled((flags & kPowerFailureOscillogramBit) != 0);
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
