#pragma once

#include "Vtl15CeimOscillograms.h"

#include <QtSql/QSqlQuery>

namespace Vtl15 {

class Vtl15CmimSqlImportContex;

// The oscillograms of an earlier-generation analysis file (table "ruv_v1" of its SQLite database)
// read as the records of an R26 card's RUV files, in the order of their end times: flags byte 0,
// channel mask, period map, start and end as biased ticks of the end's day, one voltage scale per
// voltage channel and one current scale per current channel, then the stored samples. A row whose
// sample block does not match its masks is reported as "RUV" (expected size + 27) once, in the
// first pass, and skipped in both.
// Each row read, kept or not, advances the progress by 2048 bytes. Importer thread only.
class Vtl15CeimR26AnalysisOscillograms final : public Vtl15CeimOscillograms
{
public:
    static constexpr quint32 kRowProgressBytes = 2048;
    // The progress total counts each row twice (both passes read it).
    static constexpr quint64 kRowTotalBytes = 2 * kRowProgressBytes;

    // The context must outlive the importer; nominalFrequency: the recording's code.
    Vtl15CeimR26AnalysisOscillograms(Vtl15CmimSqlImportContex* context, quint8 nominalFrequency);
    ~Vtl15CeimR26AnalysisOscillograms() override;

    // The import with room for every row's record and its split; Status_ArgumentInvalid when the
    // size query gives no row (no table).
    Status run();

    Status readRecord(QByteArray& data, Vtl15CmtDateTime& day) override;
    void rewind() override;

    // Rows of "ruv_v1"; 0 without the table.
    static quint64 rowCount(Vtl15CmimSqlImportContex* context);

    // The record of one row and 00:00 UTC of its end's day; an empty record when the sample
    // block does not have the size of the masks (expectedSamples tells the size wanted).
    static QByteArray record(quint8 channelMask, quint16 periodsMap, quint64 beginUs, quint64 endUs,
                             float voltageScale, float currentScale, const QByteArray& samples,
                             Vtl15CmtDateTime& day, quint32& expectedSamples);

protected:
    QString reportText() const override;

private:
    Vtl15CmimSqlImportContex* m_context = nullptr;
    QSqlQuery m_rows;
    // Passes begun over the rows (each rewind begins one).
    int m_passes = 0;
};

} // namespace Vtl15
