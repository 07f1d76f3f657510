#include "AnswerChunks.h"

#include "TransportsLogging.h"
#include "Vtl15ItgR26.h"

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
    const int frame = telegram.answerSize() + telegram.variableAnswerSize(answer);
    return frame > 0 && answer.size() > frame;
}

} // namespace Vtl15
