#pragma once

#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CwgAnalysisStatus.h"
#include "Vtl15CwgHistorySelector.h"
#include "Vtl15Iwv.h"
#include "ui_Vtl15CwvAnalysis.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class RamSortingCache;
class Vtl15CegCopyFileThread;
class Vtl15CegProgress;
class Vtl15CmaAnalysisContex;
class Vtl15CmaHistoryDateInfo;
class Vtl15CwgConfigurationMenuAnalysis;
class Vtl15CwvSettingsPreview;
class Vtl15IesVolumeQuery;
class Vtl15IwvPreview;

// The analysis window: opens an archive for analysis, shares its analysis context with the
// general, measurements, events and configuration views, couples the time line with the view the
// user chose, reloads the result tables a second after the time selection stops changing, and
// saves the analysis (the marked events in place, or a copy on a worker thread). Page 3 of the
// analysis screen. GUI thread; only the copy runs on a thread of its own.
class Vtl15CwvAnalysis : public Vtl15Iwv
{
    Q_OBJECT

public:
    // Delay between the last change of the time selection and the reload of the tables.
    static constexpr int kReloadDelayMs = 1000;
    // Poll period of the copy's progress.
    static constexpr int kCopyPollMs = 500;

    // volumes: the free-space query of the saves (not owned); null takes the platform's.
    explicit Vtl15CwvAnalysis(QWidget* parent = nullptr,
                              const Vtl15IesVolumeQuery* volumes = nullptr);
    ~Vtl15CwvAnalysis() override;

    // Opens the archive for analysis. False for an empty path, an archive that cannot be opened
    // or one of another version; the analysis bound before then stays.
    bool open(const QString& path);
    // As open; then the measurements view runs its quick summary.
    bool summarize(const QString& path);
    // Saves the analysis: the marks into the archive itself, or into a copy the user names (also
    // for the temporary analysis archive without saveAs). False when nothing is saved. A copy
    // that fails other than by the user's cancel is told in the "analysisNotSavedMessage" window;
    // the analysis then stays on its archive.
    bool save(bool saveAs);
    // Asks whether to save a modified analysis; false when the user stays.
    bool canClose();

    QString fileName() const;
    qint64 timeShift() const;
    int timeZone() const;
    bool isModified() const;
    bool isAnalyzerSupported() const;
    bool isStandardData() const;
    QString modelName() const;
    int configurationNumber() const;
    bool isReportIdle() const;

    const QSharedPointer<Vtl15CmaAnalysisContex>& analysisContext() const
    {
        return m_spAnalysisContex;
    }
    const Ui_Vtl15CwvAnalysis& form() const { return ui; }
    Vtl15CwvSettingsPreview* settingsPreview() const { return m_pSettingsPreview; }
    Vtl15CwgConfigurationMenuAnalysis* configurationMenu() const { return m_pConfigurationMenu; }
    const QTimer& reloadTimer() const { return m_sqlTimer; }
    // The copy of a save in progress; null otherwise.
    Vtl15CegCopyFileThread* copyThread() const { return m_spCopyThread.get(); }

    void retranslate() override;

signals:
    void signalUpdateTitle();
    // A copy of the archive ended (successfully or not).
    void signalCopyDone();

public slots:
    void slotEventSelectionChange();
    void slotNewArchiverBinded();
    void slotSelectionChanged();
    void slotLoadSqlModelsTimerTimeOut();
    void slotViewLinkHint(const Vtl15::Vtl15CmtDateTimeRange& rDateTimeRange, const uint uiLine);
    void slotProgressUpdate();
    void slotDocumentSaveDetails();

private:
    // The controls the progress manager disables while a long operation runs.
    QList<QWidget*> lockedControls() const;
    // The result view of a selection; null for the configuration and unknown values.
    Vtl15IwvPreview* resultView(int selection) const;
    void bindContext(const QSharedPointer<Vtl15CmaAnalysisContex>& context);
    bool hasFreeSpace(const QString& folder, quint64 neededBytes) const;
    void copyArchive();
    // Runs the events until the copy in progress ends; true when it succeeded.
    bool waitForCopy();
    // Stores the marks in the archive's "E/R1" and opens it again; false when nothing is stored.
    bool writeEventMarks(const QVector<Vtl15CmstSingleEvent>& marks);

    Ui_Vtl15CwvAnalysis ui{};
    Vtl15CwvSettingsPreview* m_pSettingsPreview = nullptr;
    Vtl15CwgConfigurationMenuAnalysis* m_pConfigurationMenu = nullptr;
    Vtl15CwgAnalysisStatus m_status;
    QTimer m_sqlTimer;
    QSharedPointer<Vtl15CmaAnalysisContex> m_spAnalysisContex;
    QString m_sourcePath;
    QString m_destinationPath;
    std::shared_ptr<Vtl15CegProgress> m_spSaveProgress;
    std::shared_ptr<Vtl15CegCopyFileThread> m_spCopyThread;
    std::shared_ptr<QTimer> m_spProgressTimer;
    QSharedPointer<Vtl15CmaHistoryDateInfo> m_spHistoryDateInfo;
    QSharedPointer<RamSortingCache> m_spSortingCache;
    const Vtl15IesVolumeQuery* m_volumes = nullptr;
    bool m_copySucceeded = false;
};

} // namespace Vtl15
