/*
 * Buffers a link's bytes between calls and cuts whole frames off the front, resynchronising one
 * byte at a time after noise.
 */
#include "SimR35FrameSplitter.h"

#include "Vtl15ItgR35.h"

namespace Vtl {

namespace {
constexpr int kHeaderBytes = Vtl15::Vtl15ItgR35::kHeaderBytes;
// Every request carries error code Ok.
constexpr quint8 kRequestErrorCode = 6;
} // namespace

QList<QByteArray> SimR35FrameSplitter::feed(const QByteArray& bytes)
{
    m_buffer.append(bytes);
    QList<QByteArray> frames;
    while (m_buffer.size() >= kHeaderBytes) {
        // The size is little-endian and counts the whole frame. With FF 06 00 04 06, the
        // identifier bits of 00 are zero, so FF is dropped; 06 00 04 06 then announces 6 bytes.
        const int size = quint8(m_buffer.at(0)) | (quint8(m_buffer.at(1)) << 8);
        const bool header = size >= Vtl15::Vtl15ItgR35::kEmptyFrameBytes
            && (quint8(m_buffer.at(2)) >> 2) != 0 && quint8(m_buffer.at(3)) == kRequestErrorCode;
        if (!header) {
            m_buffer.remove(0, 1);
            ++m_garbled;
            continue;
        }
        // The begun frame stays buffered for the next feed.
        if (m_buffer.size() < size)
            break;
        frames.append(m_buffer.left(size));
        m_buffer.remove(0, size);
    }
    return frames;
}

bool SimR35FrameSplitter::gap()
{
    const bool begun = !m_buffer.isEmpty();
    m_garbled += m_buffer.size();
    m_buffer.clear();
    return begun;
}

int SimR35FrameSplitter::takeGarbledBytes()
{
    const int garbled = m_garbled;
    m_garbled = 0;
    return garbled;
}

} // namespace Vtl
