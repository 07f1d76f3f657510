#pragma once

#include "Vtl15IesDeviceNotifier.h"

#include <QtCore/QEventLoop>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Lets a worker wait, with a time-out, until the device notifier reports an expected kind of
// device change (say the removal of a serial port), and tells which device it was.
//
// Create, use and destroy it in the thread that calls wait(): wait() runs a nested event loop
// there, which delivers the notifier's signal (queued when the notifier lives elsewhere), the
// time-out and the cancel request. Order of use: attach(), connect a cancel signal to slotCancel(),
// expect(), start what causes the change, wait().
class Vtl15CesNotificationListener : public QObject
{
    Q_OBJECT

public:
    // What the R26 document controller allows for its serial port to vanish.
    static constexpr int kMassStorageSwitchTimeoutMs = 5000;

    explicit Vtl15CesNotificationListener(QObject* pParent = nullptr);
    ~Vtl15CesNotificationListener() override;

    void attach(Vtl15IesDeviceNotifier* pNotifier);
    void detach(Vtl15IesDeviceNotifier* pNotifier);

    // Sets the expected actions and device types (bit sets of the notifier's values) and forgets
    // an earlier match and an earlier cancel request. False, with nothing changed, while a wait() is running.
    bool expect(quint32 uiActionMask, quint32 uiTypeMask);

    // True when an expected change was reported (before or during the wait); then pMatchedName,
    // when given, receives the device's name. False after the time-out or a cancel request. A
    // negative time-out counts as 0, so the wait always ends.
    bool wait(int iTimeoutMs, QString* pMatchedName = nullptr);

public slots:
    void slotDeviceChanged(Vtl15::Vtl15IesDeviceNotifier::Action eAction,
                           Vtl15::Vtl15IesDeviceNotifier::Type eType, const QString& rName);
    void slotCancel();

private:
    QEventLoop m_loop;
    quint32 m_actionMask = 0;
    quint32 m_typeMask = 0;
    // Null while no notification was accepted.
    QString m_matchedName;
    // A cancel request since the last expect(): a request that came before the wait began ends
    // it at once (the loop forgets a quit asked before it runs).
    bool m_cancelled = false;
};

} // namespace Vtl15
