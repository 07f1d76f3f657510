#pragma once

#include "Vtl15CaiR57.h"
#include "Vtl15CcdR35.h"
#include "Vtl15CpiRegistrationRecord.h"
#include "Vtl15CpiScreanRecord.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPointer>

namespace Vtl15 {
class Vtl15CmgAnalyzerUnit;
class Vtl15CmgFileInfo;
class Vtl15CmoiScreenDownload;
class Vtl15CpiRegistrationsInfoContainer;
class Vtl15CpiScreanInfoContainer;
} // namespace Vtl15

namespace Vtl {

// The download controller of the Linux-based meters (DVX-R91, JMV-R91, DVX-R91-PS, OQT-R57,
// HQZ-R57): the R35 controller, whose memory-size step also reads the meter's screenshot list
// ("SCREENS/") and recording list ("REG/") from the card, and which copies chosen screenshots to
// a local folder. Every card access is a directory or file-read task on the connected meter, one
// block per read. The models differ only in the card layout they name.
//
// Runs on the transfer commander's thread; the lists are published to the import screens'
// containers on their own thread.
class CollectLinuxMeterDataInformation : public Vtl15::Vtl15CcdR35
{
    Q_OBJECT

public:
    // Sizes of the leading parts of a recording's configuration file and log that are read.
    static constexpr int kConfigurationBytes = 1522;
    static constexpr int kLogBytes = 136;

    // model: the module name whose card layout the controller reads.
    explicit CollectLinuxMeterDataInformation(const QString& model, QObject* parent = nullptr);
    ~CollectLinuxMeterDataInformation() override;

    // The R35 controller's operations and the screenshot download.
    QSet<Vtl15::Vtl15Imo::Operation> supportedOperations() const override;
    // The folder's date as "yyMMdd", two digits, a dot and an extension of one to three
    // characters.
    QString recordingFilePattern(const QString& dateFolder) const override;
    // Copies the chosen screenshots to a local folder.
    Vtl15::Status processScreenDownload(const Vtl15::Vtl15CmoiScreenDownload& operation) override;

    // The import screens' lists the collections fill (not owned; either may be null). Until
    // they are set, each complete collection is brought into the installed import model's lists
    // by one merge pass of the analysis adapter (Vtl15CaiR57), on the model's thread.
    void setImportLists(Vtl15::Vtl15CpiRegistrationsInfoContainer* recordings,
                        Vtl15::Vtl15CpiScreanInfoContainer* screens);

    // The lists of the last collections, as published.
    QList<Vtl15::Vtl15CpiRegistrationRecord> recordings() const { return m_recordings; }
    QList<Vtl15::Vtl15CpiScreanRecord> screens() const { return m_screens; }

    Vtl15::Status collectScreens();
    Vtl15::Status collectRecordings();

protected:
    QString layoutModelName() const override { return m_model; }
    // The screenshots, then the recordings; the first failure is returned.
    Vtl15::Status collectFileList() override;

private:
    // Runs the operation as a task on the present unit and copies the completed one back:
    // Status_Dequeued when discarded (nothing run); a failed task's status (the operation left as
    // it was); Status_ArgumentInvalid, warned of as "invalid operation model type", when the task
    // hands back no operation of that type.
    template <typename Operation>
    Vtl15::Status run(Operation& operation);
    // "/" and then each folder of path, one directory change each.
    Vtl15::Status changeTo(const QString& path);
    Vtl15::Status list(QList<Vtl15::Vtl15CmgFileInfo>& entries);
    // The file-read blocks that hold size bytes on the present unit's link; 0 without a usable
    // link.
    int blocksFor(qint64 size) const;
    Vtl15::Status readBlocks(const QString& fileName, int count, QByteArray& data);
    // The bytes of a recording's files: those files lists of its folder (below the recordings
    // folder), and the files of each of its subfolders, listed in turn.
    Vtl15::Status recordingFilesSize(const QString& folder,
                                     const QList<Vtl15::Vtl15CmgFileInfo>& files, qint64& size);
    void publishScreens(bool complete);
    void publishRecordings(bool complete);

    const QString m_model;
    Vtl15::Vtl15CaiR57 m_analysis;
    bool m_listsChosen = false;
    QPointer<Vtl15::Vtl15CpiRegistrationsInfoContainer> m_recordingList;
    QPointer<Vtl15::Vtl15CpiScreanInfoContainer> m_screenList;
    QList<Vtl15::Vtl15CpiRegistrationRecord> m_recordings;
    QList<Vtl15::Vtl15CpiScreanRecord> m_screens;
};

} // namespace Vtl
