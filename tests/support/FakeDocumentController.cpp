/*
 * Brackets a test's hook with progress 0 and 100, then returns the stored status. The hook gets
 * the operation and this controller, so it can change the outcome while the operation runs.
 */
#include "FakeDocumentController.h"

using namespace Vtl15;

namespace VtlTest {

FakeDocumentController::FakeDocumentController() = default;

QSet<Vtl15Imo::Operation> FakeDocumentController::supportedOperations() const
{
    return {Vtl15Imo::Operation_PointSize, Vtl15Imo::Operation_PointDownload,
            Vtl15Imo::Operation_PointRemove, Vtl15Imo::Operation_LogImport,
            Vtl15Imo::Operation_LogRecover};
}

void FakeDocumentController::setHook(std::function<void(Vtl15Imo&, FakeDocumentController&)> hook)
{
    m_hook = std::move(hook);
}

void FakeDocumentController::setDiscarded(bool discarded)
{
    // Counts only requests to discard; clearing the flag still reaches the base class.
    if (discarded)
        ++m_discards;
    Vtl15Icd::setDiscarded(discarded);
}

Status FakeDocumentController::process(Vtl15Imo& operation)
{
    emit signalOperationProgress(operation.type(), 0.0f);
    if (m_hook)
        m_hook(operation, *this);
    emit signalOperationProgress(operation.type(), 100.0f);
    // Read after the hook, so a status the hook stores is returned.
    return Status(m_status.load());
}

} // namespace VtlTest
