#pragma once

#include "IedDataStorage.h"
#include "Vtl15IestWaveformReader.h"

#include <QtCore/QByteArray>

#include <array>
#include <memory>

namespace Vtl15 {

class Vtl15CestBirchDateTimeReader;
class Vtl15IeaArchiver;

// Reads transients ("T/M1" 30-byte descriptors, "T/D1" samples, "T/B1" end-time index): a
// voltage quantity of channel code 11, 12, 13 or 3 is available at t when a stored transient of
// that channel runs from its start S to its end E around t; read gives its samples spread over
// (S, E], the last one at E. One thread.
class Vtl15CestTransientReader final : public Vtl15IestWaveformReader
{
public:
    static constexpr int kDescriptorBytes = 30;

    explicit Vtl15CestTransientReader(const Vtl15IeaArchiver& archive);
    ~Vtl15CestTransientReader() override;

    Status open() override;
    Status close() override;
    bool isAvailable(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t) override;
    Vtl15SmgrDots read(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                       bool useDescriptorCount) override;
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const override { return m_valueTypes; }
    const QVector<Vtl15CmgValueType>& valueTypes() const override { return m_valueTypes; }

    // Mask bit of a transient channel code; -1 for other codes.
    static int maskBit(quint8 channelCode);

private:
    struct Found
    {
        std::array<uchar, kDescriptorBytes> descriptor{};
        quint64 start = 0;
        quint64 end = 0;
    };

    bool findTransient(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t, Found& found);

    const Vtl15IeaArchiver& m_archive;
    QVector<Vtl15CmgValueType> m_valueTypes;
    IedDataStoragePtr m_indexEntry;
    std::unique_ptr<Vtl15CestBirchDateTimeReader> m_index;
    QByteArray m_descriptors;
    IedDataStoragePtr m_samples;
};

} // namespace Vtl15
