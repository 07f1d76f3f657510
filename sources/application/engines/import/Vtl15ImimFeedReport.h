#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <atomic>

namespace Vtl15 {

// What the raw-data feeders of an import tell the import: bytes fed and errors met; and the
// end-of-feed flag with which a stop request ends the feeding. The flag is set on the thread that
// handles the stop and read on the importer thread, so it is atomic; it only goes from false to
// true.
class Vtl15ImimFeedReport
{
public:
    Vtl15ImimFeedReport() = default;
    virtual ~Vtl15ImimFeedReport() = default;

    Vtl15ImimFeedReport(const Vtl15ImimFeedReport&) = delete;
    Vtl15ImimFeedReport& operator=(const Vtl15ImimFeedReport&) = delete;

    // The flag's address, the same for the whole life of the report.
    const std::atomic_bool* flagAddress() const { return &m_endOfFeedForced; }
    bool isEndOfFeedForced() const { return m_endOfFeedForced.load(); }
    void forceEndOfFeed() { m_endOfFeedForced.store(true); }

    // Bytes fed since the last call.
    virtual void reportProgress(quint32 bytes) = 0;
    virtual void reportError(const QString& text, quint64 size) = 0;

private:
    std::atomic_bool m_endOfFeedForced{false};
};

} // namespace Vtl15
