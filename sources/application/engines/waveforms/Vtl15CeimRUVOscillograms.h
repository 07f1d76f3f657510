#pragma once

#include "Vtl15CeimOscillograms.h"
#include "Vtl15CmtDateTimeRangeSet.h"

#include <memory>

namespace Vtl15 {

class Vtl15CmimArchiveImportContex;
class Vtl15IeimRawDataFeeder;

// Reads the oscillogram records of a point's RUV files over the import's days (a 5-byte head
// "WA", length, format 2, then the body the store keeps): damaged bytes are skipped one by one
// and reported as "RUV" with their count when the next good record comes, up to two heads in a
// row with a damaged signature are still read (each reported as "RUV WA header fix"), a body
// that fails its checks (masks, scales, ticks, 41 to 960 ms, not before the last record, a
// flagged record inside a clock jump of "ths") is reported as "RUV" with its length, and records
// outside the import's range are dropped. Importer thread only.
class Vtl15CeimRUVOscillograms final : public Vtl15CeimOscillograms
{
public:
    static constexpr int kHeadBytes = 5;
    static constexpr quint8 kFormat = 2;
    static constexpr quint64 kShortestNs = 41ull * 1000 * 1000;
    static constexpr quint64 kLongestNs = 960ull * 1000 * 1000;

    // Reads the clock jumps from the context's archive ("ths", written by the time-zone step)
    // and makes the feeder; reports "EMPTY_RUV" once when the range holds empty files. The
    // context must outlive the importer; analyzerType and nominalFrequency are the recording's.
    Vtl15CeimRUVOscillograms(Vtl15CmimArchiveImportContex* context, quint8 analyzerType,
                             quint8 nominalFrequency);
    ~Vtl15CeimRUVOscillograms() override;

    // Status_ArgumentInvalid without a feeder; else the import with the files' size as the
    // store's capacity.
    Status run();

    Status readRecord(QByteArray& data, Vtl15CmtDateTime& day) override;
    void rewind() override;

    // Twice the bytes of the point's RUV files in the context's range (both passes read them).
    static quint64 progressSize(Vtl15CmimArchiveImportContex* context);

protected:
    QString reportText() const override;

private:
    bool headIsGood(const uchar* head);
    Status checkBody(const uchar* body, quint32 size);
    bool inRange(const uchar* body) const;

    Vtl15CmimArchiveImportContex* m_context = nullptr;
    std::unique_ptr<Vtl15IeimRawDataFeeder> m_feeder;
    Vtl15CmtDateTimeRangeSet m_timeShifts;
    Vtl15CmtDateTime m_lastEnd;
    int m_unsignedHeads = 0;
};

} // namespace Vtl15
