#include "Vtl15CtcR26DiskGeometryGet.h"

#include "Vtl15CssR26msDiskGeometry_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "Op";

} // namespace

Vtl15CtcR26DiskGeometryGet::~Vtl15CtcR26DiskGeometryGet() = default;

QByteArray Vtl15CtcR26DiskGeometryGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26DiskGeometryGet::requestPayload()
{
    return noPayload();
}

Status Vtl15CtcR26DiskGeometryGet::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CtcR26DiskGeometryGet::answerPayload()
{
    if (operationStatusValue() != OperationStatus_Ok)
        return operationStatus();
    return encodeWith<Vtl15CssR26msDiskGeometry_Entire>(m_record);
}

Status Vtl15CtcR26DiskGeometryGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msDiskGeometry_Entire>(m_record, payload);
}

} // namespace Vtl15
