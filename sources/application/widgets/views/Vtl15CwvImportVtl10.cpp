/*
 * Converts one file through an import dialog and acts on its outcome. start() creates the dialog
 * as a child of the page and returns while the import runs. Acceptance deletes the dialog and is
 * passed on; an abort deletes it, shows the message for its status and asks the analysis windows
 * to close the screen.
 */
#include "Vtl15CwvImportVtl10.h"

#include "ImportAbortMessages.h"
#include "ViewsLogging.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IwvAnalysisWindows.h"

namespace Vtl15 {

Vtl15CwvImportVtl10::Vtl15CwvImportVtl10(QWidget* parent)
    : Vtl15Iwv(parent)
{
    m_ui.setupUi(this);
}

void Vtl15CwvImportVtl10::retranslate()
{
    if (m_ui.label_text)
        m_ui.retranslateUi(this);
}

bool Vtl15CwvImportVtl10::start(const QString& file)
{
    qCDebug(lcWidgetsViews).noquote() << "importing the earlier-generation file" << file;
    auto* import = new Vtl15CwvImportDatabaseData(
        file, Vtl15CefTemporaryFilename::analysisFilePath(), Vtl15CmtDateTimeRange(), -1, this);
    // Queued, because the slot deletes the dialog that sent the signal; the dialog must have
    // returned from its own code by then.
    connect(import, &Vtl15CwvImportDatabaseData::signalAccept, this,
            &Vtl15CwvImportVtl10::slotImportAccepted, Qt::QueuedConnection);
    connect(import, &Vtl15CwvImportDatabaseData::signalAbort, this,
            &Vtl15CwvImportVtl10::slotImportAbort, Qt::QueuedConnection);
    import->start();
    return true;
}

void Vtl15CwvImportVtl10::slotImportAccepted()
{
    delete qobject_cast<Vtl15CwvImportDatabaseData*>(sender());
    emit signalAccepted();
}

void Vtl15CwvImportVtl10::slotImportAbort(Vtl15::Status eStatus)
{
    delete qobject_cast<Vtl15CwvImportDatabaseData*>(sender());
    Vtl15IdgMessages::exec(importAbortMessage(eStatus));
    if (Vtl15IwvAnalysisWindows* windows = Vtl15IwvAnalysisWindows::installed())
        windows->closeAnalysisScreen();
    else
        qWarning() << "no analysis windows registered: the analysis screen stays open";
}

} // namespace Vtl15
