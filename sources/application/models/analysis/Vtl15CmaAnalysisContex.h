#pragma once

#include "RecordingPeriod.h"

#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

namespace Vtl15 {

class Vtl15CmstEventsMarkers;
class Vtl15CpaSelection;
class Vtl15IeaArchiver;

// The shared state of one opened analysis: the archive, the time selection every analysis view
// follows, the events the user marked and the archive's recording periods. The analysis window
// creates it and hands it to its views as a QSharedPointer; the selection and the markers are
// never null. GUI thread only.
class Vtl15CmaAnalysisContex : public QObject
{
    Q_OBJECT

public:
    using Periods = QVector<RecordingPeriod>;

    // No archive, a selection with shift 0 and mode 0, new markers, no periods.
    explicit Vtl15CmaAnalysisContex(QObject* parent = nullptr);
    // The selection gets the recording's time offset (ns) and the program's time-zone setting
    // and, as its available and selected range, the archive's recorded range ("metaConfig"; an
    // archive without one leaves the invalid range the reader gives after "readRange Error").
    Vtl15CmaAnalysisContex(const QSharedPointer<Vtl15IeaArchiver>& archive, qint64 timeOffset,
                           int timeZone, const Periods& periods, QObject* parent = nullptr);
    ~Vtl15CmaAnalysisContex() override;

    QSharedPointer<Vtl15IeaArchiver>& archiver() { return m_archive; }
    const QSharedPointer<Vtl15IeaArchiver>& archiver() const { return m_archive; }
    QSharedPointer<Vtl15CpaSelection>& selection() { return m_selection; }
    const QSharedPointer<Vtl15CpaSelection>& selection() const { return m_selection; }
    QSharedPointer<Vtl15CmstEventsMarkers>& eventsMarkers() { return m_eventsMarkers; }
    const QSharedPointer<Vtl15CmstEventsMarkers>& eventsMarkers() const { return m_eventsMarkers; }

    // A copy: changing it leaves the context's periods as they are.
    Periods recordingPeriods() const { return m_periods; }

    // Set by the views when the analysis has unsaved changes.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // Replaces the archive (the previous one is released) and emits signalNewArchiverBinded(),
    // also when it is the same archive.
    void setArchiver(const QSharedPointer<Vtl15IeaArchiver>& archive);

signals:
    // A new archive is bound: the analysis window rebuilds its readers and projections on it.
    void signalNewArchiverBinded();

private:
    QSharedPointer<Vtl15IeaArchiver> m_archive;
    QSharedPointer<Vtl15CpaSelection> m_selection;
    QSharedPointer<Vtl15CmstEventsMarkers> m_eventsMarkers;
    Periods m_periods;
    bool m_modified = false;
};

} // namespace Vtl15
