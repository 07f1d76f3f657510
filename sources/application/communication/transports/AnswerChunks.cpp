#include "AnswerChunks.h"

#include "R26CommandSizes.h"
#include "TransportsLogging.h"
#include "Vtl15ItgR26.h"
#include "Vtl15ItgR35.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Status appendAnswerChunk(Status read, const QByteArray& chunk, QByteArray& answer)
{
    if (read != Status_Ok) {
        qWarning().noquote()
            << QStringLiteral("Failure to receive data. Status: %1.").arg(statusToString(read));
        return read;
    }
    if (chunk.isEmpty()) {
        qCDebug(lcCommunicationTransports) << "Zero-length answer received";
        return Status_IOError;
    }
    answer.append(chunk);
    return Status_Ok;
}

bool r26AnswerOutgrown(const Vtl15ItgR26& telegram, const QByteArray& answer)
{
    int frame = telegram.answerSize() + telegram.variableAnswerSize(answer);
    // A command that has no full answer is answered by a status answer alone; without this its
    // frame would stay unknown and a peer that never stops sending would be read on for ever.
    if (frame == 0 && r26CommandSize(telegram.commandCode()).form == R26AnswerForm::StatusOnly)
        frame = Vtl15ItgR26::kStatusAnswerBytes;
    return frame > 0 && answer.size() > frame;
}

R26AnswerStep r26AnswerStep(Vtl15ItgR26& telegram, const QByteArray& answer, Status& result)
{
    result = telegram.setAnswer(answer);
    switch (result) {
    case Status_Ok:
    case Status_CrcInvalid:
    case Status_Analyzer_InvalidCrc_Request: return R26AnswerStep::Done;
    case Status_SizeInvalid:
        return r26AnswerOutgrown(telegram, answer) ? R26AnswerStep::ReadOnCounted
                                                   : R26AnswerStep::ReadOn;
    case Status_Analyzer_InvalidCrc_Fake: return R26AnswerStep::ReadOn;
    default:
        qWarning().noquote()
            << QStringLiteral("Error occurred. Status: %1").arg(statusToString(result));
        return R26AnswerStep::Done;
    }
}

int r35AnswerFrameBytes(const Vtl15ItgR35& telegram, const QByteArray& answer,
                        int unknownAnswerBytes)
{
    if (answer.size() < Vtl15ItgR35::kHeaderBytes)
        return Vtl15ItgR35::kEmptyFrameBytes;
    return telegram.answerSize() == 0 ? unknownAnswerBytes : telegram.answerSize();
}

} // namespace Vtl15
