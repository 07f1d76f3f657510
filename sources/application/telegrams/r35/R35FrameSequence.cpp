#include "R35FrameSequence.h"

namespace Vtl15 {
namespace R35FrameSequence {

namespace {

int expectedSize(const Vtl15Itg& member, Direction direction)
{
    return direction == Direction::Request ? member.requestSize() : member.answerSize();
}

Status take(Vtl15Itg& member, Direction direction, const QByteArray& bytes)
{
    return direction == Direction::Request ? member.setRequest(bytes) : member.setAnswer(bytes);
}

} // namespace

Status write(int count, const MemberAt& memberAt, Direction direction, QByteArray& output)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        Vtl15Itg* member = memberAt(i);
        if (member == nullptr)
            return Status_ArgumentInvalid;
        bytes.append(direction == Direction::Request ? member->request() : member->answer());
        if (member->status() != Status_Ok)
            return member->status();
    }
    output = bytes;
    return Status_Ok;
}

Status read(int count, const MemberAt& memberAt, Direction direction, const QByteArray& input,
            bool exactEnd)
{
    int offset = 0;
    for (int i = 0; i < count; ++i) {
        Vtl15Itg* member = memberAt(i);
        if (member == nullptr)
            return Status_ArgumentInvalid;
        int size = expectedSize(*member, direction);
        Status status = take(*member, direction, input.mid(offset, size));
        if (status == Status_SizeInvalid) {
            // The header check has stored the received frame size by now.
            size = expectedSize(*member, direction);
            status = take(*member, direction, input.mid(offset, size));
        }
        if (status != Status_Ok)
            return status;
        offset += size;
    }
    if (exactEnd && offset != input.size())
        return Status_SizeInvalid;
    return Status_Ok;
}

} // namespace R35FrameSequence
} // namespace Vtl15
