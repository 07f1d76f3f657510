#pragma once

#include "WaveformSubFileWriter.h"

#include <array>
#include <memory>

namespace Vtl15 {

// Writes control-signal records (17-byte header, 2 × count bytes of samples) into two sets of
// entries chosen by header byte 6: "S/D1", "S/M1", "S/B1" for set 1 and "S/D2", "S/M2", "S/B2" for
// set 2; records of other sets are ignored. Four passes over the same records: countRecord for
// every record (sizes and keys), endData (sample entries at their exact size, only for a set that
// has records), appendData, appendDescriptor; then finish. Importer thread only.
class Vtl15CestSignalsStorageWriter final
{
public:
    static constexpr int kHeaderBytes = 17;
    static constexpr int kDescriptorBytes = 21;

    Vtl15CestSignalsStorageWriter(Vtl15CeaArchiverTRVAR20& archive, quint64 dataLimit);
    ~Vtl15CestSignalsStorageWriter();

    // Status_ArgumentInvalid when the data limit is 0.
    Status beginData();
    Status countRecord(Vtl15CmtDateTime importBase, const uchar* record, quint64 recordSize);
    Status endData();
    Status appendData(Vtl15CmtDateTime importBase, const uchar* record, quint64 recordSize);
    Status appendDescriptor(Vtl15CmtDateTime importBase, const uchar* record, quint64 recordSize);
    Status finish();

    // Records counted for set 1 or 2.
    quint64 recordCount(int set) const;

private:
    class SetWriter;
    struct Set
    {
        quint64 records = 0;
        quint64 bytes = 0;
        std::unique_ptr<SetWriter> writer;
    };

    // Index 0 or 1 for the set of the record, -1 for a record of no set (or too short).
    static int setOf(const uchar* record, quint64 recordSize);

    Vtl15CeaArchiverTRVAR20& m_archive;
    quint64 m_dataLimit = 0;
    int m_state = 0;
    std::array<Set, 2> m_sets;
};

} // namespace Vtl15
