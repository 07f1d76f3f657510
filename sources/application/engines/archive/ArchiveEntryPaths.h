#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// True when an entry name is a relative path that stays below the folder it is resolved in, on
// every platform: not empty, no leading "/" or "\", no drive letter or stream (no ":"), no
// control character, and no part (between "/" or "\") that is empty or ends in "." or " " (so no
// "." or "..", nor the forms Windows trims to them).
bool isContainedEntryPath(const QString& name);

} // namespace Vtl15
