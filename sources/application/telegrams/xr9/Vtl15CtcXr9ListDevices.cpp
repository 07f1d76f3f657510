/*
 * Ties the device list record to its codec: each method makes a short-lived
 * Vtl15CmrXr9DeviceList_Entire over a record, either to encode, to decode or to test a length.
 */
#include "Vtl15CtcXr9ListDevices.h"

#include "Vtl15CmrXr9DeviceList_Entire.h"

namespace Vtl15 {

Vtl15CtcXr9ListDevices::~Vtl15CtcXr9ListDevices() = default;

QByteArray Vtl15CtcXr9ListDevices::answerPayload()
{
    return payloadOf(Vtl15CmrXr9DeviceList_Entire(&m_deviceList));
}

Status Vtl15CtcXr9ListDevices::setAnswerPayload(const QByteArray& payload)
{
    return setStatus(Vtl15CmrXr9DeviceList_Entire(&m_deviceList).deserialize(payload));
}

bool Vtl15CtcXr9ListDevices::isAnswerComplete(const QByteArray& bytes) const
{
    // A throwaway record serves as the codec's target, so testing a partly received answer leaves
    // m_deviceList alone.
    Vtl15CmsXr9DeviceList probe;
    return Vtl15CmrXr9DeviceList_Entire(&probe).isSizeValid(bytes);
}

} // namespace Vtl15
