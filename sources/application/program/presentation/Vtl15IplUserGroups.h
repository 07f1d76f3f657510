#pragma once

#include "Vtl15IplGroupInfos.h"

#include <QtCore/Qt>

namespace Vtl15 {

// A live view model with one user and one data record, whose changes are relayed as the model's
// own signals, and a waveform information per user group. User has allIndexes, color(int),
// isVisible(int), setColor(QColor, int), setVisible(bool, int); both User and Data are parameter
// groups with a value-copying assignment.
template <typename User, typename Data>
class Vtl15IplUserGroups : public Vtl15IplGroupInfos
{
public:
    using ValueTypeOf = Vtl15CmgValueTypeWithUnit (*)(int index);

    // valueTypeOf gives the value type that keys a group's information.
    Vtl15IplUserGroups(LiveModeVariant variant, ValueTypeOf valueTypeOf, QObject* parent = nullptr)
        : Vtl15IplGroupInfos(variant, parent)
    {
        connect(&m_user, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
        connect(&m_user, &Vtl15Ipg::signalConfigChanged, this, &Vtl15Ipg::slotConfigChanged);
        connect(&m_data, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
        connect(&m_data, &Vtl15Ipg::signalConfigChanged, this, &Vtl15Ipg::slotConfigChanged);
        for (typename User::Index index : User::allIndexes) {
            appendInfo(QSharedPointer<Vtl15CpcWaveformInfo>::create(
                valueTypeOf(index), m_user.isVisible(index), m_user.color(index),
                int(Qt::SolidLine), kLineWidth, QString()));
        }
    }

    User& user() { return m_user; }
    const User& user() const { return m_user; }
    Data& data() { return m_data; }
    const Data& data() const { return m_data; }

    void clearData() override { m_data.clear(); }

protected:
    // Copies the wire mask, the user and the data without a signal.
    void assignFrom(const Vtl15IplUserGroups& other)
    {
        Vtl15Ipl::operator=(other);
        m_user = other.m_user;
        m_data = other.m_data;
        slotConfigurationUserChanged();
    }

    // Copies the user; it then emits signalConfigChanged().
    void assignUserFrom(const Vtl15IplUserGroups& other)
    {
        m_user = other.m_user;
        emit m_user.signalConfigChanged();
        slotConfigurationUserChanged();
    }

    QObject* configurationUser() override { return &m_user; }
    QColor userColor(int index) const override { return m_user.color(index); }
    bool userVisible(int index) const override { return m_user.isVisible(index); }
    void setUserColor(const QColor& color, int index) override { m_user.setColor(color, index); }
    void setUserVisible(bool visible, int index) override { m_user.setVisible(visible, index); }

private:
    static constexpr int kLineWidth = 1;

    User m_user;
    Data m_data;
};

} // namespace Vtl15
