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

// What the event-file import hands its notes to after all events are stored: the begin notes and
// then the end notes in tick order, a middle step, and both again (pass 1 and 2). Each call
// returns a status; the first failure ends the import. Importer thread.
class Vtl15IeimEventWaveformLinks
{
public:
    virtual ~Vtl15IeimEventWaveformLinks() = default;

    virtual Status beginNote(int pass, const EventWaveformNote& note) = 0;
    virtual Status endNote(int pass, const EventWaveformNote& note) = 0;
    virtual Status middleStep() = 0;
};

} // namespace Vtl15
