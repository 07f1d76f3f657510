#pragma once

#include "Vtl15CmgR35DirTreeLayout.h"

namespace Vtl {

// The memory-card layout of the Linux-based meters: one recording at a time below "REG/", each in
// a folder "RG" + six digits of its number with its own identity file, log and data files; a card
// root with "INFO.TXT" and the screenshots folder. Also the base of the OQT-R57 and HQZ-R57
// layouts, which differ only in the names of their logs. Stateless; any thread may ask.
class LinuxMeterFileLayoutSDCard : public Vtl15::Vtl15CmgR35DirTreeLayout
{
public:
    QString identityFileName() const override;
    QString pointIdentityFileName() const override;
    QString logFileName() const override;
    QString pointLogFileName() const override;
    // A single point: index 0, number 1.
    const QList<Vtl15::Vtl15CmgMeasurementPointNumber>& measurementPoints() const override;
    // "RG" + the point's number zero-filled to six digits (the number is the recording number on
    // these meters, so it may exceed the point range): 1 gives RG000001. A number of more digits
    // is written whole (RG1234567), a name no recording folder of the card has, so it never
    // reaches another recording's folder.
    QString pointFolder(const Vtl15::Vtl15CmgMeasurementPointNumber& point) const override;
    // The folder name followed by ".PQC".
    QString pointDataFileName(const Vtl15::Vtl15CmgMeasurementPointNumber& point) const override;
    QString pointFolderPrefix() const override;
    // The point's log, its identity file and "RG" + the number as in the folder name + ".QVR".
    QStringList pointFileNames(const Vtl15::Vtl15CmgMeasurementPointNumber& point) const override;
    QStringList pointFolderFileNames() const override;

    // Regular expressions (case-sensitive, whole name) of the card's entries: a recording folder,
    // a recording's configuration file, a screenshot and a screenshot's text.
    static QString recordingFolderPattern();
    static QString recordingConfigurationPattern();
    static QString screenshotPattern();
    static QString screenshotTextPattern();
    // The screenshots folder at the card root, with its trailing slash.
    static QString screenshotFolder();

protected:
    // The number zero-filled to at least six digits.
    static QString folderNumber(int number);
};

} // namespace Vtl
