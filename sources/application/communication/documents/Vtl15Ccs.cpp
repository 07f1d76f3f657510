/*
 * Moves analyzer settings between files on disk and settings documents in memory. Loading runs
 * readFile first and hands the bytes to a codec built around the target, so a file that cannot be
 * read never reaches a document; saving serializes first and passes the result to writeFile. Both
 * file helpers translate Qt's file errors through small tables, so callers see one set of Status
 * values. The object keeps a reference to the documents and a pointer to the models, and both must
 * outlive it.
 */
#include "Vtl15Ccs.h"

#include "SaveFileCommit.h"
#include "Vtl15CasR26.h"
#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15Cps.h"
#include "Vtl15CsxCopyOfMeasurementPointSettings.h"
#include "Vtl15CsxR26msAnalyzer.h"
#include "Vtl15Csxps.h"
#include "Vtl15IasSettingsDocuments.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <cstddef>

namespace Vtl15 {

namespace {

struct FileErrorRow
{
    QFileDevice::FileError error;
    Status status;
};

// Reading and writing errors with a status of their own; any other error is Status_IOError.
constexpr FileErrorRow kReadErrors[] = {{QFileDevice::ReadError, Status_ReadError},
                                        {QFileDevice::OpenError, Status_OpenError},
                                        {QFileDevice::PermissionsError, Status_AccessDenied}};
constexpr FileErrorRow kWriteErrors[] = {{QFileDevice::OpenError, Status_OpenError},
                                         {QFileDevice::WriteError, Status_WriteError},
                                         {QFileDevice::PermissionsError, Status_AccessDenied}};

// The array length is deduced from the argument, so a row added to either table is searched
// without a count to keep in step. Example: WriteError looked up in kReadErrors matches no row and
// gives Status_IOError.
template <std::size_t N>
Status statusOf(const FileErrorRow (&rows)[N], QFileDevice::FileError error)
{
    for (const FileErrorRow& row : rows) {
        if (row.error == error)
            return row.status;
    }
    return Status_IOError;
}

Status readStatusOf(QFileDevice::FileError error)
{
    return statusOf(kReadErrors, error);
}

Status writeStatusOf(QFileDevice::FileError error)
{
    return statusOf(kWriteErrors, error);
}

} // namespace

Vtl15Ccs::Vtl15Ccs(Vtl15IasSettingsDocuments& documents, const Vtl15IsxpsAnalyzerModels* models)
    : m_documents(documents)
    , m_models(models)
{
}

Status Vtl15Ccs::save(const Vtl15CmgMeasurementPointNumber& point, const QString& path)
{
    Vtl15CsxCopyOfMeasurementPointSettings codec(&m_documents.settings(0).measurementPoint(point),
                                                 m_models);
    return writeFile(path, codec.serialize());
}

Status Vtl15Ccs::load(const Vtl15CmgMeasurementPointNumber& point, const QString& path)
{
    QByteArray text;
    const Status read = readFile(path, text);
    if (read != Status_Ok)
        return read;
    // The codec gets a pointer to the point inside the document itself, so what it reads goes
    // straight into the live settings.
    Vtl15CsxCopyOfMeasurementPointSettings codec(&m_documents.settings(0).measurementPoint(point),
                                                 m_models);
    // A copy that cannot be read is a failure the paste reports, not a silent success.
    return codec.deserialize(text);
}

Status Vtl15Ccs::loadSettingsFile(const QString& path)
{
    QByteArray text;
    const Status read = readFile(path, text);
    if (read != Status_Ok)
        return read;
    Vtl15Csxps codec(&m_documents.settings(0), m_models, nullptr);
    codec.deserialize(text);
    // Status_Ok says that the file was read; what the codec made of the text is not part of it.
    // readSettingsFile returns the codec's status.
    return Status_Ok;
}

Status Vtl15Ccs::loadR26Settings(const QString& path)
{
    QByteArray text;
    const Status read = readFile(path, text);
    if (read != Status_Ok)
        return read;
    // The text is parsed into a separate R26 model and taken over by the adapter afterwards, so a
    // refused text ends here before document 0 is touched.
    Vtl15CmsR26Analyzer analyzer;
    Vtl15CsxR26msAnalyzer codec(&analyzer);
    const Status parsed = codec.read(text);
    if (parsed != Status_Ok && parsed != Status_PartiallyRead) {
        qWarning() << "unable to parse R26 settings file. status:" << statusToString(parsed);
        return Status_NotSet;
    }
    const Vtl15CasR26 adapter(Vtl15CmgR26ModuleId::name(), &m_documents);
    return adapter.read(Vtl15CasR26::kLocalDocumentIndex, analyzer);
}

Status Vtl15Ccs::saveSettingsFile(const QString& path)
{
    Vtl15Csxps codec(&m_documents.settings(0), m_models, nullptr);
    return writeFile(path, codec.serialize());
}

Status Vtl15Ccs::readSettingsFile(Vtl15Cps& document, const QString& path,
                                  const Vtl15IsxpsAnalyzerModels* models)
{
    QByteArray text;
    const Status read = readFile(path, text);
    if (read != Status_Ok)
        return read;
    Vtl15Csxps codec(&document, models, nullptr);
    return codec.deserialize(text);
}

Status Vtl15Ccs::readFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const Status status = readStatusOf(file.error());
        qWarning().noquote() << "unable to read settings file. status:" << statusToString(status);
        return status;
    }
    bytes = file.readAll();
    // readAll has no failure result of its own and returns whatever it got, so the file's error
    // state has to be asked afterwards.
    if (file.error() != QFileDevice::NoError) {
        const Status status = readStatusOf(file.error());
        qWarning().noquote() << "unable to read settings file. status:" << statusToString(status);
        return status;
    }
    return Status_Ok;
}

Status Vtl15Ccs::writeFile(const QString& path, const QByteArray& bytes)
{
    // The result of mkpath is not looked at: if the folder could not be made, the open below fails
    // and supplies the status.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const Status status = writeStatusOf(file.error());
        qWarning().noquote() << "unable to write settings file. status:" << statusToString(status);
        return status;
    }
    // A short write counts as a failure, and commitWhole runs only once all bytes were taken. On
    // the early return the QSaveFile is destroyed without a commit, which drops its temporary
    // file.
    if (file.write(bytes) != bytes.size() || !commitWhole(file)) {
        const Status status = writeStatusOf(file.error());
        qWarning().noquote() << "unable to write settings file. status:" << statusToString(status);
        return status;
    }
    return Status_Ok;
}

} // namespace Vtl15
