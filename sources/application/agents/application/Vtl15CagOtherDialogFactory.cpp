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
    m_connection = new Vtl15CdcConnection(window);
    m_connection->setHelpPage(QStringLiteral("qthelp://oqt/doc/html/general_Chapter2.html"));
    // The window's connect command runs this wizard.
    window->setConnectionDialog(m_connection);
    // The analyzer-settings pages run it when a change needs an analyzer and none is connected.
    Vtl15Iwvas::setConnectionWizard([wizard = QPointer<Vtl15CdcConnection>(m_connection)] {
        if (wizard)
            wizard->exec();
    });
    m_calibration = new Vtl15CdeMain(window);
    // The report data forms choose their logo through the program's file dialogs.
    Vtl15CdrForm::setImageFileChooser([](QWidget*) {
        return Vtl15CagFileDialogFactory::instance()->getFileName(FileDialogType_SelectImage);
    });
    // The report windows save their reports through the program's file dialogs.
    Vtl15IwiReport::setSaveFileChooser(
        [](int type) { return Vtl15CagFileDialogFactory::instance()->getFileName(type); });
    m_reportData = new Vtl15CdrReportAdditionalData(window);
    // The user reports are printed and saved as PDF with the record of the report header dialog.
    const QPointer<Vtl15CdrReportAdditionalData> reportData = m_reportData;
    ReportsUserGeneratorGui::setAdditionalDataDialogSource(
        [reportData] { return reportData.data(); });
    // Printed plots carry the header the user confirms in the same dialog.
    Vtl15CewPlotSupport::setHeaderDialog(
        [reportData](Reports::ReportAdditionalData& header, QWidget*) {
            if (!reportData)
                return true;
            reportData->setAdditionalData(header);
            if (reportData->exec() != QDialog::Accepted)
                return false;
            header = reportData->additionalData();
            return true;
        });
    m_deviceNotifier = new Vtl15CeswDeviceNotifierWindow(window);
    Vtl15CeswDeviceNotifier::setProgramWindow(m_deviceNotifier);
}

} // namespace Vtl15
