#include "Vtl15IcsR26SessionLinks.h"

#include <QtCore/QAtomicPointer>

namespace Vtl15 {

namespace {

// Written once at start-up on the GUI thread, read by spoolers built on any thread.
QAtomicPointer<Vtl15IcsR26SessionLinks> s_installed;

} // namespace

void Vtl15IcsR26SessionLinks::install(Vtl15IcsR26SessionLinks* links)
{
    s_installed.storeRelease(links);
}

Vtl15IcsR26SessionLinks* Vtl15IcsR26SessionLinks::installed()
{
    return s_installed.loadAcquire();
}

} // namespace Vtl15
