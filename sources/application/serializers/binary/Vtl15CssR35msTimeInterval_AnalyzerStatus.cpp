#include "Vtl15CssR35msTimeInterval_AnalyzerStatus.h"

#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CssR35msDateTime_SecondsResolution.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kInactiveByte = 1;
constexpr char kInactiveBit = char(0x80);

// Seven 0xFF bytes: the boundary is not set.
const QByteArray& notSetMarker()
{
    static const QByteArray marker(Vtl15CssR35msTimeInterval_AnalyzerStatus::kHalfBytes,
                                   char(0xFF));
    return marker;
}

Status writeHalf(QByteArray& output, const Vtl15CmtDateTime& moment, bool active,
                 const char* invalidActiveWarning)
{
    if (!moment.isValid()) {
        if (active) {
            qWarning() << invalidActiveWarning;
            return Status_ArgumentInvalid;
        }
        output.append(notSetMarker());
        return Status_Ok;
    }
    Vtl15CmsDateTime dateTime(moment);
    QByteArray bytes;
    const Status status = Vtl15CssR35msDateTime_SecondsResolution(&dateTime).serialize(bytes);
    if (status != Status_Ok)
        return status;
    if (!active)
        bytes[kInactiveByte] = char(bytes.at(kInactiveByte) | kInactiveBit);
    output.append(bytes);
    return Status_Ok;
}

Status readHalf(const QByteArray& half, Vtl15CmtDateTime& moment, bool& active)
{
    if (half == notSetMarker()) {
        moment = Vtl15CmtDateTime();
        active = false;
        return Status_Ok;
    }
    QByteArray bytes = half;
    const bool isActive = (bytes.at(kInactiveByte) & kInactiveBit) == 0;
    bytes[kInactiveByte] = char(bytes.at(kInactiveByte) & ~kInactiveBit);
    Vtl15CmsDateTime dateTime;
    const Status status = Vtl15CssR35msDateTime_SecondsResolution(&dateTime).deserialize(bytes);
    if (status != Status_Ok)
        return status;
    moment = dateTime;
    active = isActive;
    return Status_Ok;
}

} // namespace

Vtl15CssR35msTimeInterval_AnalyzerStatus::Vtl15CssR35msTimeInterval_AnalyzerStatus(
    Vtl15CmsTimeInterval* record)
    : m_record(record)
{
}

Vtl15CssR35msTimeInterval_AnalyzerStatus::~Vtl15CssR35msTimeInterval_AnalyzerStatus() = default;

Status Vtl15CssR35msTimeInterval_AnalyzerStatus::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    Status status = writeHalf(bytes, m_record->start(), m_record->startEnabled(),
                              "invalid start date must not be active...");
    if (status == Status_Ok)
        status = writeHalf(bytes, m_record->stop(), m_record->stopEnabled(),
                           "invalid end date must not be active...");
    if (status != Status_Ok)
        return status;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msTimeInterval_AnalyzerStatus::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmtDateTime moment;
    bool active = false;
    Status status = readHalf(input.left(kHalfBytes), moment, active);
    if (status != Status_Ok)
        return status;
    m_record->setStart(moment);
    m_record->setStartEnabled(active);
    status = readHalf(input.mid(kHalfBytes, kHalfBytes), moment, active);
    if (status != Status_Ok)
        return status;
    m_record->setStop(moment);
    m_record->setStopEnabled(active);
    return Status_Ok;
}

} // namespace Vtl15
