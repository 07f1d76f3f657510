#include "Vtl15CmsR26OperationProgress.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR26OperationProgress::~Vtl15CmsR26OperationProgress() = default;

void Vtl15CmsR26OperationProgress::setOperation(int operation)
{
    if (operation != Operation_CardFormat) {
        qWarning() << "Invalid operation identifier:" << operation;
        return;
    }
    m_operation = Operation(operation);
}

void Vtl15CmsR26OperationProgress::setProgress(quint8 percent)
{
    if (percent > kProgressDonePercent) {
        qWarning() << "Value out of bounds:" << int(percent);
        return;
    }
    m_progress = percent;
}

} // namespace Vtl15
