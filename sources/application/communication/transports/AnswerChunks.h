#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15ItgR26;
class Vtl15ItgR35;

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

// What one reading of an R26 answer's gathered bytes tells the exchange that gathers them.
enum class R26AnswerStep {
    // The exchange ends with the result: the answer read, a CRC fault of either side, or
    // another failure (warned).
    Done,
    // More bytes are awaited: the answer is short, or a CRC fault is only a shown one.
    ReadOn,
    // More bytes are read, but the bytes already run past the answer's frame: the read counts
    // as a wait, so that a peer that never stops sending cannot hold the link or grow the buffer.
    ReadOnCounted
};
R26AnswerStep r26AnswerStep(Vtl15ItgR26& telegram, const QByteArray& answer, Status& result);

// The length of the R35 frame an answer's bytes begin. The telegram's size is that of the last
// header it parsed, an earlier answer's after a repeat, so until this answer's header came no more
// than an empty frame is read (bytes behind a shorter answer stay with the medium); a size of 0
// gives unknownAnswerBytes.
int r35AnswerFrameBytes(const Vtl15ItgR35& telegram, const QByteArray& answer,
                        int unknownAnswerBytes);

} // namespace Vtl15
