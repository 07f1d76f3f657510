#pragma once

#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmtR35Header.h"
#include "Vtl15Itg.h"

namespace Vtl15 {

// Base of every R35-family telegram: turns the payloads of a concrete telegram into whole frames
// ([size, 2 bytes LE][type][error code][payload][CRC-16/MODBUS, high byte first]) and back,
// checking header, size and CRC of each received frame. Received frames are outside input: any
// length and bytes give a status, never a read past their end.
class Vtl15ItgR35 : public Vtl15Itg
{
public:
    using Consts = Vtl15CmtR35ProtocolConsts;

    // The frame of an empty payload.
    static constexpr int kEmptyFrameBytes = 6;
    static constexpr int kHeaderBytes = 4;
    // The largest payload whose frame size fits the 16-bit size field.
    static constexpr int kMaximumPayloadBytes = 0xFFFF - kEmptyFrameBytes;

    // The header holds a request with error code Ok and both sizes 0.
    Vtl15ItgR35(Consts::TelegramIdentifier identifier, Consts::TelegramOperation operation);
    // Status and header are copied; the CRC calculator is stateless.
    Vtl15ItgR35(const Vtl15ItgR35&) = default;
    Vtl15ItgR35& operator=(const Vtl15ItgR35&) = default;
    ~Vtl15ItgR35() override;

    // The header's frame size of that direction, or 6 while it is still 0. The answer size
    // becomes known once an answer header has been accepted.
    int requestSize() const override;
    // The frame of that direction: the payload, the header with the payload's size (a request
    // always with error code Ok), the CRC. An answer whose error code is not Ok has no payload. On failure an empty array; status() says why:
    // the payload operation's status, the header codec's (-5 for an identifier without a wire
    // code), or Status_SizeInvalid for a payload too long for the size field.
    QByteArray request() override;
    // parse() of the frame as a request.
    Status setRequest(const QByteArray& frame) override;
    int answerSize() const override;
    QByteArray answer() override;
    // parse() of the frame as an answer.
    Status setAnswer(const QByteArray& frame) override;

    // A deep copy of the same class; the caller owns it. Null for telegrams that cannot be
    // copied.
    virtual Vtl15ItgR35* clone() const = 0;
    // Same identifier and operation; the concrete telegrams add class and record.
    virtual bool isEqual(const Vtl15ItgR35& other) const;

    // The payload of each direction and its decoding. Each stores its result as the status and
    // returns an empty payload on failure. These defaults are those of a direction that carries
    // nothing: an empty payload with Status_Ok; a received payload must be empty, else
    // Status_SizeInvalid.
    virtual QByteArray requestPayload();
    virtual Status setRequestPayload(const QByteArray& payload);
    virtual QByteArray answerPayload();
    virtual Status setAnswerPayload(const QByteArray& payload);

    // Checks a received frame of direction message and decodes its payload:
    // shorter than 4 bytes or not its size field long: Status_SizeInvalid; a code no table knows:
    // Status_ArgumentInvalid; identifier, operation or direction of another telegram, or a
    // request whose error code is not Ok: Status_NoMatch (logged as "Header mismatch."); a wrong
    // CRC: Status_CrcInvalid. An accepted header replaces the telegram's (so its size and error
    // code are known from then on). The payload is decoded only under error code Ok; an answer
    // with another error code parses with Status_Ok and the caller reads errorCode().
    virtual Status parse(const QByteArray& frame, Consts::TelegramMessage message);

    Consts::TelegramIdentifier identifier() const { return m_header.identifier(); }
    Consts::TelegramOperation operation() const { return m_header.operation(); }
    Consts::TelegramErrorCode errorCode() const { return m_header.errorCode(); }
    void setErrorCode(Consts::TelegramErrorCode code) { m_header.setErrorCode(code); }
    const Vtl15CmtR35Header& header() const { return m_header; }

protected:
    // The frame of one direction (see request()).
    QByteArray frame(Consts::TelegramMessage message);
    // The frame size of a direction as the header holds it, 6 while unknown.
    int expectedSize(Consts::TelegramMessage message) const;
    // Stores status and gives bytes, or an empty payload when status is not Status_Ok.
    QByteArray payloadResult(Status status, const QByteArray& bytes);
    // Payload helpers of the concrete telegrams: the payload the codec Codec bound to record
    // writes, as payloadResult gives it; and the payload read into record in place, its status
    // stored.
    template <typename Codec, typename Record>
    QByteArray encodeWith(Record& record)
    {
        QByteArray bytes;
        const Status status = Codec(&record).serialize(bytes);
        return payloadResult(status, bytes);
    }
    template <typename Codec, typename Record>
    Status decodeWith(Record& record, const QByteArray& payload)
    {
        return setStatus(Codec(&record).deserialize(payload));
    }

private:
    Vtl15CmtR35Header m_header;
    Vtl15CmgR35CrcCalculator m_crc;
};

} // namespace Vtl15
