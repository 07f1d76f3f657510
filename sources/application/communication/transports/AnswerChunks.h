#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15ItgR26;

// Adds one received chunk of an answer to the bytes gathered so far. read is the status of the
// read that gave the chunk: a failed read is warned and returned, an empty chunk ends the
// exchange with Status_IOError (the medium said data were there and gave none). Status_Ok once
// the chunk is appended.
Status appendAnswerChunk(Status read, const QByteArray& chunk, QByteArray& answer);

// Whether the gathered bytes of an R26 answer are already longer than the frame they begin, so
// that no further byte can make them the telegram's answer. The length of an answer that carries
// its own is not known until its length bytes came: false until then. The answer of a command
// that answers with a status only is the 3-byte status answer.
bool r26AnswerOutgrown(const Vtl15ItgR26& telegram, const QByteArray& answer);

} // namespace Vtl15
