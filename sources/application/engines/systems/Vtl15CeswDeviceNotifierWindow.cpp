#include "Vtl15CeswDeviceNotifierWindow.h"

#include "CardRootFolders.h"
#include "DeviceNodes.h"
#include "Vtl15CeswDeviceNotifier.h"

#include <QtCore/QRect>
#include <QtCore/QTimer>

namespace Vtl15 {

Vtl15CeswDeviceNotifierWindow::Vtl15CeswDeviceNotifierWindow(QWidget* parent)
    : QWidget(parent)
    , m_root(deviceRootFolder())
{
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DontShowOnScreen);
    setGeometry(QRect(0, 0, 0, 0));
    m_watch.setPortsSource([this] { return presentPorts(); });
    m_watch.setVolumesSource([this] { return presentVolumes(); });
    connect(&m_watch, &Vtl15IesDeviceNotifier::signalDeviceChanged, this,
            &Vtl15CeswDeviceNotifierWindow::slotWatchedChange);
    // Watched from the start, so that a notifier started just before the change it waits for
    // compares against what was there before, not against what is left after.
    m_watch.enable();
}

Vtl15CeswDeviceNotifierWindow::~Vtl15CeswDeviceNotifierWindow()
{
    Vtl15CeswDeviceNotifier::forgetProgramWindow(this);
}

void Vtl15CeswDeviceNotifierWindow::setDeviceRoot(const QString& root)
{
    m_root = root;
    m_watch.enable();
}

void Vtl15CeswDeviceNotifierWindow::startReports()
{
    if (m_reportUsers.fetch_add(1) == 0)
        QTimer::singleShot(0, this, &QWidget::show);
}

void Vtl15CeswDeviceNotifierWindow::stopReports()
{
    int users = m_reportUsers.load();
    while (users > 0 && !m_reportUsers.compare_exchange_weak(users, users - 1)) { }
    if (users == 1)
        QTimer::singleShot(0, this, &QWidget::hide);
}

void Vtl15CeswDeviceNotifierWindow::slotWatchedChange(Vtl15IesDeviceNotifier::Action action,
                                                      Vtl15IesDeviceNotifier::Type type,
                                                      const QString& name)
{
    if (isReporting())
        emit signalDeviceChanged(action, type, name);
}

QStringList Vtl15CeswDeviceNotifierWindow::presentPorts() const
{
    QStringList ports = serialDeviceNodes(m_root);
    for (const QString& port : Vtl15CesPollingDeviceNotifier::virtualPorts()) {
        if (!ports.contains(port))
            ports << port;
    }
    return ports;
}

QStringList Vtl15CeswDeviceNotifierWindow::presentVolumes() const
{
    QStringList volumes = storageMounts(m_root);
    for (const QString& folder : cardRootFolders()) {
        if (!volumes.contains(folder))
            volumes << folder;
    }
    return volumes;
}

} // namespace Vtl15
