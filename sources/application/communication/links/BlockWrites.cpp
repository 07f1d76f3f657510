/*
 * Turns one file into a run of sized writes. It hands out sizes alone: the write callback has to
 * advance position, because the tail is worked out from it.
 */
#include "BlockWrites.h"

namespace Vtl15 {

Status writeInBlocks(qint64 total, int blockSize, bool emptyAsOneWrite,
                     const std::function<Status(int size)>& write,
                     const std::function<void(float share)>& progress,
                     const std::function<bool()>& terminated, qint64& position)
{
    position = 0;
    if (total == 0 && emptyAsOneWrite && !terminated())
        return write(0);
    const qint64 blocks = blockSize > 0 ? total / blockSize : 0;
    for (qint64 i = 0; i < blocks && !terminated(); ++i) {
        progress(float(i) / float(blocks));
        const Status status = write(blockSize);
        if (status != Status_Ok)
            return status;
    }
    // With total 1000 and blockSize 400, two blocks bring position to 800 and this sends 200.
    if (position < total && !terminated())
        return write(int(total - position));
    return Status_Ok;
}

} // namespace Vtl15
