#pragma once

#include "CebBirchKeySet.h"
#include "CebBirchWriter.h"
#include "CedSubFileDataStorageWriter.h"
#include "IedDataStorage.h"
#include "TimeTicks.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15Status.h"

#include <QtCore/QString>

#include <memory>

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;

// The design every waveform writer follows: the analyzer's records (a fixed-size header, then the
// samples) are copied unchanged into the kind's sample entry (D1), then one fixed-size descriptor
// per record goes into the descriptor entry (M1) and the record's end time into the date-time
// index (B1). States: 0 created, 1 writing samples, 2 writing descriptors, 3 finished; an
// operation in another state gives Status_OperationInvalid. Every size a header announces is
// checked against the record before anything is read or written. Importer thread only; the
// archive must outlive the writer.
class WaveformSubFileWriter
{
public:
    struct Layout
    {
        int headerBytes = 0;
        int descriptorBytes = 0;
        QString dataEntry;
        QString descriptorEntry;
        QString indexEntry;
        // Offsets of the key tick (the record's end) and of the start tick in the header.
        int keyTickOffset = 0;
        int startTickOffset = 0;
    };

    // Ticks of 100 us in a day, and the bias of the analyzer's ticks.
    static constexpr quint32 kTicksPerDay = 864000000u;
    static constexpr quint64 kTickBias = quint64(1) << 31;
    static constexpr quint64 kTickNs = kNanosecondsPerTick;

    WaveformSubFileWriter(Vtl15CeaArchiverTRVAR20& archive, quint64 dataLimit,
                          const Layout& layout);
    virtual ~WaveformSubFileWriter();

    WaveformSubFileWriter(const WaveformSubFileWriter&) = delete;
    WaveformSubFileWriter& operator=(const WaveformSubFileWriter&) = delete;

    // Adds the sample entry with the data limit as its size.
    Status beginData();
    // Copies the record's samples; collects its index key. recordKind is the kind byte the
    // record source delivers with each record (3: the RMS value-count form).
    Status appendData(Vtl15CmtDateTime importBase, const uchar* record, quint64 recordSize,
                      quint8 recordKind = 0);
    // Cuts the sample entry to the bytes written, adds the descriptor and index entries.
    Status endData();
    // The record's index key and descriptor; records in the order of appendData.
    Status appendDescriptor(Vtl15CmtDateTime importBase, const uchar* record, quint64 recordSize,
                            quint8 recordKind = 0);
    // Writes the descriptors and completes the index.
    Status finish();

    int state() const { return m_state; }
    quint64 recordCount() const { return m_keys.keyCount(); }

    // The instant a biased tick stands for against the import base (0 when before 1970).
    static Vtl15CmtDateTime tickInstant(Vtl15CmtDateTime importBase, quint32 tick);
    // The start tick re-based to the UTC day of the key instant (modulo 2^32).
    static quint32 rebasedStartTick(Vtl15CmtDateTime importBase, Vtl15CmtDateTime keyInstant,
                                    quint32 startTick);

protected:
    // Expected payload bytes of a record whose header is complete; false when the kind checks
    // no size.
    virtual bool expectedPayload(const uchar* header, quint8 recordKind, quint64& bytes) const = 0;
    // The record's end: by default the key tick against the import base.
    virtual Vtl15CmtDateTime keyInstant(Vtl15CmtDateTime importBase, const uchar* header) const;
    virtual void buildDescriptor(const uchar* header, quint32 storedStartTick, quint64 dataPosition,
                                 uchar* descriptor) const = 0;
    // Status of appendData for a null record; the oscillogram writer names it.
    virtual Status nullRecordStatus() const { return Status_ArgumentInvalid; }
    virtual const char* stateMessage() const { return "Operation Invalid"; }
    virtual bool logsSizeMismatch() const { return true; }

    const Layout& layout() const { return m_layout; }

private:
    Status checkRecord(const uchar* record, quint64 recordSize, quint8 recordKind, quint64& payload,
                       bool log) const;
    void release();

    Vtl15CeaArchiverTRVAR20& m_archive;
    quint64 m_dataLimit = 0;
    Layout m_layout;
    int m_state = 0;
    IedDataStoragePtr m_data;
    // Fills the sample entry a chunk at a time: the records' samples reach the file in a few
    // large writes, not one each.
    std::unique_ptr<CedSubFileDataStorageWriter> m_dataWriter;
    IedDataStoragePtr m_descriptors;
    IedDataStoragePtr m_index;
    uchar* m_descriptorBuffer = nullptr;
    quint64 m_dataPosition = 0;
    quint64 m_descriptorDataPosition = 0;
    quint64 m_descriptorCount = 0;
    CebBirchKeySet m_keys;
    quint64 m_lastKey = 0;
    std::unique_ptr<CebBirchWriter> m_indexWriter;
};

} // namespace Vtl15
