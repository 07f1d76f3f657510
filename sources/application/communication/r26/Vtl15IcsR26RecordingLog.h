#pragma once

#include "Vtl15Status.h"

class QDateTime;

namespace Vtl15 {

// The recordings an R26 analyzer's log file lists, as far as setting its clock needs them: the
// end of the latest recording period of any point. The session asks it before every clock set.
// Called on the transfer commander's thread.
class Vtl15IcsR26RecordingLog
{
public:
    virtual ~Vtl15IcsR26RecordingLog() = default;

    // Status_Ok with the latest end, or with an invalid end when the log lists no period; a log
    // that cannot be read or parsed gives its status (Status_NotFound for an empty log).
    virtual Status latestRecordingEnd(QDateTime& end) = 0;
};

} // namespace Vtl15
