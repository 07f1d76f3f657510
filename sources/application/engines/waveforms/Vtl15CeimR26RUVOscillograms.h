#pragma once

#include "Vtl15CeimOscillograms.h"

#include <memory>

namespace Vtl15 {

class Vtl15CmimArchiveImportContex;
class Vtl15IeimRawDataFeeder;

// Reads the oscillogram records of an R26-family point's whole-day RUV files
// ("POINTn/yyyyMMdd/yyyyMMdd.RUV"): a 22-byte header ("WA", version 2, channel mask, periods map,
// voltage and current scale factors, begin and end in 100 us ticks of the file's day), then
// popcount(mask) x popcount(map & 0xFFFC) x 256 bytes of samples. Each record is handed to the
// oscillogram store in the body layout it keeps: flags 0, mask, periods map, begin and end biased
// by 2^31, the voltage scale for every set voltage bit and the current scale for every set current
// bit, the samples. A header that fails its checks is skipped together with its samples, warned
// about and reported as "RUV" with the record's size by the first of the two passes only.
// Importer thread only.
class Vtl15CeimR26RUVOscillograms final : public Vtl15CeimOscillograms
{
public:
    static constexpr int kHeaderBytes = 22;
    static constexpr quint8 kVersion = 2;
    // The shortest and longest record, in 100 us ticks (125 and 320 ms).
    static constexpr quint32 kShortestTicks = 1250;
    static constexpr quint32 kLongestTicks = 3200;

    // Makes the feeder of the context's point and range. The context must outlive the importer.
    Vtl15CeimR26RUVOscillograms(Vtl15CmimArchiveImportContex* context, quint8 nominalFrequency);
    ~Vtl15CeimR26RUVOscillograms() override;

    // Status_ArgumentInvalid without a feeder; else the import with a store of 1.1 times the
    // files' bytes (the store's records are a little longer than the files' ones).
    Status run();

    Status readRecord(QByteArray& data, Vtl15CmtDateTime& day) override;
    void rewind() override;

    // Twice the bytes of the point's RUV files (both passes read them).
    static quint64 sizeEstimate(Vtl15CmimArchiveImportContex* context);

    // The store's record of a header that passed its checks and its samples.
    static QByteArray storeRecord(const uchar* header, const QByteArray& samples);
    // Bytes of samples that follow the header.
    static quint32 sampleBytes(const uchar* header);

protected:
    QString reportText() const override;

private:
    // Status_Ok for a good header; Status_Analysis_DataError, with a warning, otherwise.
    Status validate(const uchar* header);
    void openFeeder();

    Vtl15CmimArchiveImportContex* m_context = nullptr;
    std::unique_ptr<Vtl15IeimRawDataFeeder> m_feeder;
    Vtl15CmtDateTime m_lastEnd;
    // The second pass reads the same records: its findings were told already.
    bool m_firstPass = true;
};

} // namespace Vtl15
