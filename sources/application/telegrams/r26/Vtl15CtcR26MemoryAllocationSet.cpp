#include "Vtl15CtcR26MemoryAllocationSet.h"

#include "Vtl15CssR26msMemoryAllocation_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZP";

} // namespace

Vtl15CtcR26MemoryAllocationSet::~Vtl15CtcR26MemoryAllocationSet() = default;

QByteArray Vtl15CtcR26MemoryAllocationSet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26MemoryAllocationSet::requestPayload()
{
    return encodeWith<Vtl15CssR26msMemoryAllocation_Entire>(m_record);
}

Status Vtl15CtcR26MemoryAllocationSet::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msMemoryAllocation_Entire>(m_record, payload);
}

QByteArray Vtl15CtcR26MemoryAllocationSet::answerPayload()
{
    return operationStatus();
}

Status Vtl15CtcR26MemoryAllocationSet::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
