#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// Adds one received piece of an answer to the bytes gathered so far. read is the status of the
// read that gave the piece: a failed read is warned and returned, an empty piece ends the
// exchange with Status_IOError (the medium said data were there and gave none). Status_Ok once
// the piece is appended.
Status appendAnswerPiece(Status read, const QByteArray& piece, QByteArray& answer);

} // namespace Vtl15
