/*
 * Lays out a card's block size, disk size and per-point allocation and usage as little-endian
 * 32-bit words, and reads them back. The file stores the two figures of a point side by side,
 * while the record takes all allocations and all usages as separate lists, so reading has to sort
 * them apart.
 */
#include "Vtl15CssR26msDiskGeometry_Entire.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr int kWordBytes = 4;
constexpr int kPointsOffset = 8;

void appendWord(QByteArray& image, quint32 value)
{
    // The byte order is fixed here whatever the host uses: 512 becomes 00 02 00 00.
    uchar bytes[kWordBytes];
    qToLittleEndian(value, bytes);
    image.append(reinterpret_cast<const char*>(bytes), kWordBytes);
}

quint32 wordAt(const QByteArray& input, int offset)
{
    return qFromLittleEndian<quint32>(input.constData() + offset);
}

} // namespace

Vtl15CssR26msDiskGeometry_Entire::Vtl15CssR26msDiskGeometry_Entire(Vtl15CmsR26DiskGeometry* record)
    : m_record(record)
{
}

Vtl15CssR26msDiskGeometry_Entire::~Vtl15CssR26msDiskGeometry_Entire() = default;

Status Vtl15CssR26msDiskGeometry_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray image;
    appendWord(image, m_record->blockSize());
    appendWord(image, m_record->diskSize());
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        appendWord(image, quint32(m_record->allocation(point)));
        appendWord(image, quint32(m_record->usage(point)));
    }
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msDiskGeometry_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes) {
        qWarning() << "Invalid argument size:" << input.size() << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    // The disk size is set before the allocations, and these before the usages, because the record
    // checks each against the one before.
    m_record->setBlockSize(wordAt(input, 0));
    m_record->setDiskSize(wordAt(input, kWordBytes));
    QVector<qint32> allocations;
    QVector<qint32> usages;
    // Runs for offsets 8, 16, 24 and 32, one per point, with the usage four bytes further on; the
    // last usage is at 36 to 39.
    for (int offset = kPointsOffset; offset < kSizeBytes; offset += 2 * kWordBytes) {
        allocations.append(qint32(wordAt(input, offset)));
        usages.append(qint32(wordAt(input, offset + kWordBytes)));
    }
    m_record->setAllocations(allocations);
    m_record->setUsages(usages);
    return Status_Ok;
}

} // namespace Vtl15
