#include "Vtl15CesNotificationListener.h"

#include <QtCore/QDebug>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTimer>

Q_LOGGING_CATEGORY(lcSystems, "vtl.engines.systems", QtWarningMsg)

namespace Vtl15 {

namespace {

// All bits of value lie within mask; a non-zero mask also refuses 0. A mask of 0 thus accepts
// only 0.
bool acceptedBy(quint32 mask, quint32 value)
{
    if ((value & ~mask) != 0)
        return false;
    return mask == 0 || value != 0;
}

} // namespace

Vtl15CesNotificationListener::Vtl15CesNotificationListener(QObject* pParent)
    : QObject(pParent)
{
}

Vtl15CesNotificationListener::~Vtl15CesNotificationListener() = default;

void Vtl15CesNotificationListener::attach(Vtl15IesDeviceNotifier* pNotifier)
{
    connect(pNotifier, &Vtl15IesDeviceNotifier::signalDeviceChanged, this,
            &Vtl15CesNotificationListener::slotDeviceChanged, Qt::AutoConnection);
}

void Vtl15CesNotificationListener::detach(Vtl15IesDeviceNotifier* pNotifier)
{
    disconnect(pNotifier, &Vtl15IesDeviceNotifier::signalDeviceChanged, this,
               &Vtl15CesNotificationListener::slotDeviceChanged);
}

bool Vtl15CesNotificationListener::expect(quint32 uiActionMask, quint32 uiTypeMask)
{
    if (m_loop.isRunning()) {
        qWarning() << "Already waiting for notification";
        return false;
    }
    m_actionMask = uiActionMask;
    m_typeMask = uiTypeMask;
    m_matchedName = QString();
    m_cancelled = false;
    return true;
}

bool Vtl15CesNotificationListener::wait(int iTimeoutMs, QString* pMatchedName)
{
    if (!m_matchedName.isNull()) {
        qWarning() << "NotificationSpecs matched";
        if (pMatchedName)
            *pMatchedName = m_matchedName;
        return true;
    }
    // A timer of this wait only: a single-shot left over from an earlier wait that ended by a
    // match must not cut a later wait short.
    QTimer timeout;
    timeout.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the caller's time-out is a lower bound.
    timeout.setTimerType(Qt::PreciseTimer);
    connect(&timeout, &QTimer::timeout, &m_loop, &QEventLoop::quit);
    timeout.start(qMax(0, iTimeoutMs));
    if (!m_cancelled)
        m_loop.exec();
    timeout.stop();

    if (m_matchedName.isNull()) {
        qWarning() << "Timeout exceeded...";
        return false;
    }
    if (pMatchedName)
        *pMatchedName = m_matchedName;
    m_matchedName = QString();
    return true;
}

void Vtl15CesNotificationListener::slotDeviceChanged(Vtl15IesDeviceNotifier::Action eAction,
                                                     Vtl15IesDeviceNotifier::Type eType,
                                                     const QString& rName)
{
    qCDebug(lcSystems) << "device changed"
                       << "-"
                       << "action:" << int(eAction) << "type:" << int(eType) << "name:" << rName;
    if (!acceptedBy(m_actionMask, quint32(eAction)) || !acceptedBy(m_typeMask, quint32(eType)))
        return;
    // A null name would read as "no match": keep an accepted notification visible.
    m_matchedName = rName.isNull() ? QStringLiteral("") : rName;
    m_loop.quit();
}

void Vtl15CesNotificationListener::slotCancel()
{
    m_cancelled = true;
    m_loop.quit();
}

} // namespace Vtl15
