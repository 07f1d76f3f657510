#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>

namespace VtlTest {

// A peer's answer bytes as the chunks a port delivers, for a transport whose port steps a test
// replaces: each wait takes the next chunk (none left is silence), each read takes at most what
// it asks for from the chunk in hand and leaves the rest; a request that goes out drops what
// waited, as a transport's write does.
class ChunkedPeer
{
public:
    explicit ChunkedPeer(QList<QByteArray> chunks)
        : m_chunks(std::move(chunks))
    {
    }

    bool wait()
    {
        if (m_current.isEmpty() && !m_chunks.isEmpty())
            m_current = m_chunks.takeFirst();
        return !m_current.isEmpty();
    }
    QByteArray read(int most)
    {
        ++m_reads;
        const QByteArray part = m_current.left(most);
        m_current.remove(0, part.size());
        return part;
    }
    void sent()
    {
        ++m_sends;
        m_current.clear();
    }

    int reads() const { return m_reads; }
    int sends() const { return m_sends; }

private:
    QList<QByteArray> m_chunks;
    QByteArray m_current;
    int m_reads = 0;
    int m_sends = 0;
};

} // namespace VtlTest
