#include "ImportWaveformReaders.h"

#include "ArchiveEntryNames.h"
#include "Vtl15CestEmptyOscillogramsReader.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15IeaArchiver.h"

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

// The value type the oscillogram index is asked for: any voltage channel's waveform.
const Vtl15CmgValueType& waveformAtRowEnd()
{
    static const Vtl15CmgValueType type(0, 254, 128, 7);
    return type;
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

PqaRecordedPoint::WaveformTest importWaveformTest(const Vtl15IeaArchiver& archive)
{
    if (!archive.entryNames().contains(oscillogramIndexEntryName()))
        return PqaRecordedPoint::WaveformTest();
    std::shared_ptr<Vtl15IestWaveformReader> reader = importOscillogramsReader(archive);
    if (reader->open() != Status_Ok)
        return PqaRecordedPoint::WaveformTest();
    return [reader](Vtl15CmtDateTime rowEnd) {
        return reader->isAvailable(waveformAtRowEnd(), rowEnd);
    };
}

} // namespace Vtl15
