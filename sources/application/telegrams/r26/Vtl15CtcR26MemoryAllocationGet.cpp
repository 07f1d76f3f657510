#include "Vtl15CtcR26MemoryAllocationGet.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26msMemoryAllocation_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OP";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26MemoryAllocationGet::~Vtl15CtcR26MemoryAllocationGet() = default;

int Vtl15CtcR26MemoryAllocationGet::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26MemoryAllocationGet::answerSize() const
{
    return sizes().answerBytes;
}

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
