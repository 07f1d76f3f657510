#include "Vtl15CtcXr9Connect.h"

#include "Vtl15CmrXr9Connection_Entire.h"

namespace Vtl15 {

Vtl15CtcXr9Connect::~Vtl15CtcXr9Connect() = default;

QByteArray Vtl15CtcXr9Connect::requestPayload()
{
    return payloadOf(Vtl15CmrXr9Connection_Entire(&m_connection));
}

Status Vtl15CtcXr9Connect::setRequestPayload(const QByteArray& payload)
{
    return setStatus(Vtl15CmrXr9Connection_Entire(&m_connection).deserialize(payload));
}

} // namespace Vtl15
