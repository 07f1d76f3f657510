#pragma once

#include "Vtl15IcdRnx.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15ImgDirTreeLayout;

// The model part of the download controller of the R35 generation (R35, R35b, R35m and the base
// of the other models' controllers): how its day folders and recording files are named and which
// card layout it reads. Sizing, download, removal and the log check are the shared controller's.
class Vtl15CcdR35 : public Vtl15IcdRnx
{
    Q_OBJECT

public:
    explicit Vtl15CcdR35(QObject* parent = nullptr);
    ~Vtl15CcdR35() override = default;

    // "yyyyMMdd".
    QString dateFolderFormat() const override;
    // The regular expression the recorded files of a day folder match: the folder's date as
    // "yyMMdd", two digits and the extension of an aggregate (PQA), event (VOV), RMS (PQR),
    // signal (PQS) or oscillogram (RUV) file.
    QString recordingFilePattern(const QString& dateFolder) const override;
    // A folder name that reads as a date in dateFolderFormat.
    bool isDateFolderName(const QString& folder) const override;
    // A file name that matches the pattern of its day folder; none in a folder that is no date.
    bool isRecordingFileName(const QString& dateFolder, const QString& fileName) const override;
    // The card layout of the model, looked up through the installed module of its name; null
    // (with "unable to obtain dir tree specs") when that module is not installed.
    const Vtl15ImgDirTreeLayout* dirTreeSpecs() const override;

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
