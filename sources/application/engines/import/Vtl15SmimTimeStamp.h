#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// A block time stamp of the later layouts: 100 µs ticks offset by 0x80000000 (the base time);
// 0xFFFFFFFF is no time.
struct Vtl15SmimTimeStamp
{
    static quint32 toLaterForm(quint32 raw) { return raw; }
};

} // namespace Vtl15
