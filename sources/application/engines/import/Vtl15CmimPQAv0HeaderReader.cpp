#include "Vtl15CmimPQAv0HeaderReader.h"

#include <QtCore/QDateTime>
#include <QtCore/QtDebug>

namespace Vtl15 {

namespace {

constexpr quint8 kQuarterMarkBit = 0x20;

// The stored signed time in the biased form of the later layouts.
quint32 biased(quint32 stored)
{
    return stored == 0xFFFFFFFFu ? stored : stored + 0x80000000u;
}

} // namespace

quint8 Vtl15CmimPQAv0HeaderReader::flags() const
{
    const quint8 stored = byteAt(18);
    const Vtl15CmtDateTimeRange range = timeRange(Vtl15CmtDateTime::fromDate(2000, 1, 1));
    const int a = range.begin().toQDateTime().time().minute();
    const int b = range.end().toQDateTime().time().minute();
    const bool spansMark = (a <= 14 && b >= 16) || (a <= 44 && b >= 46);
    return spansMark ? quint8(stored | kQuarterMarkBit) : quint8(stored & ~kQuarterMarkBit);
}

Vtl15CmtDateTimeRange Vtl15CmimPQAv0HeaderReader::timeRange(Vtl15CmtDateTime base) const
{
    return biasedRange(base, biased(dwordAt(10)), biased(dwordAt(14)));
}

bool Vtl15CmimPQAv0HeaderReader::checkHeader() const
{
    if (startsWithMagic())
        return true;
    qWarning() << "Invalid Header" << wordAt(0);
    return false;
}

} // namespace Vtl15
