#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IestTableReader.h"

#include <memory>

namespace Vtl15 {

class Vtl15IeaArchiver;

// The table reader with which the history date information learns the first and last row of an
// archive: every presentation column of the schema of the variant (schema kind) at their own
// averagings, in the table of all averagings (20) over the range; the option is not used by this
// build's factory. Null with a warning when the variant has no schema or the table cannot be
// built. The analysis window gives it to Vtl15CmaHistoryDateInfo as its table-reader source.
std::unique_ptr<Vtl15IestTableReader> historyDateTableReader(const Vtl15IeaArchiver& archive,
                                                             int variant,
                                                             const Vtl15CmtDateTimeRange& range,
                                                             int option);

} // namespace Vtl15
