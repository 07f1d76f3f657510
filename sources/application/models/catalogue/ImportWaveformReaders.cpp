#include "ImportWaveformReaders.h"

#include "Vtl15CestEmptyOscillogramsReader.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

QMutex& factoryMutex()
{
    static QMutex mutex;
    return mutex;
}

ImportOscillogramsReaderFactory& installedFactory()
{
    static ImportOscillogramsReaderFactory factory;
    return factory;
}

} // namespace

void setImportOscillogramsReaderFactory(ImportOscillogramsReaderFactory factory)
{
    const QMutexLocker lock(&factoryMutex());
    installedFactory() = std::move(factory);
}

std::unique_ptr<Vtl15IestWaveformReader> importOscillogramsReader(const Vtl15IeaArchiver& archive)
{
    ImportOscillogramsReaderFactory factory;
    {
        const QMutexLocker lock(&factoryMutex());
        factory = installedFactory();
    }
    std::unique_ptr<Vtl15IestWaveformReader> reader;
    if (factory)
        reader = factory(archive);
    if (!reader)
        reader = std::make_unique<Vtl15CestEmptyOscillogramsReader>();
    return reader;
}

} // namespace Vtl15
