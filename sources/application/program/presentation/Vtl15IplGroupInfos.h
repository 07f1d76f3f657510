#pragma once

#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15Ipl.h"
#include "Vtl15LiveModeVariant.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>

namespace Vtl15 {

// Base of the live view models with one user whose indexed groups each have a waveform
// information: it keeps the information in step with the user in both directions once set up.
// Lives in the GUI thread.
class Vtl15IplGroupInfos : public Vtl15Ipl
{
    Q_OBJECT

public:
    explicit Vtl15IplGroupInfos(LiveModeVariant variant, QObject* parent = nullptr);
    ~Vtl15IplGroupInfos() override = default;

    // Registers the groups' information under the model's variant and binds it to the user.
    void setupConnections() override;

public slots:
    // A group's information was changed by a view: a colour or visibility that now differs from
    // the user's goes to the user; nothing else is written, so an edit of another field (a
    // rename) changes no user setting and emits no signal.
    void slotWaveformInfoChanged();
    // The user changed: the information follows.
    void slotConfigurationUserChanged();

protected:
    // The information of the groups, in group order (index i belongs to the user's group i).
    const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos() const { return m_infos; }
    void appendInfo(const QSharedPointer<Vtl15CpcWaveformInfo>& info) { m_infos << info; }

    // The user whose signalConfigChanged() the information follows.
    virtual QObject* configurationUser() = 0;
    virtual QColor userColor(int index) const = 0;
    virtual bool userVisible(int index) const = 0;
    virtual void setUserColor(const QColor& color, int index) = 0;
    virtual void setUserVisible(bool visible, int index) = 0;

private:
    // Sets the information of one group to the user's colour and shown visibility.
    void followUser(int index);

    LiveModeVariant m_variant;
    QList<QSharedPointer<Vtl15CpcWaveformInfo>> m_infos;
    // Set while the information follows the user, so that its own signals are not taken for
    // edits of a view.
    bool m_followingUser = false;
};

} // namespace Vtl15
