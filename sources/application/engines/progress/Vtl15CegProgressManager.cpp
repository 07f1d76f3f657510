#include "Vtl15CegProgressManager.h"

#include "Vtl15IegProgress.h"
#include "Vtl15IegProgressDisplay.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

namespace {

Q_LOGGING_CATEGORY(lcEnginesProgress, "vtl.engines.progress", QtWarningMsg)

// The override cursor belongs to the GUI application and may only be changed on its thread; a
// process without one (a console tool, a core test) simply shows no cursor.
bool cursorAvailable()
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return application && QThread::currentThread() == application->thread();
}

} // namespace

namespace Vtl15 {

Vtl15CegProgressManager::Vtl15CegProgressManager()
{
    // The manager drives widgets and the cursor, so it must live on the GUI thread even when a
    // worker thread is the first to ask for it.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        if (thread() != application->thread())
            moveToThread(application->thread());
    }
}

void Vtl15CegProgressManager::showCancelButton()
{
    emit signalShowButton(true);
}

void Vtl15CegProgressManager::addDisplay(Vtl15IegProgressDisplay* pDisplay)
{
    QMutexLocker locker(&m_mutex);
    m_displays.append(pDisplay);
}

void Vtl15CegProgressManager::removeDisplay(Vtl15IegProgressDisplay* pDisplay)
{
    QMutexLocker locker(&m_mutex);
    m_displays.removeOne(pDisplay);
}

void Vtl15CegProgressManager::addLockedWidget(QWidget* pWidget)
{
    QMutexLocker locker(&m_mutex);
    m_lockedWidgets.append(QPointer<QWidget>(pWidget));
    // A view built while an operation runs is locked like the others and gets its state back at
    // the end; otherwise it would stay usable now and be left disabled afterwards.
    if (!m_active.isEmpty())
        lockWidget(pWidget);
}

void Vtl15CegProgressManager::removeLockedWidget(QWidget* pWidget)
{
    QMutexLocker locker(&m_mutex);
    for (int i = 0; i < m_lockedWidgets.size(); ++i) {
        if (m_lockedWidgets.at(i).data() == pWidget) {
            m_lockedWidgets.removeAt(i);
            return;
        }
    }
}

int Vtl15CegProgressManager::activeCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_active.size();
}

void Vtl15CegProgressManager::slotRegister(Vtl15IegProgress* sender)
{
    if (!sender) {
        qWarning() << "Null pointer argument";
        return;
    }
    connect(this, &Vtl15CegProgressManager::signalActionCanceled, sender,
            &Vtl15IegProgress::signalActionCanceled, Qt::UniqueConnection);
    applyRegister(sender, sender->priority(), announcementOf(*sender));
}

void Vtl15CegProgressManager::slotUnregister(Vtl15IegProgress* sender)
{
    if (sender) {
        disconnect(this, &Vtl15CegProgressManager::signalActionCanceled, sender,
                   &Vtl15IegProgress::signalActionCanceled);
    }
    applyUnregister(sender);
}

void Vtl15CegProgressManager::slotUpdate(Vtl15IegProgress* sender)
{
    if (!sender) {
        applyUpdate(nullptr, nullptr);
        return;
    }
    const Announcement announcement = announcementOf(*sender);
    applyUpdate(sender, &announcement);
}

Vtl15CegProgressManager::Announcement
Vtl15CegProgressManager::announcementOf(const Vtl15IegProgress& progress)
{
    Announcement announcement;
    announcement.description = progress.description();
    announcement.value = progress.value();
    announcement.displayMaximum = progress.displayMaximum();
    return announcement;
}

void Vtl15CegProgressManager::applyRegister(const Vtl15IegProgress* sender, quint32 priority,
                                            const Announcement& announcement)
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_active.isEmpty()) {
            for (const QPointer<QWidget>& widget : qAsConst(m_lockedWidgets))
                lockWidget(widget.data());
        }
        m_active.append(Entry{sender, priority});
        pushWaitCursor();
    }
    applyUpdate(sender, &announcement);
}

void Vtl15CegProgressManager::applyUnregister(const Vtl15IegProgress* sender)
{
    {
        QMutexLocker locker(&m_mutex);
        int index = -1;
        for (int i = 0; i < m_active.size(); ++i) {
            if (m_active.at(i).progress == sender) {
                index = i;
                break;
            }
        }
        // An operation that is not registered has pushed no cursor and locked nothing; undoing
        // for it would pop a cursor someone else pushed.
        if (index < 0) {
            qCDebug(lcEnginesProgress) << "unregistering a progress that is not registered";
            return;
        }
        m_active.removeAt(index);
        emit signalShowButton(false);
        popWaitCursor();
        if (m_active.isEmpty())
            unlockWidgets();
    }
    applyUpdate(sender, nullptr);
}

void Vtl15CegProgressManager::applyUpdate(const Vtl15IegProgress* sender,
                                          const Announcement* announcement)
{
    QMutexLocker locker(&m_mutex);
    QPair<QString, QColor> description{QString(), QColor(Qt::black)};
    quint32 value = 0;
    quint32 displayMaximum = 0;
    bool active = false;

    if (!m_active.isEmpty()) {
        Entry candidate = m_active.first();
        for (const Entry& entry : qAsConst(m_active)) {
            if (!entry.progress) {
                qCDebug(lcEnginesProgress) << "element on progress list is null";
                continue;
            }
            // Strictly greater: of equal priorities the first registered stays shown.
            if (entry.priority > candidate.priority)
                candidate = entry;
        }
        if (sender != candidate.progress || !announcement)
            return;
        description = announcement->description;
        value = announcement->value;
        displayMaximum = announcement->displayMaximum;
        active = true;
    }

    for (Vtl15IegProgressDisplay* display : qAsConst(m_displays)) {
        if (display)
            display->update(description, active, value, displayMaximum);
    }
    emit signalSetButtonsEnabled(m_active.isEmpty());
}

void Vtl15CegProgressManager::lockWidget(QWidget* pWidget)
{
    if (!pWidget)
        return;
    // The widget's own setting, not the effective state: a widget inside a disabled parent is
    // still meant to be enabled once its parent is.
    m_savedStates.insert(pWidget, !pWidget->testAttribute(Qt::WA_ForceDisabled));
    pWidget->setEnabled(false);
}

void Vtl15CegProgressManager::unlockWidgets()
{
    for (const QPointer<QWidget>& widget : qAsConst(m_lockedWidgets)) {
        if (!widget)
            continue;
        const auto saved = m_savedStates.constFind(widget.data());
        if (saved != m_savedStates.constEnd())
            widget->setEnabled(saved.value());
    }
    // Every saved state has served its purpose; entries of widgets removed meanwhile would only
    // go stale.
    m_savedStates.clear();
}

void Vtl15CegProgressManager::pushWaitCursor()
{
    if (!cursorAvailable())
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++m_pushedCursors;
}

void Vtl15CegProgressManager::popWaitCursor()
{
    if (m_pushedCursors <= 0 || !cursorAvailable())
        return;
    QGuiApplication::restoreOverrideCursor();
    --m_pushedCursors;
}

} // namespace Vtl15
