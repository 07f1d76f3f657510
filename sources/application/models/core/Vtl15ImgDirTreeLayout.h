#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// The layout of one analyzer model's memory card: where its identity file, its log and the folder
// and data file of every measurement point lie. Layouts are stateless; every answer is a constant,
// so any thread may ask at any time. Points are looked up by their index unless a layout says
// otherwise.
class Vtl15ImgDirTreeLayout
{
public:
    Vtl15ImgDirTreeLayout() = default;
    Vtl15ImgDirTreeLayout(const Vtl15ImgDirTreeLayout&) = default;
    Vtl15ImgDirTreeLayout& operator=(const Vtl15ImgDirTreeLayout&) = default;
    virtual ~Vtl15ImgDirTreeLayout() = default;

    // The analyzer's identity file at the card root.
    virtual QString identityFileName() const = 0;
    // The identity file inside a point folder; empty when the root file serves every point.
    virtual QString pointIdentityFileName() const = 0;
    // The identity file of the point relative to the card root: the root file when there is no
    // point file, else the point's folder, "/" and the point file (without pointFolderPrefix).
    virtual QString pointIdentityFilePath(const Vtl15CmgMeasurementPointNumber& point) const;
    // The analyzer's event log at the card root.
    virtual QString logFileName() const = 0;
    // The log inside a point folder; empty when the root log serves every point.
    virtual QString pointLogFileName() const = 0;
    // The log of the point, by the same rule as pointIdentityFilePath.
    virtual QString pointLogFilePath(const Vtl15CmgMeasurementPointNumber& point) const;
    // The points the card can hold, lowest index first.
    virtual const QList<Vtl15CmgMeasurementPointNumber>& measurementPoints() const = 0;
    // The point's recordings folder; empty for a point the layout does not have.
    virtual QString pointFolder(const Vtl15CmgMeasurementPointNumber& point) const = 0;
    // The point's data (configuration) file inside its folder; empty for an unknown point.
    virtual QString pointDataFileName(const Vtl15CmgMeasurementPointNumber& point) const = 0;
    // Whether every point folder keeps a norm configuration file (normConfigFileName). True here.
    virtual bool hasNormConfigFile() const;
    // The folder path in front of every point folder; the point's absolute folder on the card is
    // "/" + pointFolderPrefix() + pointFolder(point).
    virtual QString pointFolderPrefix() const = 0;
    // Further files of the point, listed and downloaded with its data file. Empty here.
    virtual QStringList pointFileNames(const Vtl15CmgMeasurementPointNumber& point) const;
    // Further files any point folder may hold. Empty here.
    virtual QStringList pointFolderFileNames() const;

    // ".recovered": appended to a log path, names the analyzer's restored copy of that log.
    static QString recoveredFileSuffix();
    // "NORM.CFG": the norm configuration file of a point folder.
    static QString normConfigFileName();
};

} // namespace Vtl15
