#include "Vtl15IeimArchImportStrategy.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QtDebug>

#include <cstdio>

namespace Vtl15 {

Vtl15IeimArchImportStrategy::Vtl15IeimArchImportStrategy(const QString& sourcePath,
                                                         const QString& archivePath,
                                                         const Vtl15CmtDateTimeRange& range,
                                                         int point)
    : m_archivePath(archivePath)
    , m_scratchPath(scratchPathOf(archivePath))
    , m_raw(sourcePath)
    , m_context(&m_raw, &m_archive, range, point)
{
    // A failed creation shows later, as the status of the first step that writes.
    m_archive.create(m_scratchPath, 1);
}

Vtl15IeimArchImportStrategy::~Vtl15IeimArchImportStrategy()
{
    if (!m_finished)
        discardScratch();
}

QString Vtl15IeimArchImportStrategy::scratchPathOf(const QString& archivePath)
{
    const QFileInfo info(archivePath);
    return info.absolutePath()
        + QStringLiteral("/.%1.importing-%2")
              .arg(info.fileName())
              .arg(QCoreApplication::applicationPid());
}

Status Vtl15IeimArchImportStrategy::finishImport(Status result)
{
    m_finished = true;
    if (result != Status_Ok || m_context.isEndOfFeedForced()) {
        discardScratch();
        return result != Status_Ok ? result : Status_Terminated;
    }
    const Status closed = m_archive.close();
    if (closed != Status_Ok) {
        discardScratch();
        return closed;
    }
    // rename replaces an existing archive in one step, so a reader sees the old archive or the
    // new one, never a mixture.
    if (std::rename(QFile::encodeName(m_scratchPath).constData(),
                    QFile::encodeName(m_archivePath).constData())
        != 0) {
        qWarning() << "Unable to replace the archive" << m_archivePath
                   << statusToString(Status_WriteError);
        discardScratch();
        return Status_WriteError;
    }
    return Status_Ok;
}

void Vtl15IeimArchImportStrategy::discardScratch()
{
    if (m_archive.isOpen())
        m_archive.close();
    QFile::remove(m_scratchPath);
}

} // namespace Vtl15
