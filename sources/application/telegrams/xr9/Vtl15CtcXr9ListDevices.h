/*
 * Describes a one-byte request whose answer varies in length, so the base's fixed-length test is
 * replaced by one that asks the list codec. The answer has neither command nor CRC section, so all
 * its bytes go to setAnswerPayload, which fills the record behind deviceList().
 */
#pragma once

#include "Vtl15CmsXr9DeviceList.h"
#include "Vtl15ItgXr9.h"

namespace Vtl15 {

// The XR-9 command "n": lists the analyzers in range (1 byte for none, 7 per analyzer, up to 8).
class Vtl15CtcXr9ListDevices final : public Vtl15ItgXr9
{
public:
    ~Vtl15CtcXr9ListDevices() override;

    int requestSize() const override { return 1; }
    // The largest answer, 8 analyzers of 7 bytes each; shorter ones are accepted too, because
    // isAnswerComplete decides and not this number.
    int answerSize() const override { return 56; }
    bool isAnswerComplete(const QByteArray& bytes) const override;
    int requestCommandSize() const override { return 1; }
    int requestPayloadSize() const override { return 0; }
    int requestCrcSize() const override { return 0; }
    int answerCommandSize() const override { return 0; }
    int answerPayloadSize() const override { return kVariableSize; }
    int answerCrcSize() const override { return 0; }
    QByteArray requestCommand() const override { return QByteArrayLiteral("n"); }
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmsXr9DeviceList& deviceList() const { return m_deviceList; }
    Vtl15CmsXr9DeviceList& deviceList() { return m_deviceList; }
    void setDeviceList(const Vtl15CmsXr9DeviceList& record) { m_deviceList = record; }

private:
    Vtl15CmsXr9DeviceList m_deviceList;
};

} // namespace Vtl15
