#pragma once

#include "IedDataStorage.h"
#include "Vtl15IestWaveformReader.h"

#include <QtCore/QByteArray>

#include <array>
#include <memory>
#include <vector>

namespace Vtl15 {

class Vtl15CestBirchDateTimeReader;
class Vtl15IeaArchiver;

// Reads the control signals of both sets ("S/M1", "S/D1", "S/B1" for UR1, measure type 33; the
// "…2" entries for UR2, measure type 34). A quantity is available at t when a record of its phase
// (channel code 0-3) ends at or after t; read gives that record's samples spread from its start to
// its end. Records are found through a per-phase list built at open, so a query does not walk the
// records of other phases. isAvailable selects the record that read then uses; not for concurrent
// use.
class Vtl15CestSignalsReader final : public Vtl15IestWaveformReader
{
public:
    static constexpr int kDescriptorBytes = 21;

    // valueTypes: the quantities of the point's waveform schema.
    Vtl15CestSignalsReader(const Vtl15IeaArchiver& archive,
                           const QVector<Vtl15CmgValueType>& valueTypes);
    ~Vtl15CestSignalsReader() override;

    // Status_NoResources when neither set's index opens.
    Status open() override;
    // Status_RemoveError when neither set is open.
    Status close() override;
    bool isAvailable(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t) override;
    Vtl15SmgrDots read(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                       bool useDescriptorCount) override;
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const override { return m_none; }
    const QVector<Vtl15CmgValueType>& valueTypes() const override { return m_valueTypes; }

    // The descriptor isAvailable selected last (the default descriptor before: NaN scale).
    const uchar* currentDescriptor() const { return m_current.data(); }

private:
    struct Set
    {
        IedDataStoragePtr indexEntry;
        std::unique_ptr<Vtl15CestBirchDateTimeReader> index;
        QByteArray descriptors;
        IedDataStoragePtr samples;
        // Record numbers of each phase, ascending.
        std::array<std::vector<quint64>, 4> phases;
    };

    Set* setOf(const Vtl15CmgValueType& valueType);
    void resetCurrent();

    const Vtl15IeaArchiver& m_archive;
    QVector<Vtl15CmgValueType> m_valueTypes;
    QVector<Vtl15CmgValueType> m_none;
    std::array<Set, 2> m_sets;
    std::array<uchar, kDescriptorBytes> m_current{};
    Vtl15CmtDateTime m_currentKey;
    Set* m_currentSet = nullptr;
};

} // namespace Vtl15
