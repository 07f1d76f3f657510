#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// A block time stamp of the first layout: signed 100 µs ticks from the base time; 0xFFFFFFFF is
// no time. toLaterForm gives the offset form of the later layouts.
struct Vtl15SmimR26TimeStamp
{
    static quint32 toLaterForm(quint32 raw) { return raw == 0xFFFFFFFFu ? raw : raw + 0x80000000u; }
};

} // namespace Vtl15
