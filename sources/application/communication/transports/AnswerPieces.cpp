/*
 * Checks a read's status before its emptiness, so a failed read keeps its own status, and the
 * gathered answer grows only by a successful read's non-empty bytes.
 */
#include "AnswerPieces.h"

#include "TransportsLogging.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Status appendAnswerPiece(Status read, const QByteArray& piece, QByteArray& answer)
{
    if (read != Status_Ok) {
        qWarning().noquote()
            << QStringLiteral("Failure to receive data. Status: %1.").arg(statusToString(read));
        return read;
    }
    if (piece.isEmpty()) {
        qCDebug(lcCommunicationTransports) << "Zero-length answer received";
        return Status_IOError;
    }
    answer.append(piece);
    return Status_Ok;
}

} // namespace Vtl15
