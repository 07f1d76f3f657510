#pragma once

#include "Vtl15IcdDocumentController.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15Cps;
class Vtl15IasSettingsDocuments;
class Vtl15IsxpsAnalyzerModels;

// Saves and loads analyzer settings files for the configuration screens: one measurement point
// of the locally edited document (document 0 of the documents seam) as a point copy, or the whole
// document as an analyzer configuration file. Made on the stack where needed; use it on the
// thread that owns the documents. Files are written through QSaveFile, so a failed write leaves
// the old file.
class Vtl15Ccs : public Vtl15IcdDocumentController
{
public:
    // documents: the settings presenter in the program (not owned); models: the installed
    // analyzer models the codecs check a point against (not owned; null: none, nothing is read).
    Vtl15Ccs(Vtl15IasSettingsDocuments& documents, const Vtl15IsxpsAnalyzerModels* models);
    ~Vtl15Ccs() override = default;

    // Writes that point of document 0 as a point copy; the writing status.
    virtual Status save(const Vtl15CmgMeasurementPointNumber& point, const QString& path);
    // Reads the file into that point of document 0; the reading status, or the point codec's
    // when the text cannot be read as a point copy (a text that is not XML changes nothing).
    virtual Status load(const Vtl15CmgMeasurementPointNumber& point, const QString& path);
    // Reads an analyzer configuration file into document 0 (the reading status) or writes it.
    Status loadSettingsFile(const QString& path);
    Status saveSettingsFile(const QString& path);
    // Reads an R26-family settings file ("OQTR26") into document 0 through the R26 settings
    // adapter: the memory split and the four points. The reading status; Status_NotSet, with the
    // document as it was, for a text the codec refuses; a partly read file is taken over as far
    // as it was read, with Status_Ok.
    Status loadR26Settings(const QString& path);

    // The file's status when it was read, else the codec's status (Status_Ok, PartiallyRead or a
    // refusal that leaves the document as it was).
    static Status readSettingsFile(Vtl15Cps& document, const QString& path,
                                   const Vtl15IsxpsAnalyzerModels* models);

    // Reads the whole file: Status_Ok, or by the file error ReadError, OpenError, AccessDenied,
    // IOError.
    static Status readFile(const QString& path, QByteArray& bytes);
    // Creates the missing folders and replaces the file: Status_Ok, or OpenError, WriteError,
    // AccessDenied, IOError.
    static Status writeFile(const QString& path, const QByteArray& bytes);

private:
    Vtl15IasSettingsDocuments& m_documents;
    const Vtl15IsxpsAnalyzerModels* m_models = nullptr;
};

} // namespace Vtl15
