#include "PqaRecordedPoint.h"

#include <QtCore/QMutex>

namespace Vtl15 {

namespace {

QMutex& sourceMutex()
{
    static QMutex mutex;
    return mutex;
}

PqaRecordedPointSource& installedSource()
{
    static PqaRecordedPointSource source;
    return source;
}

} // namespace

void setPqaRecordedPointSource(PqaRecordedPointSource source)
{
    const QMutexLocker lock(&sourceMutex());
    installedSource() = std::move(source);
}

PqaRecordedPointSource pqaRecordedPointSource()
{
    const QMutexLocker lock(&sourceMutex());
    return installedSource();
}

} // namespace Vtl15
