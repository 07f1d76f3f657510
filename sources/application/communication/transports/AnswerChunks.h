#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// Adds one received chunk of an answer to the bytes gathered so far. read is the status of the
// read that gave the chunk: a failed read is warned and returned, an empty chunk ends the
// exchange with Status_IOError (the medium said data were there and gave none). Status_Ok once
// the chunk is appended.
Status appendAnswerChunk(Status read, const QByteArray& chunk, QByteArray& answer);

} // namespace Vtl15
