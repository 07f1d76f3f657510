#include "Vtl15CetSignalProgressNotifier.h"

namespace Vtl15 {

Vtl15CetSignalProgressNotifier::Vtl15CetSignalProgressNotifier(QObject* parent)
    : QObject(parent)
{
}

void Vtl15CetSignalProgressNotifier::incrementBy(quint64 uxSteps)
{
    emit signalIncrementBy(uxSteps);
}

} // namespace Vtl15
