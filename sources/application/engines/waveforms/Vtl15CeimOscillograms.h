#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Status.h"
#include "WaveformLayout.h"

#include <QtCore/QByteArray>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;

// The import of oscillogram records into the archive ("O/D1", "O/M1", "O/B1"), whatever file
// they come from: a derived class reads the records, this base splits off the periods a record
// carries from the window before it (they join the previous record when it is that window, or
// become a record of their own) and writes them in two passes. A record's periods hold as many
// samples per channel as the analyzer type records at the point's frequency (205/204 or 171/170
// for most types, 256 for the R26 family). A record that cannot be split is reported under the
// reader's report text and skipped; the store's begin, every add and its finishing are checked.
// Importer thread only.
class Vtl15CeimOscillograms
{
public:
    // The nominal-frequency codes of the recording's point.
    static constexpr quint8 kFrequency50Hz = 0;
    static constexpr quint8 kFrequency60Hz = 1;
    static constexpr quint8 kFrequencyDc = 2;

    using Part = QPair<QByteArray, Vtl15CmtDateTime>;
    // The import's report operation: text and byte count of damaged or skipped input.
    using Report = std::function<void(const QString& text, quint64 bytes)>;

    // archive: where the records go (must outlive the importer); analyzerType: the recording's
    // analyzer type, which says how many samples a period holds; nominalFrequency: the point's
    // code, which says which periods a record carries and how long they are.
    Vtl15CeimOscillograms(Vtl15CeaArchiverTRVAR20* archive, quint8 analyzerType,
                          quint8 nominalFrequency, Report report);
    virtual ~Vtl15CeimOscillograms();

    Vtl15CeimOscillograms(const Vtl15CeimOscillograms&) = delete;
    Vtl15CeimOscillograms& operator=(const Vtl15CeimOscillograms&) = delete;

    // The next record (body from the flags byte on) and the start of its file's day:
    // Status_EndOfFile after the last one.
    virtual Status readRecord(QByteArray& data, Vtl15CmtDateTime& day) = 0;
    // Starts reading again from the first record.
    virtual void rewind() = 0;

    // The next record part, joined and split as the class says.
    Status nextRecord(QByteArray& data, Vtl15CmtDateTime& day);

    // Both passes with a store of capacity bytes. Status_Ok without a record or for an analyzer
    // type without an oscillogram layout (nothing is written then, the latter with a warning);
    // otherwise the first failure of the reader (not the end of the data), the store or
    // Status_OperationError for an empty record.
    Status import(quint64 capacity);

    // The parts of one record: none (the record is damaged, its size is not what its masks and
    // the layout's sample counts make, or the frequency code is unknown), the record itself, or
    // the carried periods and the record's own periods.
    static QVector<Part> split(const QByteArray& data, Vtl15CmtDateTime day,
                               quint8 nominalFrequency, const WaveformLayout& layout);

    // The instant a biased tick of the day stands for; 0 before 1970.
    static Vtl15CmtDateTime tickTime(Vtl15CmtDateTime day, quint32 tick);
    // 00:00 UTC of the instant's day.
    static Vtl15CmtDateTime dayOf(Vtl15CmtDateTime instant);
    // [start, end] of a record, or [end, end] with the warning " rFrom: … > rTo: …" when the end
    // lies before the start.
    static Vtl15CmtDateTimeRange spanOf(Vtl15CmtDateTime start, Vtl15CmtDateTime end);

protected:
    // The text damaged records are reported under ("RUV").
    virtual QString reportText() const = 0;
    void report(const QString& text, quint64 bytes) const;

private:
    Vtl15CeaArchiverTRVAR20* m_archive = nullptr;
    quint8 m_nominalFrequency = kFrequency50Hz;
    Status m_layoutStatus = Status_Ok;
    WaveformLayout m_layout;
    Report m_report;
    QVector<Part> m_queue;
};

} // namespace Vtl15
