#pragma once

#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <atomic>
#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15CegProgressManager;

// Progress of one long operation as the progress manager sees it: kind, priority, value and
// maximum, and the announcements of its registration, changes and end.
//
// Created without a parent; the object belongs to the thread that constructs it and is advanced
// and destroyed there. Its three announcement signals reach the manager at once when that thread
// is the manager's (GUI) thread. From any other thread they are handed over to the GUI thread and
// the announcing thread waits until the manager has taken them, at most kHandOverTimeoutMs: a GUI
// thread that is itself waiting for the worker therefore costs the worker one time-out, never a
// deadlock. Once a hand-over has timed out the object stops waiting until the GUI thread has
// caught up; nothing is lost, the hand-overs are applied in order. The manager never touches an
// object from a foreign thread: it is given a copy of the announced state.
class Vtl15IegProgress : public QObject
{
    Q_OBJECT

public:
    // Kinds of long operations; the values are fixed, each has one display text and colour.
    enum ProgressType : int {
        ProgressType_Loading = 1,
        ProgressType_Saving = 2,
        ProgressType_Generating = 3,
        ProgressType_Processing = 4,
        ProgressType_Formatting = 5,
        ProgressType_Sending = 6,
        ProgressType_Printing = 7,
        ProgressType_Importing = 8,
        ProgressType_ListingRecordings = 9,
        ProgressType_TddCalculation = 10
    };
    Q_ENUM(ProgressType)

    // Longest wait of a worker thread for the GUI thread to take one announcement.
    static constexpr int kHandOverTimeoutMs = 2000;

    // Connects the announcements to the manager; announces nothing itself (subclasses register
    // at the end of their constructor).
    Vtl15IegProgress(ProgressType type, uint priority);
    ~Vtl15IegProgress() override;

    // Display text (translated) and text colour of the operation's kind; an unknown kind gives an
    // empty text in black and the warning "invalid type".
    virtual QPair<QString, QColor> description() const;

    uint maximum() const { return m_maximum.load(); }
    // 0 makes every display show a busy bar.
    uint displayMaximum() const { return m_displayMaximum.load(); }
    uint value() const { return m_value.load(); }
    ProgressType type() const { return m_type; }
    uint priority() const { return m_priority; }

signals:
    void signalRegister(Vtl15IegProgress* pSender);
    void signalUnregister(Vtl15IegProgress* pSender);
    void signalUpdate(Vtl15IegProgress* pSender);
    // Re-emitted by the manager when the user presses Cancel on a display.
    void signalActionCanceled();

protected:
    std::atomic<quint32> m_maximum{0};
    std::atomic<quint32> m_displayMaximum{0};
    std::atomic<quint32> m_value{0};

private:
    struct HandOver;

    void announceRegister();
    void announceUnregister();
    void announceUpdate();
    bool onManagerThread() const;
    // Runs the call on the manager's thread and waits for it (bounded), see the class comment.
    void handOver(std::function<void(Vtl15CegProgressManager*)> call);

    const ProgressType m_type;
    const quint32 m_priority;
    Vtl15CegProgressManager* const m_manager;
    // Whether the manager has (or will have) this object in its active list.
    bool m_registered = false;
    // The last hand-over to the GUI thread; touched only by this object's thread.
    std::shared_ptr<HandOver> m_lastHandOver;
};

} // namespace Vtl15
