/*
 * Encodes and decodes the state record through a temporary codec that points at m_state, and keeps
 * the codec's result as the telegram's status.
 */
#include "Vtl15CtcXr9StateGet.h"

#include "Vtl15CmrXr9State_Entire.h"

namespace Vtl15 {

Vtl15CtcXr9StateGet::~Vtl15CtcXr9StateGet() = default;

QByteArray Vtl15CtcXr9StateGet::answerPayload()
{
    return payloadOf(Vtl15CmrXr9State_Entire(&m_state));
}

Status Vtl15CtcXr9StateGet::setAnswerPayload(const QByteArray& payload)
{
    return setStatus(Vtl15CmrXr9State_Entire(&m_state).deserialize(payload));
}

} // namespace Vtl15
