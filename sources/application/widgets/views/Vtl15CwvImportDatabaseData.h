#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CwgDialog.h"
#include "Vtl15Status.h"

#include <QtCore/QHash>
#include <QtCore/QSemaphore>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace Ui {
class Vtl15CwvImportDatabaseData;
}

namespace Vtl15 {

class Vtl15CegProgress;
class Vtl15CeimImporterQThread;

// The window-modal dialog of one import of recorded data into an archive: runs the importer
// thread with the installed models' strategies (its labelled lines go to the application's log
// file), follows its progress in the program's progress display, counts the invalid data it
// reports (and the aggregate records of lengths the recording's settings give none of) and shows
// them with the choice to go on with the valid data. It ends in exactly one of signalAccept() and
// signalAbort(status); signalImportDoneWithStatusOk() comes before the user's OK when invalid
// data were reported. Closing it is refused and reported as an abort with
// Status_Terminated; the owner deletes it. GUI thread.
class Vtl15CwvImportDatabaseData : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    // point is 0-based, -1 for all; an invalid range imports the whole recording.
    Vtl15CwvImportDatabaseData(const QString& sourcePath, const QString& archivePath,
                               const Vtl15CmtDateTimeRange& range, int point,
                               QWidget* parent = nullptr);
    // A running import is told to stop and waited for; its unfinished archive is removed.
    ~Vtl15CwvImportDatabaseData() override;

    // Starts the importer thread at high priority; once only.
    void start();
    void retranslate() override;

signals:
    void signalAccept();
    void signalAbort(Vtl15::Status status);
    void signalImportDoneWithStatusOk();

public slots:
    void slotFinish();
    void slotProgressInfo(QSharedPointer<QSemaphore> semaphoreAvailMessage, quint64 bytesTotal,
                          quint64 bytesNow);
    void slotProgressError(QSharedPointer<QSemaphore> semaphoreAvailMessage, quint64 bytesTotal,
                           quint64 bytesErrorNow, const QString& lastErrorMsg);
    // Aggregate records of a length the recording's settings give none of: named in the
    // message, one sentence a length, as invalid data are.
    void slotUnmatchedRecords(quint64 count, quint32 recordBytes, const QString& lengths);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Emits the final outcome unless one was emitted already.
    void finishWith(Status status);
    // Writes what was reported into label_badData and shows the dialog.
    void showReports();

    // The designer form: image, message label_badData, toolButton_ok and toolButton_cancel.
    std::unique_ptr<::Ui::Vtl15CwvImportDatabaseData> m_form;
    // Owned; null once the import has finished.
    Vtl15CeimImporterQThread* m_importer = nullptr;
    QSharedPointer<Vtl15CegProgress> m_progress;
    // Bytes of invalid data by the importer's message.
    QHash<QString, quint64> m_errors;
    // The sentences on records of a length the settings give none of, in their order.
    QStringList m_unmatched;
    bool m_started = false;
    // signalAccept or signalAbort has been emitted: the owner takes the first one only.
    bool m_outcomeSent = false;
};

} // namespace Vtl15
