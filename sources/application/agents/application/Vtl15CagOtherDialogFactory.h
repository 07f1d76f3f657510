#pragma once

#include "Vtl15CdcConnection.h"
#include "Vtl15CdeMain.h"
#include "Vtl15CdrReportAdditionalData.h"
#include "Vtl15CeswDeviceNotifierWindow.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace Vtl15 {

// The dialogs that keep their state for the whole run and are shown many times, each created once
// with the main window as its parent (the factory's first request also creates the main window):
// the connection wizard, the calibration reminder and the report header data dialog at their
// first request (so the main window shows without waiting for their pages), the hidden
// device-notifier window at its first request as well (registered as the program's window for
// the notifiers of the download controllers; the start-up flow asks once the main window is
// painted, since its first look at the devices is no part of that window). The main
// window owns and deletes them; the accessors give the same objects for the whole run. GUI
// thread.
class Vtl15CagOtherDialogFactory : public QObject,
                                   public Vtl15IagSingleton<Vtl15CagOtherDialogFactory>
{
    Q_OBJECT

public:
    Vtl15CagOtherDialogFactory();
    ~Vtl15CagOtherDialogFactory() override = default;

    // Help page "qthelp://oqt/doc/html/general_Chapter2.html". Made at the first request (the
    // start-up flow asks once the main window is up, so the window does not wait for its pages).
    Vtl15CdcConnection* connectionDialog();
    // Run once by the start-up flow, once the main window is up. Made at the first request.
    Vtl15CdeMain* calibrationDialog();
    // Keeps the header data entered for the run; the print actions put their record in first.
    // Made at the first request.
    Vtl15CdrReportAdditionalData* reportAdditionalDataDialog();
    // Lent to the device notifiers of the switches to and from mass-storage mode. Made and
    // registered at the first request.
    Vtl15CeswDeviceNotifierWindow* deviceNotifierWindow();

private:
    QPointer<Vtl15CdcConnection> m_connection;
    bool m_connectionMade = false;
    bool m_calibrationMade = false;
    bool m_reportDataMade = false;
    QPointer<Vtl15CdeMain> m_calibration;
    QPointer<Vtl15CdrReportAdditionalData> m_reportData;
    QPointer<Vtl15CeswDeviceNotifierWindow> m_deviceNotifier;
    bool m_deviceNotifierMade = false;
};

} // namespace Vtl15
