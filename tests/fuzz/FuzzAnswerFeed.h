#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <cstdlib>

// What a peer sends back, as the chunks a medium delivers: each wait of the receive loop takes the
// next chunk (an empty one is a wait that found nothing, no chunk left is silence), each read
// takes at most what it asks for from the chunk in hand and leaves the rest for the next read. A
// read that asks for more than mostAsked bytes, or for none, aborts. The bytes received since the
// last request went out are the answer the loop gathered.
class FuzzAnswerFeed
{
public:
    FuzzAnswerFeed(QList<QByteArray> chunks, int mostAsked)
        : m_chunks(std::move(chunks))
        , m_mostAsked(mostAsked)
    {
        // The parts that fill up the count of fuzzParts are no chunks the input gives.
        while (!m_chunks.isEmpty() && m_chunks.last().isEmpty())
            m_chunks.removeLast();
    }

    bool wait()
    {
        if (m_current.isEmpty() && !m_chunks.isEmpty())
            m_current = m_chunks.takeFirst();
        return !m_current.isEmpty();
    }

    QByteArray read(qint64 most)
    {
        if (most <= 0 || most > m_mostAsked)
            std::abort();
        const QByteArray part = m_current.left(int(most));
        m_current.remove(0, part.size());
        m_received += part;
        ++m_reads;
        if (m_received.size() - part.size() > m_frameBytes && m_frameBytes > 0)
            ++m_readsPastFrame;
        return part;
    }

    // A request went out: what waited is dropped, the answer starts afresh.
    void sent()
    {
        m_current.clear();
        m_received.clear();
        m_readsPastFrame = 0;
        ++m_sends;
    }

    // The length of the expected frame, when it is fixed: reads made once more than that many
    // bytes came are counted.
    void setFrameBytes(int bytes) { m_frameBytes = bytes; }

    QByteArray received() const { return m_received; }
    int sends() const { return m_sends; }
    int readsPastFrame() const { return m_readsPastFrame; }

private:
    QList<QByteArray> m_chunks;
    QByteArray m_current;
    QByteArray m_received;
    int m_mostAsked = 0;
    int m_frameBytes = 0;
    int m_reads = 0;
    int m_readsPastFrame = 0;
    int m_sends = 0;
};
