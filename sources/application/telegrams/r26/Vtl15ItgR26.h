#pragma once

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15Itg.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

// Base of every telegram of the R26 family. A request frame is the two-letter command code, the
// request payload and the CRC-16/XMODEM of both, low byte first; an answer frame is the answer
// payload and its CRC, or a 3-byte status answer (the operation-status byte and its CRC). Sizes
// are whole frames and fixed per command (the size table's row of the code). Each concrete telegram supplies its code and
// its four payload operations; building and checking frames is done here.
//
// Every build and parse leaves its result in status() as well as returning it; a new telegram
// has Status_Undefined and operation status Ok. An answer is outside input: any length and any
// bytes give a status, nothing is read past the end. A telegram belongs to one thread at a time.
class Vtl15ItgR26 : public Vtl15Itg
{
public:
    // The operation status an analyzer answers with; the wire byte is the value.
    enum OperationStatus : int {
        OperationStatus_Ok = 6,
        OperationStatus_OperationError = 25,
        OperationStatus_WrongParameter = 32,
        // The analyzer found the request's CRC wrong; the serial transport repeats on it.
        OperationStatus_CrcError = 33,
        OperationStatus_DeviceLocked = 34,
        OperationStatus_AccessDenied = 35,
        OperationStatus_MemoryFull = 36,
        OperationStatus_DeviceBusy_Medium = 37,
        OperationStatus_OperationFailed = 38,
        OperationStatus_SchedulerTimePassed = 39
    };

    static constexpr int kCommandCodeBytes = 2;
    static constexpr int kCrcBytes = Vtl15CmgR26CrcCalculator::kCrcBytes;
    static constexpr int kStatusAnswerBytes = 3;

    Vtl15ItgR26() = default;
    Vtl15ItgR26(const Vtl15ItgR26&) = default;
    Vtl15ItgR26& operator=(const Vtl15ItgR26&) = default;
    ~Vtl15ItgR26() override;

    // Length of the whole request frame: the command code's row of the size table.
    int requestSize() const override;
    // Code, request payload and CRC. The status is what building the payload left; the frame is
    // built regardless.
    QByteArray request() override;
    // Takes a whole request frame (the analyzer's side): Status_SizeInvalid for a length other
    // than requestSize(), Status_OperationInvalid for another command code, Status_CrcInvalid,
    // else the payload decoder's result.
    Status setRequest(const QByteArray& frame) override;
    // Length of the whole answer frame, or 0 when only the answer itself tells it: the command
    // code's row of the size table; a telegram whose answer length depends on its record says so.
    int answerSize() const override;
    // The answer frame (the analyzer's side): the answer payload when the operation status is Ok,
    // else the status byte; then the CRC.
    QByteArray answer() override;
    // Takes a received answer: a frame of answerSize() + variableAnswerSize() bytes, or a 3-byte
    // status answer. Status_SizeInvalid (any other length, also a frame shorter than a status
    // answer) and Status_Analyzer_InvalidCrc_Fake (three bytes that are no valid status answer)
    // mean that more bytes may still be coming; Status_CrcInvalid that the frame is damaged. A
    // valid status answer gives Status_Ok and leaves no payload decoded: the caller reads the
    // operation status. A full answer leaves the operation status as it was.
    Status setAnswer(const QByteArray& frame) override;
    virtual QByteArray commandCode() const = 0;
    // The payload of each direction; each sets the status (Status_Ok, or the record codec's
    // failure with an empty payload). A telegram whose answer is only a status gives the
    // operation-status byte as its answer payload.
    virtual QByteArray requestPayload() = 0;
    // Decode a payload into the telegram's record and set the status; the record is replaced
    // only on success.
    virtual Status setRequestPayload(const QByteArray& payload) = 0;
    virtual QByteArray answerPayload() = 0;
    virtual Status setAnswerPayload(const QByteArray& payload) = 0;
    // Takes one status byte: Status_SizeInvalid for another length, Status_ArgumentInvalid for a
    // byte that names no status (after the warning "invalid status identifier:").
    virtual Status setOperationStatus(const QByteArray& byte);
    // The operation status as its one byte, status Status_Ok.
    virtual QByteArray operationStatus();
    // The answer bytes beyond answerSize() that an answer starting with received holds; 0 unless
    // the command's answer carries its own length.
    virtual int variableAnswerSize(const QByteArray& received) const;

    OperationStatus operationStatusValue() const { return m_operationStatus; }

protected:
    // Payload helpers of the concrete telegrams. encodeWith/decodeWith run the codec Codec bound
    // to record (decodeWith on a copy, taken over only on success) and set the status.
    template <typename Codec, typename Record>
    QByteArray encodeWith(Record& record)
    {
        QByteArray payload;
        if (setStatus(Codec(&record).serialize(payload)) != Status_Ok)
            return QByteArray();
        return payload;
    }
    template <typename Codec, typename Record>
    Status decodeWith(Record& record, const QByteArray& payload)
    {
        Record decoded = record;
        if (setStatus(Codec(&decoded).deserialize(payload)) == Status_Ok)
            record = decoded;
        return status();
    }
    // A direction without payload: an empty array, Status_Ok.
    QByteArray noPayload();
    // Decoding a direction without payload, or an answer that is only a status: Status_Ok.
    Status acceptPayload();

private:
    Vtl15CmgR26CrcCalculator m_crc;
    OperationStatus m_operationStatus = OperationStatus_Ok;
};

// The text form of an operation status: "OperationStatus_Ok" and so on. Another value logs the
// warning "Unknown operation status:" and gives "??? [value]".
QString operationStatusName(Vtl15ItgR26::OperationStatus status);

} // namespace Vtl15
