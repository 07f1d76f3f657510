#pragma once

#include "OqtFinder.h"
#include "OwnTasks.h"
#include "Vtl15IctWiFiConnector.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtNetwork/QHostAddress>

#include <atomic>
#include <functional>

class QEventLoop;

namespace Vtl15 {

// One Wi-Fi discovery pass before a scan: asks every local IPv4 network (its broadcast address)
// who is there, one window of kWindowMs each, and records for every registered analyzer that
// answered the address the TCP links reach it at ("wifi.ext.enabled", "wifi.ext.ip",
// "wifi.ext.port" 4002) and whether that is its own access point ("wifi.accesspoint.mode").
// Analyzers that did not answer keep what they had: nothing the user stored is erased.
//
// Created on the Wi-Fi connector thread, which runs the pass; cancel may come from another
// thread. The registered analyzers come and go back through the installed Vtl15IcgNetworkUnits.
//
// It can also carry one connect task of a connection flow: slotRequestConnect hands it to the
// task admiral, and when it comes back completed the connector lets go of the admiral, clears
// the admiral's download flag (its flag value) and asks its
// live-mode target (the main window) to switch to the live-mode screen. The target is reached
// by slot name, so this library needs nothing of the windows above it.
class Vtl15CctWiFiConnector : public QObject, public Vtl15IctWiFiConnector
{
    Q_OBJECT

public:
    using BroadcastAddresses = std::function<QList<QHostAddress>()>;

    static constexpr int kWindowMs = 300;
    static constexpr quint16 kAnalyzerPort = 4002;
    // The slot of the live-mode target invoked when the own task has completed.
    static constexpr const char* kLiveModeSlot = "slotActionLiveMode";

    // bindPort and destinationPort: those of the finder (kDiscoveryPort in production).
    explicit Vtl15CctWiFiConnector(
        quint16 bindPort = Vtl::Network::OqtFinder::kDiscoveryPort,
        quint16 destinationPort = Vtl::Network::OqtFinder::kDiscoveryPort,
        QObject* parent = nullptr);
    ~Vtl15CctWiFiConnector() override;

    // discover().
    void connectAnalyzers() override;
    void cancel() override;
    // One pass; returns when it is over. Nothing when the Wi-Fi medium is off or after cancel.
    void discover();

    // The addresses a pass asks (interfaceBroadcasts unless a test sets others).
    void setBroadcastAddresses(BroadcastAddresses addresses);
    // How long each address's answers are awaited (kWindowMs unless a test on a busy machine
    // gives its responder longer).
    void setWindowMs(int windowMs) { m_windowMs = windowMs; }
    // The broadcast addresses of the up and running, not loopback interfaces, in system order.
    static QList<QHostAddress> interfaceBroadcasts();

    // The task slotRequestConnect hands to the admiral (none at construction). Any thread.
    void setTask(const Vtl15CmgTask& task);
    Vtl15CmgTask task() const;
    // The object whose slotActionLiveMode() is invoked, queued on its own thread, when the own
    // task has completed (not owned; watched). Any thread.
    void setLiveModeTarget(QObject* target);
    // Turns the events of the calling thread (the connector's) until the own task has completed,
    // cancel was called or timeoutMs passed; true when no task is pending any more.
    bool waitForTask(int timeoutMs);

public slots:
    // Listens to the admiral's completions and queues the own task with it; without a task, or
    // when the admiral refuses it, it warns and stops listening.
    void slotRequestConnect();
    // Only the own task (the task's test of sameness) carrying an operation counts: stops
    // listening to the admiral, clears the task, writes the flag value into the admiral's
    // download flag, schedules the live-mode switch and ends
    // waitForTask. Other tasks are ignored.
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);

private:
    void apply(const QMap<QString, QHostAddress>& found);
    void stopListening();
    static void quitLater(QEventLoop* loop);
    static void scheduleLiveMode(QObject* target);

    std::atomic<bool> m_cancel{false};
    QMutex m_loopLock;
    QPointer<QEventLoop> m_loop;
    // The loop of waitForTask, under m_loopLock.
    QPointer<QEventLoop> m_taskLoop;
    Vtl::Network::OqtFinder* m_finder = nullptr;
    BroadcastAddresses m_addresses;
    int m_windowMs = kWindowMs;
    // The task and the live-mode target, read and written from several threads.
    mutable QMutex m_taskLock;
    OwnTasks m_task;
    QPointer<QObject> m_liveModeTarget;
    // Written into the admiral's download flag when the own task completes: nothing sets it, so
    // that write clears the flag.
    int m_flagValue = 0;
};

} // namespace Vtl15
