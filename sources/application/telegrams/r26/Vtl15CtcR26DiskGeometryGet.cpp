#include "Vtl15CtcR26DiskGeometryGet.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26msDiskGeometry_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "Op";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26DiskGeometryGet::~Vtl15CtcR26DiskGeometryGet() = default;

int Vtl15CtcR26DiskGeometryGet::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26DiskGeometryGet::answerSize() const
{
    return sizes().answerBytes;
}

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
