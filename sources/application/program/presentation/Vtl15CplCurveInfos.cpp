/*
 * Links the curve descriptions of a live plot with the per-wire user settings. Each channel code
 * is mapped to a wire and a kind, voltage or current; the wire picks the user object and both
 * together pick the colour. updateFromUsers() carries settings to the curves and updateUser()
 * carries one edited curve back. Both rely on the description list and channels() having the same
 * order.
 */
#include "Vtl15CplCurveInfos.h"

#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "Vtl15WireIndex.h"

namespace Vtl15 {

namespace {

constexpr int kLineWidth = 1;
constexpr qint32 kChannelUnit = 0;

// Wire of each channel code of a curve view.
const Vtl15CmgMap<quint8, Wire>& channelWires()
{
    // A phase-to-phase channel takes the wire of its first phase, so L1-N and L1-L2 share one
    // user, one voltage colour and one visibility flag.
    static const Vtl15CmgMap<quint8, Wire> kWires = Vtl15CmgMap<quint8, Wire>()
        << qMakePair(quint8(MeasureChannel_L1N), Wire_L1)
        << qMakePair(quint8(MeasureChannel_L2N), Wire_L2)
        << qMakePair(quint8(MeasureChannel_L3N), Wire_L3)
        << qMakePair(quint8(MeasureChannel_NPE), Wire_N)
        << qMakePair(quint8(MeasureChannel_L1L2), Wire_L1)
        << qMakePair(quint8(MeasureChannel_L2L3), Wire_L2)
        << qMakePair(quint8(MeasureChannel_L3L1), Wire_L3)
        << qMakePair(quint8(MeasureChannel_L1), Wire_L1)
        << qMakePair(quint8(MeasureChannel_L2), Wire_L2)
        << qMakePair(quint8(MeasureChannel_L3), Wire_L3)
        << qMakePair(quint8(MeasureChannel_N), Wire_N);
    return kWires;
}

} // namespace

const QList<quint8>& Vtl15CplCurveInfos::channels()
{
    // The position in this list is also the position in m_infos, which the constructor fills from
    // it; the update methods find a curve's channel by that index.
    static const QList<quint8> kChannels = QList<quint8>()
        << 0 << 4 << 7 << 1 << 5 << 8 << 2 << 6 << 9 << 3 << 10;
    return kChannels;
}

Vtl15CmgValueTypeWithUnit Vtl15CplCurveInfos::channelValueType(quint8 channel)
{
    const quint8 measureType = kindOfChannel(channel) == 0 ? quint8(MTVoltage) : quint8(MTCurrent);
    const Vtl15CmgValueType valueType(measureType, channel, Vtl15CmgValueType::kValueInstantaneous);
    return Vtl15CmgValueTypeWithUnit(valueType, undefinedAveraging, kChannelUnit);
}

Wire Vtl15CplCurveInfos::wireOfChannel(quint8 channel)
{
    // A code the table does not hold falls back to L1.
    return channelWires().value(channel, Wire_L1);
}

int Vtl15CplCurveInfos::kindOfChannel(quint8 channel)
{
    // Relies on the voltage codes all lying below MeasureChannel_L1, where the currents begin.
    return channel < MeasureChannel_L1 ? Vtl15CplCurvesUser::Index_Voltage
                                       : Vtl15CplCurvesUser::Index_Current;
}

Vtl15CplCurveInfos::Vtl15CplCurveInfos()
{
    for (quint8 channel : channels()) {
        // The colour is invalid and the curve visible until updateFromUsers() brings in the user's
        // choice.
        m_infos << QSharedPointer<Vtl15CpcWaveformInfo>::create(
            channelValueType(channel), true, QColor(), int(Qt::SolidLine), kLineWidth, QString());
    }
}

void Vtl15CplCurveInfos::updateFromUsers(const Users& users) const
{
    for (int i = 0; i < m_infos.size(); ++i) {
        const quint8 channel = channels().at(i);
        const Wire wire = wireOfChannel(channel);
        const int kind = kindOfChannel(channel);
        const Vtl15CplCurvesUser* user = users[static_cast<size_t>(wireIndex(wire))];
        // For the current of L2 the kind is 1, so the colour comes from channel 5 of the L2 user,
        // while the visibility below is read by the kind alone, at index 1.
        m_infos.at(i)->setColor(user->color(liveChannelIndex(kind, wire)));
        m_infos.at(i)->setVisible(user->isVisible(kind));
    }
}

bool Vtl15CplCurveInfos::updateUser(const Users& users, const QObject* info) const
{
    for (int i = 0; i < m_infos.size(); ++i) {
        // The curve is recognised by object identity, not by equal contents.
        if (m_infos.at(i).data() != info)
            continue;
        const quint8 channel = channels().at(i);
        const Wire wire = wireOfChannel(channel);
        const int kind = kindOfChannel(channel);
        Vtl15CplCurvesUser* user = users[static_cast<size_t>(wireIndex(wire))];
        // Each setter signals only on a change, so an edit of both values gives two signals, the
        // first before the visibility is stored. Another curve sharing the entry takes the new
        // values at the next updateFromUsers().
        user->setColor(m_infos.at(i)->color(), liveChannelIndex(kind, wire));
        user->setVisible(m_infos.at(i)->isVisible(), kind);
        return true;
    }
    return false;
}

void Vtl15CplCurveInfos::registerIn(Vtl15CpcWaveformConfiguration& configuration,
                                    const QString& variant) const
{
    for (const QSharedPointer<Vtl15CpcWaveformInfo>& info : m_infos)
        configuration.registerWaveformInfo(variant, info);
}

} // namespace Vtl15
