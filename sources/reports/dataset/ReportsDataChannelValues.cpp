#include "ReportsDataChannelValues.h"

#include "Vtl15CmgMap.h"
#include "Vtl15MeasureChannel.h"

#include <QtCore/QtGlobal>

#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The measure-channel index table: slot 9 belongs to no code.
const Vtl15::Vtl15CmgMap<int, int>& channelIndexTable()
{
    using namespace Vtl15;
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(MeasureChannel_L1N), 0) << qMakePair(int(MeasureChannel_L2N), 1)
        << qMakePair(int(MeasureChannel_L3N), 2) << qMakePair(int(MeasureChannel_NPE), 3)
        << qMakePair(int(MeasureChannel_L1L2), 4) << qMakePair(int(MeasureChannel_L2L3), 5)
        << qMakePair(int(MeasureChannel_L3L1), 6) << qMakePair(int(MeasureChannel_L1), 7)
        << qMakePair(int(MeasureChannel_L2), 8) << qMakePair(int(MeasureChannel_L3), 10)
        << qMakePair(int(MeasureChannel_N), 11) << qMakePair(int(MeasureChannel_L1PE), 12)
        << qMakePair(int(MeasureChannel_L2PE), 13) << qMakePair(int(MeasureChannel_L3PE), 14)
        << qMakePair(int(MeasureChannel_Total), 15) << qMakePair(int(MeasureChannel_ACDC), 16)
        << qMakePair(int(MeasureChannel_DC), 17) << qMakePair(int(MeasureChannel_AC), 18)
        << qMakePair(int(MeasureChannel_Any), 19) << qMakePair(int(MeasureChannel_Unknown), 20);
    return table;
}

} // namespace

ReportsDataChannelValues::ReportsDataChannelValues()
    : m_values(static_cast<std::size_t>(channelIndexCount()), kNaN)
{
}

int ReportsDataChannelValues::channelIndex(unsigned char channel)
{
    return channelIndexTable().value(channel,
                                     channelIndexTable().value(Vtl15::MeasureChannel_Unknown));
}

int ReportsDataChannelValues::channelIndexCount()
{
    return channelIndexTable().size();
}

double ReportsDataChannelValues::value(unsigned char channel) const
{
    if (channel == Vtl15::MeasureChannel_Unknown) {
        qWarning("Unknown measure channel");
        return kNaN;
    }
    const auto index = static_cast<std::size_t>(channelIndex(channel));
    if (index >= m_values.size()) {
        qWarning("index out of range");
        return kNaN;
    }
    return m_values[index];
}

void ReportsDataChannelValues::setValue(double value, unsigned char channel)
{
    if (channel == Vtl15::MeasureChannel_Unknown) {
        qWarning("Unknown measure channel");
        return;
    }
    const auto index = static_cast<std::size_t>(channelIndex(channel));
    if (index < m_values.size())
        m_values[index] = value;
}

} // namespace Reports
