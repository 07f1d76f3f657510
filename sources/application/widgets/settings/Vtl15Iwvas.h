#pragma once

#include "OwnTasks.h"
#include "Vtl15Iwv.h"

#include <QtCore/QList>

#include <functional>

namespace Vtl15 {

class Vtl15Imo;

// Base of the pages of the analyzer-settings screen: sends a page's operations to the connected
// analyzer as tasks of the task admiral, keeps the identifiers of the page's own tasks and hands
// back only their completions, and passes the transfer commander's connection changes on. GUI
// thread only: completions and connection changes arrive through queued connections.
class Vtl15Iwvas : public Vtl15Iwv
{
    Q_OBJECT

public:
    // How ensureConnected runs the connection wizard modally; the other-dialogs factory installs
    // its long-lived wizard at start-up. Without one ensureConnected shows nothing.
    using ConnectionWizard = std::function<void()>;

    explicit Vtl15Iwvas(QWidget* parent = nullptr);
    ~Vtl15Iwvas() override = default;

    // A page's handling of one of its own finished tasks; nothing here.
    virtual void onTaskCompleted(const Vtl15CmgTask& task);
    // A page's reaction to an analyzer connected (true) or disconnected; nothing here.
    virtual void onConnectionChanged(bool connected);

    // The present unit of the transfer units is connected and authorised.
    static bool isConnected();
    // Connected, and the live status data report recording state 2; false without a connection.
    static bool isRecording();
    // Connected, or the connection wizard ran and left an analyzer connected.
    static bool ensureConnected();
    static void setConnectionWizard(const ConnectionWizard& wizard);

    // The identifiers of the page's queued tasks not completed yet, in queueing order.
    QList<quint32> pendingTaskIds() const { return m_ownTasks.ids(); }

public slots:
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);
    void slotConnectionChanged(bool bConnected);

protected:
    // Sends a copy of the operation to the present unit. The identifier is remembered before the
    // admiral is asked, so a refused task stays pending for good and never completes.
    void queueOperation(const Vtl15Imo& operation);

private:
    OwnTasks m_ownTasks{OwnTasks::Match::Id};
};

} // namespace Vtl15
