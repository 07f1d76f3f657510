#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Iwv.h"
#include "Vtl15Status.h"
#include "ui_Vtl15CwvTimelineSelector.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>

class QResizeEvent;
class QShowEvent;

namespace Vtl15 {

class Vtl15CmaHistoryProjectionTimeLine;
class Vtl15CpaSelection;
class Vtl15CwvImportDatabaseData;
class Vtl15IesVolumeQuery;

// The page of the analysis screen between reading an analyzer's data and analysing them: opens a
// downloaded recording (the dump archive or a recording folder), shows its time line per
// measurement point, lets the user pick a point on its line and narrow the range from the
// recording periods, then imports the chosen point and range into the temporary analysis archive
// for the analysis ("Data analysis") or a quick summary. It also saves the opened recording under
// a name of the user's choice. The import runs in the import dialog's importer thread; its
// outcome arrives queued. Its form is the Designer form Vtl15CwvTimelineSelector.ui. GUI thread.
class Vtl15CwvTimelineSelector : public Vtl15Iwv
{
    Q_OBJECT

public:
    // volumes: how the free space of a volume is read; null takes the platform's. Not owned.
    explicit Vtl15CwvTimelineSelector(QWidget* parent = nullptr,
                                      const Vtl15IesVolumeQuery* volumes = nullptr);
    ~Vtl15CwvTimelineSelector() override;

    // Opens the recording at path; false for an empty path or a recording without a time line.
    bool open(const QString& path);
    // Saves the opened recording: in place it is already stored, so only the dump archive, a
    // recording in a folder (a card, or what an analyzer handed over) or a save-as asks for a
    // destination; the recording is copied there, a folder packed into a recording file,
    // replacing an earlier file only once the copy is whole; the dump archive is then removed,
    // and the destination opened.
    // A copy that fails leaves the earlier file as it was and is told to the user in the
    // "recordingNotSavedMessage" window with the system's reason. True in every case.
    bool save(bool saveAs);

    const QString& path() const { return m_path; }
    const QSharedPointer<Vtl15CmaHistoryProjectionTimeLine>& projection() const
    {
        return m_spProjection;
    }
    // The display shift in nanoseconds of each measurement point (index 0 to 3).
    const QList<qint64>& timeShifts() const { return m_timeShifts; }

    virtual void updateView();
    virtual QSharedPointer<Vtl15CpaSelection> selection() const { return m_spSelection; }
    // True when the folder's volume has room for the files of the selected point.
    virtual bool hasSpaceForImport(const QString& folder) const;

    void retranslate() override;

signals:
    void signalAccepted();
    void signalUpdateTitle();
    void signalSummarize();

public slots:
    void slotBeginSelected(Vtl15::Vtl15CmtDateTime begin);
    void slotEndSelected(Vtl15::Vtl15CmtDateTime end);
    // "Data analysis": the import for the analysis after the free-space test
    // (Message_NoSpaceOnHardDrive when it fails).
    virtual void slotAccepted();
    void slotActionAnalyze();
    void slotUpdate();
    // Selects the measurement point of the line; the range is not used.
    void slotUpdateSelection(uint uiLine, const Vtl15::Vtl15CmtDateTimeRange& rTimeRange);
    void slotImportAccepted();
    void slotImportAndSummarizeAccepted();
    void slotImportAbort(Vtl15::Status eStatus);
    // "Quick summary": the import for a quick summary, without the free-space test.
    void slotSummarize();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using CompletionConnector = void (Vtl15CwvTimelineSelector::*)(Vtl15CwvImportDatabaseData*);

    void connectForAnalysis(Vtl15CwvImportDatabaseData* dialog);
    void connectForSummary(Vtl15CwvImportDatabaseData* dialog);
    // Starts the import of the selected point and range; false when nothing is selected.
    bool import(CompletionConnector connectCompletion);
    // Per point: the display shift from the recording's log, 0 when the program shows UTC.
    QList<qint64> readTimeShifts() const;
    QString modelName() const;
    bool hasFreeSpace(const QString& folder, quint64 neededBytes) const;
    void showNotSaved(const QString& destination, const QString& reason);
    // Deletes the running import's dialog; false when no import is running.
    bool endImport();
    // Gives the menu the width its entries need, as far as the time line keeps its least width.
    void fitMenu();

    QSharedPointer<Vtl15CmaHistoryProjectionTimeLine> m_spProjection;
    QSharedPointer<Vtl15CpaSelection> m_spSelection;
    QString m_path;
    QList<qint64> m_timeShifts;
    const Vtl15IesVolumeQuery* m_volumes = nullptr;
    // The menu's least width, the form's.
    int m_menuLeastWidth = 0;
    // The dialog of the running import, owned; null between imports.
    QPointer<Vtl15CwvImportDatabaseData> m_import;

    Ui_Vtl15CwvTimelineSelector m_ui{};
};

} // namespace Vtl15
