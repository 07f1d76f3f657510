#pragma once

#include "Vtl15CmgValueType.h"
#include "Vtl15Status.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// One note of the event-file import: at which instant an event of a value type begins or ends,
// and whether an oscillogram is stored there. tickKey counts 100 us from the recording's first
// day.
struct EventWaveformNote
{
    quint64 tickKey = 0;
    Vtl15CmgValueType valueType;
    bool hasWaveform = false;
};

// What the event-file import hands its notes to: pass 1 gives every begin note and every end
// note, each kind in tick order; then a middle step; then, unless the receiver needs no second
// pass once the middle step is done, pass 2 gives the begin notes and then the end notes in tick
// order. While both kinds come in tick order the import gives pass 1 as it
// stores the events, the two kinds taking turns; once a note comes out of order it restarts the
// count and gives pass 1 again after all events are stored, the begin notes and then the end
// notes. Each call returns a status; the first failure ends the import. Called from one thread at
// a time: the notes given as the events are stored come from the import's note thread, the rest
// from the importer thread.
class Vtl15IeimEventWaveformLinks
{
public:
    virtual ~Vtl15IeimEventWaveformLinks() = default;

    virtual Status beginNote(int pass, const EventWaveformNote& note) = 0;
    virtual Status endNote(int pass, const EventWaveformNote& note) = 0;
    virtual Status middleStep() = 0;
    // Forgets the notes of pass 1 given so far.
    virtual Status restartCount() = 0;
    // False when end notes without an oscillogram mean nothing to this receiver: the import then
    // neither keeps nor gives them, and only the end notes with one count for the order.
    virtual bool takesEndsWithoutWaveform() const { return true; }
    // Asked after the middle step: false when pass 1 gave the receiver all it needs.
    virtual bool needsSecondPass() const { return true; }
};

} // namespace Vtl15
