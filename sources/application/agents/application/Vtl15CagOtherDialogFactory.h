#pragma once

#include "Vtl15CdcConnection.h"
#include "Vtl15CdeMain.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace Vtl15 {

// The dialogs that keep their state for the whole run and are shown many times, created once on
// the first request with the main window as their parent (so that request also creates the main
// window): the connection wizard and the calibration reminder. The main window owns and deletes them; the accessors give the
// same objects for the whole run. GUI thread.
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

private:
    QPointer<Vtl15CdcConnection> m_connection;
    QPointer<Vtl15CdeMain> m_calibration;
};

} // namespace Vtl15
