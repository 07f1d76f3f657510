#include "Vtl15CeswDeviceNotifier.h"

#include "Vtl15CeswDeviceNotifierWindow.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

QMutex& programWindowLock()
{
    static QMutex lock;
    return lock;
}

Vtl15CeswDeviceNotifierWindow*& programWindowPointer()
{
    static Vtl15CeswDeviceNotifierWindow* window = nullptr;
    return window;
}

} // namespace

Vtl15CeswDeviceNotifier::Vtl15CeswDeviceNotifier(QObject* parent)
    : Vtl15IesDeviceNotifier(parent)
{
}

Vtl15CeswDeviceNotifier::~Vtl15CeswDeviceNotifier()
{
    disable();
    QMutexLocker lock(&m_lock);
    m_window = nullptr;
}

bool Vtl15CeswDeviceNotifier::setWindow(Vtl15CeswDeviceNotifierWindow* window)
{
    QMutexLocker lock(&m_lock);
    if (!m_window.isNull()) {
        qWarning() << "NotifierWindow already set";
        return false;
    }
    m_window = window;
    return true;
}

bool Vtl15CeswDeviceNotifier::enable()
{
    QMutexLocker lock(&m_lock);
    Vtl15CeswDeviceNotifierWindow* window = m_window.data();
    if (window == nullptr) {
        qWarning() << "NotifierWindow not set";
        return false;
    }
    if (m_enabled)
        return true;
    // Signal to signal: received in this notifier's thread.
    m_relay = connect(window, &Vtl15CeswDeviceNotifierWindow::signalDeviceChanged, this,
                      &Vtl15IesDeviceNotifier::signalDeviceChanged);
    window->startReports();
    m_enabled = true;
    return true;
}

bool Vtl15CeswDeviceNotifier::disable()
{
    QMutexLocker lock(&m_lock);
    if (!m_enabled)
        return true;
    m_enabled = false;
    disconnect(m_relay);
    if (Vtl15CeswDeviceNotifierWindow* window = m_window.data())
        window->stopReports();
    return true;
}

Vtl15CeswDeviceNotifierWindow* Vtl15CeswDeviceNotifier::programWindow()
{
    QMutexLocker lock(&programWindowLock());
    return programWindowPointer();
}

void Vtl15CeswDeviceNotifier::setProgramWindow(Vtl15CeswDeviceNotifierWindow* window)
{
    QMutexLocker lock(&programWindowLock());
    programWindowPointer() = window;
}

void Vtl15CeswDeviceNotifier::forgetProgramWindow(Vtl15CeswDeviceNotifierWindow* window)
{
    QMutexLocker lock(&programWindowLock());
    if (programWindowPointer() == window)
        programWindowPointer() = nullptr;
}

} // namespace Vtl15
