#pragma once

#include <atomic>

namespace Vtl15 {

class Vtl15Cps;

// Waits at most timeoutMs for the analyzer's settings document. The user waits, but the calls
// that a session hands to the settings presenter are carried out meanwhile: the R26 sessions
// fill the documents on the presenter's thread, this one, and would otherwise wait for it while
// it waits for them. It also ends, false, as soon as failed is set (by the read's completion on
// the commander's thread): a read the analyzer or the link refused never loads the settings.
// True once the document is loaded.
bool waitForRemoteSettings(const Vtl15Cps& remote, unsigned long timeoutMs,
                           const std::atomic<bool>& failed);

} // namespace Vtl15
