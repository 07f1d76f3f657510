#include "AnswerChunks.h"

#include "TransportsLogging.h"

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

} // namespace Vtl15
