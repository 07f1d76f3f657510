/*
 * Pushes an override cursor on construction and pops it on destruction, but only if the push took
 * place.
 */
#include "Vtl15CegCursorKeeper.h"

#include <QtCore/QThread>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

namespace Vtl15 {

Vtl15CegCursorKeeper::Vtl15CegCursorKeeper(Qt::CursorShape shape)
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application || QThread::currentThread() != application->thread())
        return;
    QGuiApplication::setOverrideCursor(QCursor(shape));
    m_pushed = true;
}

Vtl15CegCursorKeeper::~Vtl15CegCursorKeeper()
{
    // The application object may be gone before this one, and its cursor stack with it.
    if (m_pushed && QCoreApplication::instance())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace Vtl15
