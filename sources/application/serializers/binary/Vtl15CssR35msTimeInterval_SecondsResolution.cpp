#include "Vtl15CssR35msTimeInterval_SecondsResolution.h"

#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CssR35msDateTime_SecondsResolution.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kBoundarySizeBytes = Vtl15CssR35msDateTime_SecondsResolution::kSizeBytes;
// The year's high byte is the second byte of a boundary; its top bit marks "not enabled".
constexpr int kYearHighByteOffset = 1;
constexpr char kDisabledBit = char(0x80);

Status writeBoundary(const Vtl15CmtDateTime& moment, bool enabled, QByteArray& bytes)
{
    Vtl15CmsDateTime record(moment);
    const int at = bytes.size();
    const Status status = Vtl15CssR35msDateTime_SecondsResolution(&record).appendTo(bytes);
    if (status == Status_Ok && !enabled)
        bytes[at + kYearHighByteOffset] = char(bytes[at + kYearHighByteOffset] | kDisabledBit);
    return status;
}

Status readBoundary(QByteArray bytes, Vtl15CmtDateTime& moment, bool& enabled)
{
    enabled = (bytes[kYearHighByteOffset] & kDisabledBit) == 0;
    bytes[kYearHighByteOffset] = char(bytes[kYearHighByteOffset] & ~kDisabledBit);
    Vtl15CmsDateTime record;
    const Status status = Vtl15CssR35msDateTime_SecondsResolution(&record).deserialize(bytes);
    if (status == Status_Ok)
        moment = record;
    return status;
}

} // namespace

Vtl15CssR35msTimeInterval_SecondsResolution::Vtl15CssR35msTimeInterval_SecondsResolution(
    Vtl15CmsTimeInterval* record)
    : m_record(record)
{
}

Vtl15CssR35msTimeInterval_SecondsResolution::~Vtl15CssR35msTimeInterval_SecondsResolution() =
    default;

Status Vtl15CssR35msTimeInterval_SecondsResolution::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    Status status = writeBoundary(m_record->start(), m_record->startEnabled(), bytes);
    if (status == Status_Ok)
        status = writeBoundary(m_record->stop(), m_record->stopEnabled(), bytes);
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msTimeInterval_SecondsResolution::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmtDateTime start;
    Vtl15CmtDateTime stop;
    bool startEnabled = false;
    bool stopEnabled = false;
    Status status = readBoundary(input.left(kBoundarySizeBytes), start, startEnabled);
    if (status == Status_Ok)
        status = readBoundary(input.mid(kBoundarySizeBytes, kBoundarySizeBytes), stop, stopEnabled);
    if (status != Status_Ok)
        return status;
    m_record->setStart(start);
    m_record->setStartEnabled(startEnabled);
    m_record->setStop(stop);
    m_record->setStopEnabled(stopEnabled);
    return Status_Ok;
}

} // namespace Vtl15
