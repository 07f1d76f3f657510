#pragma once

#include "Vtl15IestDotLinesReader.h"

#include <QtCore/QByteArray>

#include <memory>

namespace Vtl15 {

class Vtl15IeaArchiver;

// Builds the dot lines of the events band: one line per recorded event measure of the listed
// kinds, read from the measure's event grain index, or all of them on one line. The line of a
// voltage event kind on a channel (a dip, swell or interruption) also marks the events of that
// kind and channel that the analyzer recorded as per-phase or polyphase events, whose grain
// indexes are stored under their own codes (on the one line of all measures they are there
// already).
class Vtl15CestEventsDotLinesFactory
{
public:
    // The archive is not owned and outlives the lines. allKinds 1: a line per event measure;
    // any other value: one line of every measure's events.
    void setArchive(const Vtl15IeaArchiver* archive, int allKinds);

    // Lines in the order of the kinds (measure-type codes), then of the recording's event
    // measures; kinds without a measure give no line. Owned by the caller; no lines without an
    // archive.
    std::unique_ptr<Vtl15IestDotLinesReader> create(const QByteArray& kinds) const;

private:
    const Vtl15IeaArchiver* m_archive = nullptr;
    int m_allKinds = 0;
};

} // namespace Vtl15
