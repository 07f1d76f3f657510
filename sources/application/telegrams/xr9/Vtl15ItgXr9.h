#pragma once

#include "Vtl15CmgXr9CrcCalculator.h"
#include "Vtl15Itg.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15IssSerializer;

// Base of the commands of the XR-9 radio receiver: every request and answer is a command
// section, a payload section and a CRC section (CRC-16/XMODEM, low byte first), each of a fixed
// size, none, or (kVariableSize) a variable one. The commands give the sizes, their command
// letters and their payload codecs; building and checking the whole message is done here.
class Vtl15ItgXr9 : public Vtl15Itg
{
public:
    enum MessageType : int {
        MessageType_Request = 0,
        MessageType_Answer = 1
    };
    enum Section : int {
        Section_Command = 0,
        Section_Payload = 1,
        Section_Crc = 2
    };
    static constexpr int kVariableSize = -1;
    // The size of a section that does not exist.
    static constexpr int kInvalidSize = -2;

    ~Vtl15ItgXr9() override;

    // Command, payload and, when the request has a CRC section, the CRC of both. A failed
    // payload leaves its status and no payload bytes; a request without a CRC section size gives
    // an empty array.
    QByteArray request() override;
    // Checked like an answer, with requestSize as the only acceptable length.
    Status setRequest(const QByteArray& bytes) override;
    QByteArray answer() override;
    // Incomplete: Status_SizeInvalid (keep reading); another command section:
    // Status_OperationInvalid; a wrong CRC: Status_CrcInvalid; else the payload's decoding.
    Status setAnswer(const QByteArray& bytes) override;

    virtual bool isAnswerComplete(const QByteArray& bytes) const;
    virtual int requestCommandSize() const = 0;
    virtual int requestPayloadSize() const = 0;
    virtual int requestCrcSize() const = 0;
    virtual int answerCommandSize() const = 0;
    virtual int answerPayloadSize() const = 0;
    virtual int answerCrcSize() const = 0;
    virtual QByteArray requestCommand() const = 0;
    // No answer carries a command section.
    virtual QByteArray answerCommand() const { return QByteArray(); }
    QByteArray requestCrc(const QByteArray& bytes) const { return m_crc.calculate(bytes); }
    QByteArray answerCrc(const QByteArray& bytes) const { return m_crc.calculate(bytes); }
    // Empty payloads by default; decoding an empty one sets Status_Ok.
    virtual QByteArray requestPayload();
    virtual QByteArray answerPayload();
    virtual Status setRequestPayload(const QByteArray& payload);
    virtual Status setAnswerPayload(const QByteArray& payload);

    // The size of a section of a message type; kInvalidSize with a warning for an unknown one.
    int sectionSize(int messageType, int section) const;

protected:
    // Stores a codec's result as the status and gives its bytes, or nothing when it failed.
    QByteArray payloadOf(Vtl15IssSerializer&& codec);

private:
    QByteArray build(MessageType type);
    Status check(const QByteArray& bytes, MessageType type);

    Vtl15CmgXr9CrcCalculator m_crc;
};

} // namespace Vtl15
