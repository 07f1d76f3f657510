#include "Vtl15CtcR26MemoryAllocationGet.h"

#include "Vtl15CssR26msMemoryAllocation_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OP";

} // namespace

Vtl15CtcR26MemoryAllocationGet::~Vtl15CtcR26MemoryAllocationGet() = default;

QByteArray Vtl15CtcR26MemoryAllocationGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26MemoryAllocationGet::requestPayload()
{
    return noPayload();
}

Status Vtl15CtcR26MemoryAllocationGet::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CtcR26MemoryAllocationGet::answerPayload()
{
    if (operationStatusValue() != OperationStatus_Ok)
        return operationStatus();
    return encodeWith<Vtl15CssR26msMemoryAllocation_Entire>(m_record);
}

Status Vtl15CtcR26MemoryAllocationGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msMemoryAllocation_Entire>(m_record, payload);
}

} // namespace Vtl15
