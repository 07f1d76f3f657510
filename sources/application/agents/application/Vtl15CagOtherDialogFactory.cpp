#include "Vtl15CagOtherDialogFactory.h"

#include "ReportsUserGeneratorGui.h"
#include "Vtl15CagFileDialogFactory.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdrForm.h"
#include "Vtl15CeswDeviceNotifier.h"
#include "Vtl15CewPlotSupport.h"
#include "Vtl15CwsMain.h"
#include "Vtl15IwiReport.h"
#include "Vtl15Iwvas.h"

#include <QtCore/QPointer>

namespace Vtl15 {

Vtl15CagOtherDialogFactory::Vtl15CagOtherDialogFactory()
{
    Vtl15CwsMain* window = Vtl15CagUserInterface::instance()->mainWindow();
    // The window's connect command runs the wizard; its many pages are built once the window is
    // up (the start-up flow asks for it then), or when something asks for the wizard before.
    window->setConnectionDialogSource(
        [factory = QPointer<Vtl15CagOtherDialogFactory>(this)]() -> Vtl15CdcConnection* {
            return factory ? factory->connectionDialog() : nullptr;
        });
    // The analyzer-settings pages run it when a change needs an analyzer and none is connected.
    Vtl15Iwvas::setConnectionWizard([factory = QPointer<Vtl15CagOtherDialogFactory>(this)] {
        if (Vtl15CdcConnection* wizard = factory ? factory->connectionDialog() : nullptr)
            wizard->exec();
    });
    // The report data forms choose their logo through the program's file dialogs.
    Vtl15CdrForm::setImageFileChooser([](QWidget*) {
        return Vtl15CagFileDialogFactory::instance()->getFileName(FileDialogType_SelectImage);
    });
    // The report windows save their reports through the program's file dialogs.
    Vtl15IwiReport::setSaveFileChooser(
        [](int type) { return Vtl15CagFileDialogFactory::instance()->getFileName(type); });
    // The user reports are printed and saved as PDF with the record of the report header dialog.
    const QPointer<Vtl15CagOtherDialogFactory> factory = this;
    ReportsUserGeneratorGui::setAdditionalDataDialogSource(
        [factory]() -> Vtl15CdrReportAdditionalData* {
            return factory ? factory->reportAdditionalDataDialog() : nullptr;
        });
    // Printed plots carry the header the user confirms in the same dialog.
    Vtl15CewPlotSupport::setHeaderDialog(
        [factory](Reports::ReportAdditionalData& header, QWidget*) {
            Vtl15CdrReportAdditionalData* reportData =
                factory ? factory->reportAdditionalDataDialog() : nullptr;
            if (!reportData)
                return true;
            reportData->setAdditionalData(header);
            if (reportData->exec() != QDialog::Accepted)
                return false;
            header = reportData->additionalData();
            return true;
        });
}

Vtl15CeswDeviceNotifierWindow* Vtl15CagOtherDialogFactory::deviceNotifierWindow()
{
    // Made once, as the dialogs: a window the main window deleted on closing is not made again.
    if (!m_deviceNotifierMade) {
        m_deviceNotifierMade = true;
        m_deviceNotifier =
            new Vtl15CeswDeviceNotifierWindow(Vtl15CagUserInterface::instance()->mainWindow());
        Vtl15CeswDeviceNotifier::setProgramWindow(m_deviceNotifier);
    }
    return m_deviceNotifier;
}

Vtl15CdcConnection* Vtl15CagOtherDialogFactory::connectionDialog()
{
    // Made once: a wizard the main window deleted on closing is not made again.
    if (m_connectionMade)
        return m_connection;
    m_connectionMade = true;
    Vtl15CwsMain* window = Vtl15CagUserInterface::instance()->mainWindow();
    m_connection = new Vtl15CdcConnection(window);
    m_connection->setHelpPage(QStringLiteral("qthelp://oqt/doc/html/general_Chapter2.html"));
    window->setConnectionDialog(m_connection);
    return m_connection;
}

Vtl15CdeMain* Vtl15CagOtherDialogFactory::calibrationDialog()
{
    if (!m_calibrationMade) {
        m_calibrationMade = true;
        m_calibration = new Vtl15CdeMain(Vtl15CagUserInterface::instance()->mainWindow());
    }
    return m_calibration;
}

Vtl15CdrReportAdditionalData* Vtl15CagOtherDialogFactory::reportAdditionalDataDialog()
{
    if (!m_reportDataMade) {
        m_reportDataMade = true;
        m_reportData =
            new Vtl15CdrReportAdditionalData(Vtl15CagUserInterface::instance()->mainWindow());
    }
    return m_reportData;
}

} // namespace Vtl15
