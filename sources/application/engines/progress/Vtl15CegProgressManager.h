#pragma once

#include "Vtl15IagSingleton.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Vtl15 {

class Vtl15IegProgress;
class Vtl15IegProgressDisplay;

// Process-wide choice of the progress shown to the user: keeps the running operations, shows the
// most important one on every display, holds the wait cursor and disables the locked widgets while
// anything runs, and passes the user's Cancel to every running operation.
//
// Lives on the GUI thread (moved there when first asked for from a worker thread); its slots and
// list operations run there and are serialised by one mutex. It identifies progress objects by
// address only and reads an object only in a slot called on its own thread with that object as
// argument, so an operation that ended on a worker thread can never be read after its end.
class Vtl15CegProgressManager final : public QObject,
                                      public Vtl15IagSingleton<Vtl15CegProgressManager>
{
    Q_OBJECT
    friend class Vtl15IagSingleton<Vtl15CegProgressManager>;
    friend class Vtl15IegProgress;

public:
    // What a progress object announces: the state the displays show when it is the chosen one.
    struct Announcement
    {
        QPair<QString, QColor> description;
        quint32 value = 0;
        quint32 displayMaximum = 0;
    };

    // Emits signalShowButton(true); called by an owner that can stop its operation.
    void showCancelButton();

    // Displays and locked widgets are not owned. Add appends, remove deletes the first occurrence
    // and ignores an absent pointer. A widget added while operations run is disabled at once.
    void addDisplay(Vtl15IegProgressDisplay* pDisplay);
    void removeDisplay(Vtl15IegProgressDisplay* pDisplay);
    void addLockedWidget(QWidget* pWidget);
    void removeLockedWidget(QWidget* pWidget);

    // Number of registered operations.
    int activeCount() const;

signals:
    void signalShowButton(bool show);
    void signalActionCanceled();
    void signalSetButtonsEnabled(bool enabled);

public slots:
    // To be called on the manager's thread with a living progress object (the progress objects
    // of that thread reach them directly through their announcements).
    void slotRegister(Vtl15IegProgress* sender);
    void slotUnregister(Vtl15IegProgress* sender);
    void slotUpdate(Vtl15IegProgress* sender);

private:
    struct Entry
    {
        const Vtl15IegProgress* progress = nullptr;
        quint32 priority = 0;
    };

    Vtl15CegProgressManager();

    static Announcement announcementOf(const Vtl15IegProgress& progress);
    void applyRegister(const Vtl15IegProgress* sender, quint32 priority,
                       const Announcement& announcement);
    void applyUnregister(const Vtl15IegProgress* sender);
    // announcement is the sender's state, null when it is not known (then no display changes
    // unless the list is empty).
    void applyUpdate(const Vtl15IegProgress* sender, const Announcement* announcement);
    void lockWidget(QWidget* pWidget);
    void unlockWidgets();
    void pushWaitCursor();
    void popWaitCursor();

    mutable QMutex m_mutex;
    QList<Entry> m_active;
    QList<Vtl15IegProgressDisplay*> m_displays;
    QList<QPointer<QWidget>> m_lockedWidgets;
    QMap<QWidget*, bool> m_savedStates;
    // Override cursors pushed by the manager and not yet popped.
    int m_pushedCursors = 0;
};

} // namespace Vtl15
