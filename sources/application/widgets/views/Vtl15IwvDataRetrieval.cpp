#include "Vtl15IwvDataRetrieval.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

Vtl15IwvDataRetrieval::Vtl15IwvDataRetrieval(QWidget* parent)
    : Vtl15Iwv(parent)
{
    // Queued connections and signal spies carry the value by its registered type.
    static const int registered = qRegisterMetaType<Vtl15IwvDataRetrieval::TypeData>(
        "Vtl15::Vtl15IwvDataRetrieval::TypeData");
    Q_UNUSED(registered)
}

Vtl15IwvDataRetrieval::~Vtl15IwvDataRetrieval() = default;

void Vtl15IwvDataRetrieval::slotAllClicked() { }

void Vtl15IwvDataRetrieval::slotReadData() { }

void Vtl15IwvDataRetrieval::slotImportProcessAbort() { }

void Vtl15IwvDataRetrieval::slotRecoveryProcessAborted() { }

void Vtl15IwvDataRetrieval::slotRecoveryProgressFinished() { }

void Vtl15IwvDataRetrieval::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    Q_UNUSED(task)
}

void Vtl15IwvDataRetrieval::slotUpdate() { }

void Vtl15IwvDataRetrieval::slotUpdateImportProgress() { }

} // namespace Vtl15
