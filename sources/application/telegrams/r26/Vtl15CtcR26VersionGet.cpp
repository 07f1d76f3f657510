#include "Vtl15CtcR26VersionGet.h"

#include "Vtl15CssR26msVersion_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OV";

} // namespace

Vtl15CtcR26VersionGet::~Vtl15CtcR26VersionGet() = default;

QByteArray Vtl15CtcR26VersionGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26VersionGet::requestPayload()
{
    return noPayload();
}

Status Vtl15CtcR26VersionGet::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CtcR26VersionGet::answerPayload()
{
    return encodeWith<Vtl15CssR26msVersion_Entire>(m_version);
}

Status Vtl15CtcR26VersionGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msVersion_Entire>(m_version, payload);
}

} // namespace Vtl15
