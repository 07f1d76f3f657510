#include "Vtl15CtmR26LiveGet.h"

#include "Vtl15CssR26mmLiveModeHarmonicsPhase_Entire.h"
#include "Vtl15CssR26mmLiveModeHarmonicsPhase_Request.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "Od";

} // namespace

Vtl15CtmR26LiveGet::~Vtl15CtmR26LiveGet() = default;

int Vtl15CtmR26LiveGet::answerSize() const
{
    Status status = Status_Ok;
    const int payload = Vtl15CssR26mmLiveModeHarmonicsPhase_Entire::payloadBytes(m_record, status);
    return status == Status_Ok ? payload + kCrcBytes : 0;
}

QByteArray Vtl15CtmR26LiveGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtmR26LiveGet::requestPayload()
{
    return encodeWith<Vtl15CssR26mmLiveModeHarmonicsPhase_Request>(m_record);
}

Status Vtl15CtmR26LiveGet::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26mmLiveModeHarmonicsPhase_Request>(m_record, payload);
}

QByteArray Vtl15CtmR26LiveGet::answerPayload()
{
    if (operationStatusValue() != OperationStatus_Ok)
        return operationStatus();
    return encodeWith<Vtl15CssR26mmLiveModeHarmonicsPhase_Entire>(m_record);
}

Status Vtl15CtmR26LiveGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26mmLiveModeHarmonicsPhase_Entire>(m_record, payload);
}

} // namespace Vtl15
