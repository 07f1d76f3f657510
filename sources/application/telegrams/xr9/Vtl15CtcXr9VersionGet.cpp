/*
 * Encodes and decodes the version record through a temporary codec that points at m_version, and
 * keeps the codec's result as the telegram's status.
 */
#include "Vtl15CtcXr9VersionGet.h"

#include "Vtl15CmrXr9Version_Entire.h"

namespace Vtl15 {

Vtl15CtcXr9VersionGet::~Vtl15CtcXr9VersionGet() = default;

QByteArray Vtl15CtcXr9VersionGet::answerPayload()
{
    return payloadOf(Vtl15CmrXr9Version_Entire(&m_version));
}

Status Vtl15CtcXr9VersionGet::setAnswerPayload(const QByteArray& payload)
{
    return setStatus(Vtl15CmrXr9Version_Entire(&m_version).deserialize(payload));
}

} // namespace Vtl15
