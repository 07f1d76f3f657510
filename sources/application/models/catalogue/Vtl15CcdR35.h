#pragma once

#include "Vtl15Icd.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15ImgDirTreeLayout;

// The model part of the download controller of the R35 generation (R35, R35b, R35m and the base
// of the other models' controllers): which point and log operations it takes, how its day
// folders and recording files are named and which card layout it reads. The card routines that
// size, download and remove a point come with the link side's controller base; until it is
// connected every point and log operation ends with Status_NotSet.
class Vtl15CcdR35 : public Vtl15Icd
{
    Q_OBJECT

public:
    explicit Vtl15CcdR35(QObject* parent = nullptr);
    ~Vtl15CcdR35() override = default;

    // Point size, download and removal, log import and recovery.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // Routes the operation by its type; an operation of another type gives Status_ArgumentInvalid
    // ("Unsupported operation:"), the screen download Status_NotSet.
    Status process(Vtl15Imo& operation) override;

    // "yyyyMMdd".
    virtual QString dateFolderFormat() const;
    // The regular expression the recorded files of a day folder match: the folder's date as
    // "yyMMdd", two digits and the extension of an aggregate (PQA), event (VOV), RMS (PQR),
    // signal (PQS) or oscillogram (RUV) file.
    virtual QString recordingFilePattern(const QString& dateFolder) const;
    // A folder name that reads as a date in dateFolderFormat.
    bool isDateFolder(const QString& folder) const;
    // A file name that matches the pattern of its day folder; none in a folder that is no date.
    bool isRecordingFile(const QString& dateFolder, const QString& fileName) const;
    // The card layout of the model, looked up through the installed module of its name; null
    // (with "unable to obtain dir tree specs") when that module is not installed.
    const Vtl15ImgDirTreeLayout* dirTreeSpecs() const;

protected:
    // The module name whose card layout the controller reads.
    virtual QString layoutModelName() const;
    // The extensions of the recorded files, as one alternation of the pattern.
    virtual QString recordingExtensions() const;
    // The day folder's part of a file name: its date as "yyMMdd" (empty for a folder that is no
    // date).
    virtual QString fileNameStem(const QString& dateFolder) const;
};

} // namespace Vtl15
