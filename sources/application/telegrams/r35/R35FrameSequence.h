#pragma once

#include "Vtl15Itg.h"

#include <QtCore/QByteArray>

#include <functional>

namespace Vtl15 {

// Frames back to back, as the transport container and the packet carry their members: each
// member's whole frame, nothing between them. Shared by the four concatenation codecs.
namespace R35FrameSequence {

enum class Direction {
    Request,
    Answer
};

// The member at an index, or null for a missing one.
using MemberAt = std::function<Vtl15Itg*(int)>;

// Each member's frame in order; a missing member gives Status_ArgumentInvalid, a member whose
// status is not Ok after building ends it with that status. output is replaced only on success.
Status write(int count, const MemberAt& memberAt, Direction direction, QByteArray& output);

// Each member takes its expected size of bytes from the running offset (fewer when the input
// ends); a Status_SizeInvalid is retried once with the size the member's header now knows. Any
// other failure, or a second one, ends it with that status; a missing member gives
// Status_ArgumentInvalid. With exactEnd the input must be used up exactly, else
// Status_SizeInvalid; without it trailing bytes are accepted.
Status read(int count, const MemberAt& memberAt, Direction direction, const QByteArray& input,
            bool exactEnd);

// write over the members of a record that has count() and at(index) (a packet, a telegram list);
// a null record gives Status_ArgumentInvalid.
template <typename Record>
Status writeMembers(Record* record, Direction direction, QByteArray& output)
{
    if (record == nullptr)
        return Status_ArgumentInvalid;
    return write(
        record->count(), [record](int index) -> Vtl15Itg* { return record->at(index); }, direction,
        output);
}

// read into the members of such a record; a null record gives Status_ArgumentInvalid.
template <typename Record>
Status readMembers(Record* record, Direction direction, const QByteArray& input, bool exactEnd)
{
    if (record == nullptr)
        return Status_ArgumentInvalid;
    return read(
        record->count(), [record](int index) -> Vtl15Itg* { return record->at(index); }, direction,
        input, exactEnd);
}

} // namespace R35FrameSequence
} // namespace Vtl15
