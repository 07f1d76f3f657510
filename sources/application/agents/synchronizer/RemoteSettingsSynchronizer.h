#pragma once

#include "OwnTasks.h"
#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QList>
#include <QtCore/QObject>

namespace Vtl15 {
class Vtl15IagTaskRecipient;
}

namespace Vtl {

class RemoteSettingsServices;

// Carries out the settings exchanges of the recording-settings screen and the configuration
// wizard with the connected analyzer: receive its recording settings, read its own settings as the
// reference copy, send all settings, send one point's settings. Each exchange is a short chain of
// tasks queued at the admiral and followed through its completions. Lives in the GUI thread.
class RemoteSettingsSynchronizer : public QObject
{
    Q_OBJECT

public:
    // Which exchange ended.
    enum Operation {
        Operation_SettingsSent = 0,
        Operation_SettingsReceived = 1,
        Operation_RemoteSettingsReceived = 2,
        Operation_Failed = 3,
    };
    Q_ENUM(Operation)

    // services and admiral are not owned and outlive the synchronizer. When admiral is a QObject
    // with signalTaskCompleted(Vtl15::Vtl15CmgTask), its completions are followed; connectionSource,
    // when given, is followed by its signalConnectionChanged(bool).
    RemoteSettingsSynchronizer(RemoteSettingsServices* services,
                               Vtl15::Vtl15IagTaskRecipient* admiral,
                               QObject* connectionSource = nullptr, QObject* parent = nullptr);
    ~RemoteSettingsSynchronizer() override = default;

    // The program's synchronizer: follows the program's task admiral and the connection changes
    // of its transfer commander. Owned by parent.
    static RemoteSettingsSynchronizer* createForProgram(RemoteSettingsServices* services,
                                                        QObject* parent);

    bool isBusy() const { return m_busy; }
    // Whether a full send waits for its date-time read.
    bool isSendRequested() const { return m_sendRequested; }

    // Each starts an exchange; true when its first task was queued.
    bool receive();
    bool readRemoteSettings();
    bool send();
    bool sendSelected(const Vtl15::Vtl15CmgMeasurementPointNumber& point);

    // The check of the edited settings against the connected analyzer before a send, over the
    // points of the list; shows the message of the first failing step.
    bool checkBeforeSend(const QList<Vtl15::Vtl15CmgMeasurementPointNumber>& points);

signals:
    void operationCompleted(Vtl::RemoteSettingsSynchronizer::Operation operation, bool success);

public slots:
    void slotConnectionChanged(bool isConnected);
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);

private:
    bool connectionTest();
    void clearPending();
    // Replaces the pending tasks by tasks of the operations and queues them in order.
    void queue(const QList<const Vtl15::Vtl15Imo*>& operations);
    // A failed task: the exchange ends.
    void fail(const Vtl15::Vtl15CmgTask& task, Vtl15::Status status);

    RemoteSettingsServices* m_services = nullptr;
    Vtl15::Vtl15IagTaskRecipient* m_admiral = nullptr;
    Vtl15::OwnTasks m_pendingTasks{Vtl15::OwnTasks::Match::SameTask,
                                   Vtl15::OwnTasks::Order::InOrder};
    Vtl15::Vtl15CmgMeasurementPointNumber m_selectedPoint;
    bool m_sendRequested = false;
    bool m_busy = false;
};

} // namespace Vtl
