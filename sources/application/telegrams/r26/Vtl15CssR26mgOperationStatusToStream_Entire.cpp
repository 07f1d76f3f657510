#include "Vtl15CssR26mgOperationStatusToStream_Entire.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using OperationStatus = Vtl15ItgR26::OperationStatus;

// The byte of each operation status: the value itself.
const Vtl15CmgMap<OperationStatus, quint8>& statusCodes()
{
    using Row = QPair<OperationStatus, quint8>;
    static const Vtl15CmgMap<OperationStatus, quint8> kCodes =
        Vtl15CmgMap<OperationStatus, quint8>()
        << Row(Vtl15ItgR26::OperationStatus_Ok, 6)
        << Row(Vtl15ItgR26::OperationStatus_OperationError, 25)
        << Row(Vtl15ItgR26::OperationStatus_WrongParameter, 32)
        << Row(Vtl15ItgR26::OperationStatus_CrcError, 33)
        << Row(Vtl15ItgR26::OperationStatus_DeviceLocked, 34)
        << Row(Vtl15ItgR26::OperationStatus_AccessDenied, 35)
        << Row(Vtl15ItgR26::OperationStatus_MemoryFull, 36)
        << Row(Vtl15ItgR26::OperationStatus_DeviceBusy_Medium, 37)
        << Row(Vtl15ItgR26::OperationStatus_OperationFailed, 38)
        << Row(Vtl15ItgR26::OperationStatus_SchedulerTimePassed, 39);
    return kCodes;
}

} // namespace

Vtl15CssR26mgOperationStatusToStream_Entire::Vtl15CssR26mgOperationStatusToStream_Entire(
    Vtl15ItgR26::OperationStatus* value)
    : m_value(value)
{
}

Vtl15CssR26mgOperationStatusToStream_Entire::~Vtl15CssR26mgOperationStatusToStream_Entire() =
    default;

Status Vtl15CssR26mgOperationStatusToStream_Entire::serialize(QByteArray& output)
{
    if (m_value == nullptr)
        return Status_ArgumentInvalid;
    const auto found = statusCodes().constFind(*m_value);
    if (found == statusCodes().constEnd()) {
        qWarning() << "invalid status identifier:" << int(*m_value);
        return Status_ArgumentInvalid;
    }
    output = QByteArray(1, char(found.value()));
    return Status_Ok;
}

Status Vtl15CssR26mgOperationStatusToStream_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_value == nullptr)
        return Status_ArgumentInvalid;
    const quint8 byte = quint8(input.at(0));
    for (auto it = statusCodes().constBegin(); it != statusCodes().constEnd(); ++it) {
        if (it.value() == byte) {
            *m_value = it.key();
            return Status_Ok;
        }
    }
    qWarning() << "invalid status identifier:" << byte;
    return Status_ArgumentInvalid;
}

} // namespace Vtl15
