#include "Vtl15CmsR35OperationProgress.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35OperationProgress::~Vtl15CmsR35OperationProgress() = default;

QString Vtl15CmsR35OperationProgress::operationToString(int operation)
{
    return operation == Operation_Format ? QStringLiteral("Operation_Format")
                                         : QStringLiteral("unknown");
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35OperationProgress& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35OperationProgress]"
                              << "\n\toperation:"
                              << Vtl15CmsR35OperationProgress::operationToString(record.operation())
                              << "\n\tprogress: " << int(record.progress());
    return debug;
}

} // namespace Vtl15
