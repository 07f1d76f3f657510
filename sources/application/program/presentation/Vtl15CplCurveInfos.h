#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CplCurvesUser.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>

#include <array>

namespace Vtl15 {

class Vtl15CpcWaveformConfiguration;

// The waveform information of the curves of a live curve view (waveforms or time plot): one per
// channel of the view (voltage L1-N, L1-L2, current L1, ...), kept in step with the users'
// settings of the wires. A helper of the view models; it owns the information objects through
// shared pointers and holds no connections of its own.
class Vtl15CplCurveInfos
{
public:
    // The four users of a view, in wire order L1, L2, L3, N.
    using Users = std::array<Vtl15CplCurvesUser*, 4>;

    // The channels of a curve view, in the order the live plots use: 0, 4, 7, 1, 5, 8, 2, 6, 9,
    // 3, 10.
    static const QList<quint8>& channels();
    // The series key of a channel: measure type 0 (voltage) below channel 7, else 1 (current);
    // the channel; the instantaneous value (131); no order; no averaging; unit 0.
    static Vtl15CmgValueTypeWithUnit channelValueType(quint8 channel);
    // The wire whose user settings hold a channel's colour and visibility.
    static Wire wireOfChannel(quint8 channel);
    // 0 voltage, 1 current.
    static int kindOfChannel(quint8 channel);

    Vtl15CplCurveInfos();

    const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos() const { return m_infos; }

    // Sets every information's colour and visibility from the users.
    void updateFromUsers(const Users& users) const;
    // Writes one information's colour and visibility into its wire's user; false when the object
    // is not one of these informations.
    bool updateUser(const Users& users, const QObject* info) const;
    // Registers every information under the variant name.
    void registerIn(Vtl15CpcWaveformConfiguration& configuration, const QString& variant) const;

private:
    QList<QSharedPointer<Vtl15CpcWaveformInfo>> m_infos;
};

} // namespace Vtl15
