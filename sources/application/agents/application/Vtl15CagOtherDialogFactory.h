#pragma once

#include "Vtl15CdcConnection.h"
#include "Vtl15CdeMain.h"
#include "Vtl15CdrReportAdditionalData.h"
#include "Vtl15CeswDeviceNotifierWindow.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace Vtl15 {

// The dialogs that keep their state for the whole run and are shown many times, created once on
// the first request with the main window as their parent (so that request also creates the main
// window): the connection wizard, the calibration reminder, the report header data dialog and
// the hidden device-notifier window
// (registered as the program's window for the notifiers of the download controllers). The main
// window owns and deletes them; the accessors give the same objects for the whole run. GUI
// thread.
class Vtl15CagOtherDialogFactory : public QObject,
                                   public Vtl15IagSingleton<Vtl15CagOtherDialogFactory>
{
    Q_OBJECT

public:
    Vtl15CagOtherDialogFactory();
    ~Vtl15CagOtherDialogFactory() override = default;

    // Help page "qthelp://oqt/doc/html/general_Chapter2.html".
    Vtl15CdcConnection* connectionDialog() const { return m_connection; }
    // Run once by the start-up flow.
    Vtl15CdeMain* calibrationDialog() const { return m_calibration; }
    // Keeps the header data entered for the run; the print actions put their record in first.
    Vtl15CdrReportAdditionalData* reportAdditionalDataDialog() const { return m_reportData; }
    // Lent to the device notifiers of the switches to and from mass-storage mode.
    Vtl15CeswDeviceNotifierWindow* deviceNotifierWindow() const { return m_deviceNotifier; }

private:
    QPointer<Vtl15CdcConnection> m_connection;
    QPointer<Vtl15CdeMain> m_calibration;
    QPointer<Vtl15CdrReportAdditionalData> m_reportData;
    QPointer<Vtl15CeswDeviceNotifierWindow> m_deviceNotifier;
};

} // namespace Vtl15
