#include "Vtl15CmimPQAv4_5HeaderReader.h"

#include "Vtl15CmgMap.h"

#include <array>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<quint8, quint8>& ownAveragingCodes()
{
    static const Vtl15CmgMap<quint8, quint8> table = Vtl15CmgMap<quint8, quint8>()
        << qMakePair(quint8(18), quint8(13)) << qMakePair(quint8(19), quint8(5))
        << qMakePair(quint8(20), quint8(13)) << qMakePair(quint8(21), quint8(14))
        << qMakePair(quint8(24), quint8(13)) << qMakePair(quint8(25), quint8(4))
        << qMakePair(quint8(26), quint8(6)) << qMakePair(quint8(27), quint8(7))
        << qMakePair(quint8(28), quint8(9));
    return table;
}

// The common averaging code of every header code, the model's own codes resolved through their
// table: looked up once per code instead of once per block.
const std::array<quint8, 256>& averagingPeriods()
{
    static const std::array<quint8, 256> periods = [] {
        std::array<quint8, 256> table{};
        for (int code = 0; code < 256; ++code) {
            const auto own = ownAveragingCodes().constFind(quint8(code));
            table[size_t(code)] = own != ownAveragingCodes().constEnd()
                ? own.value()
                : Vtl15ImimPQAHeaderReader::commonAveraging(quint8(code));
        }
        return table;
    }();
    return periods;
}

} // namespace

Vtl15CmtDateTimeRange Vtl15CmimPQAv4_5HeaderReader::timeRange(Vtl15CmtDateTime base) const
{
    return biasedRange(base, dwordAt(16), dwordAt(20));
}

bool Vtl15CmimPQAv4_5HeaderReader::isShortAveraging() const
{
    const quint8 c = code();
    return isClockAveraging() || c == 19 || (c >= 25 && c <= 28);
}

quint8 Vtl15CmimPQAv4_5HeaderReader::averagingPeriod() const
{
    return averagingPeriods()[code()];
}

bool Vtl15CmimPQAv4_5HeaderReader::isClockAveraging() const
{
    const quint8 c = code();
    return c == 18 || c == 20 || c == 21 || c == 24;
}

bool Vtl15CmimPQAv4_5HeaderReader::checkHeader() const
{
    return startsWithMagic() && (version() == 4 || version() == 5);
}

// The calls of this final class are bound here: one call reads what the block loop takes.
Vtl15ImimPQAHeaderReader::BlockFields
Vtl15CmimPQAv4_5HeaderReader::blockFields(Vtl15CmtDateTime base) const
{
    BlockFields fields;
    fields.range = Vtl15CmimPQAv4_5HeaderReader::timeRange(base);
    fields.averaging = Vtl15CmimPQAv4_5HeaderReader::averagingPeriod();
    fields.flags = Vtl15ImimPQAHeaderReader::flags();
    fields.hasAveragingCode = true;
    const quint8 c = code();
    fields.clockAveraging = c == 18 || c == 21 || c == 24;
    return fields;
}

int Vtl15CmimPQAv4_5HeaderReader::listedLength(const QList<quint32>& lengths,
                                               int defaultLength) const
{
    if (!Vtl15CmimPQAv4_5HeaderReader::checkHeader())
        return -1;
    // A header too short for its length field is never listed.
    Q_UNUSED(defaultLength)
    const int length = Vtl15ImimPQAHeaderReader::headerLength(-1);
    return length >= 0 && lengths.contains(quint32(length)) ? length : -1;
}

} // namespace Vtl15
