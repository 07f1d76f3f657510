#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Where a chunked file transfer stands: the total size, the position reached and what remains.
// A plain value.
class Vtl15CmpSeekInfo
{
public:
    explicit Vtl15CmpSeekInfo(qint64 totalSize);
    virtual ~Vtl15CmpSeekInfo() = default;

    // Moves the position by distance and gives the new position; a move before the start or
    // beyond the total is refused ("Invalid movement value.") and gives the position unchanged.
    qint64 move(qint64 distance);

    qint64 totalSize() const { return m_totalSize; }
    qint64 position() const { return m_position; }
    qint64 remaining() const { return m_remaining; }

private:
    qint64 m_totalSize = 0;
    qint64 m_position = 0;
    qint64 m_remaining = 0;
};

} // namespace Vtl15
