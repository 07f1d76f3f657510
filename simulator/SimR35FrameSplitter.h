#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>

namespace Vtl {

// Cuts R35 requests out of a byte stream by their size field. Four bytes that cannot be a request
// header (a size below the empty frame of 6 bytes, identifier code 0, an error code other than Ok)
// do not start a frame: the first byte is dropped and counted as garbled, and the search goes on
// at the next byte. A frame whose size claims more bytes than ever come is dropped by
// gap() when the link falls silent.
class SimR35FrameSplitter
{
public:
    // The whole frames completed by bytes, in order.
    QList<QByteArray> feed(const QByteArray& bytes);
    // Drops a begun frame; true when there was one.
    bool gap();
    // Bytes dropped because no frame could start at them, since the last call.
    int takeGarbledBytes();
    bool isEmpty() const { return m_buffer.isEmpty(); }

private:
    QByteArray m_buffer;
    int m_garbled = 0;
};

} // namespace Vtl
