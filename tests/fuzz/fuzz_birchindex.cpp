// fuzz-links: vtl_engines_archive
// Reads arbitrary bytes as a key-ordered index entry (the first byte picks the node size). An
// attach either fails or gives a reader whose every query stays inside the entry, whose walk
// agrees with seek, and whose searches answer a stored key or none.

#include "BirchKeys.h"
#include "CebBirchReader.h"
#include "CedSharedFile.h"
#include "CedSubFileDataStorage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr quint64 kMostKeysWalked = 4096;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const quint64 nodeCells = data[0] >= 128 ? 1024 : 1 + data[0] % 4;
    const QString path = QDir::temp().filePath(
        QStringLiteral("fuzz_birchindex_%1.bin").arg(QCoreApplication::applicationPid()));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    {
        const auto shared = QSharedPointer<Vtl15::CedSharedFile>::create(path);
        if (!shared->open(QIODevice::ReadOnly))
            return 0;
        const Vtl15::IedDataStoragePtr window(
            new Vtl15::CedSubFileDataStorage(shared, 0, quint64(size - 1), "fuzz"));
        Vtl15::CebBirchReader reader(window, nodeCells);
        if (reader.attach() == Vtl15::Status_Ok) {
            const quint64 count = reader.count();
            QSet<quint64> stored;
            QVector<quint64> walked;
            for (quint64 key = reader.seek(0);
                 key != Vtl15::kBirchInvalidKey && quint64(walked.size()) < kMostKeysWalked;
                 key = reader.next()) {
                walked.append(key);
                stored.insert(key);
            }
            for (int i = 0; i < walked.size(); ++i) {
                if (reader.seek(quint64(i)) != walked.at(i) || reader.cursor() != quint64(i))
                    std::abort();
            }
            // The walk ends at the end, or early at a stored key that reads as "no key".
            if (quint64(walked.size()) < qMin(count, kMostKeysWalked)
                && reader.seek(quint64(walked.size())) != Vtl15::kBirchInvalidKey)
                std::abort();
            const quint64 fromInput = size >= 9 ? qFromLittleEndian<quint64>(data + 1) : 0;
            const quint64 probes[] = {0, 1, walked.isEmpty() ? 0 : walked.first(), fromInput,
                                      Vtl15::kBirchInvalidKey - 1};
            for (quint64 probe : probes) {
                for (const bool above : {false, true}) {
                    const quint64 found =
                        above ? reader.upperBound(probe) : reader.lowerBound(probe);
                    if (found != Vtl15::kBirchInvalidKey && reader.cursor() >= count)
                        std::abort();
                    if (found != Vtl15::kBirchInvalidKey && quint64(walked.size()) == count
                        && !stored.contains(found))
                        std::abort();
                }
            }
            reader.previous();
            reader.current();
            if (reader.detach() != Vtl15::Status_Ok)
                std::abort();
        }
    }
    QFile::remove(path);
    return 0;
}
