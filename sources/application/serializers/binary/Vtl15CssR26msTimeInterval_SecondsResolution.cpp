#include "Vtl15CssR26msTimeInterval_SecondsResolution.h"

#include "R26ImageFields.h"
#include "RecordGuard.h"
#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CssR26msDateTime_SecondsResolution.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr int kDateTimeSizeBytes = Vtl15CssR26msDateTime_SecondsResolution::kSizeBytes;
constexpr int kStartOffset = 0;
constexpr int kEndOffset = kDateTimeSizeBytes;
// Taken from the year word of a disabled boundary (modulo 2^16, which sets bit 15 for every year
// the calendar reaches).
constexpr quint16 kDisabledYearOffset = 0x8000;

static_assert(2 * kDateTimeSizeBytes == Vtl15CssR26msTimeInterval_SecondsResolution::kSizeBytes,
              "layout size");

void markDisabled(QByteArray& image, int offset)
{
    const quint16 year = qFromLittleEndian<quint16>(image.constData() + offset);
    qToLittleEndian(quint16(year - kDisabledYearOffset), image.data() + offset);
}

// Undoes markDisabled in the image and answers whether the boundary is enabled.
bool takeEnabled(QByteArray& image, int offset)
{
    const qint16 year = qFromLittleEndian<qint16>(image.constData() + offset);
    if (year >= 0)
        return true;
    qToLittleEndian(quint16(quint16(year) - kDisabledYearOffset), image.data() + offset);
    return false;
}

} // namespace

Vtl15CssR26msTimeInterval_SecondsResolution::Vtl15CssR26msTimeInterval_SecondsResolution(
    Vtl15CmsTimeInterval* record)
    : m_record(record)
{
}

Vtl15CssR26msTimeInterval_SecondsResolution::~Vtl15CssR26msTimeInterval_SecondsResolution() =
    default;

Status Vtl15CssR26msTimeInterval_SecondsResolution::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmsDateTime start(m_record->start());
    Vtl15CmsDateTime end(m_record->stop());
    QByteArray startImage;
    QByteArray endImage;
    Status status = Vtl15CssR26msDateTime_SecondsResolution(&start).serialize(startImage);
    if (status == Status_Ok)
        status = Vtl15CssR26msDateTime_SecondsResolution(&end).serialize(endImage);
    if (status != Status_Ok)
        return status;
    QByteArray image = startImage + endImage;
    if (!m_record->startEnabled())
        markDisabled(image, kStartOffset);
    if (!m_record->stopEnabled())
        markDisabled(image, kEndOffset);
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msTimeInterval_SecondsResolution::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QByteArray image = input;
    const bool startEnabled = takeEnabled(image, kStartOffset);
    const bool endEnabled = takeEnabled(image, kEndOffset);
    Vtl15CmsDateTime start;
    Vtl15CmsDateTime end;
    Status status = Vtl15CssR26msDateTime_SecondsResolution(&start).deserialize(
        image.mid(kStartOffset, kDateTimeSizeBytes));
    if (status == Status_Ok)
        status = Vtl15CssR26msDateTime_SecondsResolution(&end).deserialize(
            image.mid(kEndOffset, kDateTimeSizeBytes));
    if (status != Status_Ok)
        return status;
    Vtl15CmsTimeInterval read = *m_record;
    read.setStart(start);
    read.setStartEnabled(startEnabled);
    read.setStop(end);
    read.setStopEnabled(endEnabled);
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
