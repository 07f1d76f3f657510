#include "Vtl15CsxmApplicationFile.h"

#include "Vtl15CsxplLiveMode.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpaConfiguration.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15Cpe.h"
#include "Vtl15Cpl.h"

#include "ReportAdditionalData.h"
#include "ReportsModelSettingsCsv.h"

#include "SaveFileCommit.h"
#include "UnreadableUserFiles.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

namespace Vtl15 {
namespace {

const QString kTariffsOpen = QStringLiteral("<Tariffs>");
const QString kTariffsClose = QStringLiteral("</Tariffs>");

Status openStatus(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError: return Status_Ok;
    case QFileDevice::ReadError: return Status_ReadError;
    case QFileDevice::OpenError: return Status_OpenError;
    case QFileDevice::PermissionsError: return Status_AccessDenied;
    case QFileDevice::WriteError: return Status_WriteError;
    default: return Status_IOError;
    }
}

} // namespace

QString Vtl15CsxmApplicationFile::fileName()
{
    return QStringLiteral("/DefaultUser.config");
}

QString Vtl15CsxmApplicationFile::legacyFolderName()
{
    return QStringLiteral("/.Vantrel 3");
}

QString Vtl15CsxmApplicationFile::keptAsideSuffix()
{
    return Vtl15::keptAsideSuffix();
}

Vtl15CsxmApplicationFile::Vtl15CsxmApplicationFile(const Vtl15CsxmApplication::Groups& groups,
                                                   const Vtl15CpcTariffs* defaultTariffs)
    : m_groups(groups)
    , m_defaultTariffs(defaultTariffs)
{
}

QString Vtl15CsxmApplicationFile::readPath()
{
    const QString writable = writePath();
    if (QFileInfo::exists(writable))
        return writable;
    return QDir::homePath() + legacyFolderName() + fileName();
}

QString Vtl15CsxmApplicationFile::writePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + fileName();
}

Status Vtl15CsxmApplicationFile::load(const QString& path)
{
    m_keptAsidePath.clear();
    QFile file(path);
    Status status = Status_Ok;
    QByteArray text;
    if (!file.open(QIODevice::ReadOnly)) {
        status = openStatus(file.error());
    } else {
        text = file.readAll();
        if (file.error() != QFileDevice::NoError)
            status = openStatus(file.error());
        file.close();
    }

    if (status == Status_Ok) {
        QDomDocument document;
        const QDomElement root =
            topElementNamed(text, Vtl15CsxmApplication(m_groups).tagName(), document);
        if (root.isNull()) {
            status = Status_ReadError;
        } else {
            Vtl15CsxmApplication codec(m_groups);
            const Status read = codec.readElement(root);
            if (read != Status_Ok)
                qWarning() << "program configuration read in part. status:" << statusToString(read);
            m_documentVersion = codec.documentVersion();
            if (!text.contains(kTariffsOpen.toUtf8()) && !text.contains(kTariffsClose.toUtf8())
                && m_groups.configuration != nullptr && m_defaultTariffs != nullptr)
                m_groups.configuration->tariffs() = *m_defaultTariffs;
            noteUserFileRead(path);
            m_modified = false;
            return Status_Ok;
        }
    }

    // The user's file, there but not read, must survive the factory settings saved over it.
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        qWarning() << "program configuration file is not readable:" << path
                   << "status:" << statusToString(status);
        keepAside(path);
    }
    qWarning() << "couldn't load user settings, loading factory settings instead. status:"
               << statusToString(status);
    applyFactorySettings();
    return status;
}

Status Vtl15CsxmApplicationFile::save(const QString& path)
{
    if (isWriteRefused(path)) {
        qWarning() << "couldn't save user settings, the unreadable file is not written over:"
                   << path << "status:" << statusToString(Status_AccessDenied);
        return Status_AccessDenied;
    }
    const QByteArray text = Vtl15CsxmApplication(m_groups).serialize();
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        qWarning() << "couldn't save user settings:" << path
                   << "status:" << statusToString(Status_OpenError);
        return Status_OpenError;
    }
    // Written beside the file and renamed over it only when complete.
    QSaveFile file(path);
    Status status = Status_Ok;
    if (!file.open(QIODevice::WriteOnly))
        status = openStatus(file.error());
    else if (file.write(text) != text.size())
        status = Status_WriteError;
    if (status == Status_Ok && !commitWhole(file))
        status =
            file.error() == QFileDevice::NoError ? Status_WriteError : openStatus(file.error());
    if (status != Status_Ok) {
        file.cancelWriting();
        qWarning() << "couldn't save user settings:" << path << "status:" << statusToString(status);
        return status;
    }
    m_modified = false;
    return Status_Ok;
}

void Vtl15CsxmApplicationFile::applyFactorySettings()
{
    if (m_groups.configuration != nullptr) {
        const Vtl15Cpc defaults;
        *m_groups.configuration = defaults;
        if (m_defaultTariffs != nullptr)
            m_groups.configuration->tariffs() = *m_defaultTariffs;
        else
            m_groups.configuration->tariffs() = defaults.tariffs();
    }
    if (m_groups.liveMode != nullptr) {
        // The live-mode model cannot be assigned; its defaults go through its own codec.
        Vtl15Cpl defaults;
        Vtl15CsxplLiveMode reader(m_groups.liveMode, nullptr);
        Vtl15CsxplLiveMode(&defaults, nullptr).copyTo(reader);
    }
    if (m_groups.analysis != nullptr)
        *m_groups.analysis = Vtl15CpaConfiguration();
    if (m_groups.reportAdditionalData != nullptr)
        *m_groups.reportAdditionalData = Reports::ReportAdditionalData();
    if (m_groups.exportModel != nullptr)
        m_groups.exportModel->setReportSettings(Reports::ReportsModelSettingsCsv());
}

void Vtl15CsxmApplicationFile::keepAside(const QString& path)
{
    KeptAsideFile kept;
    const Status keeping = keepUnreadableUserFile(path, &kept);
    // A run beside the user's own instance leaves the user's files to it, and writes none.
    if (keeping == Status_AccessDenied)
        return;
    if (keeping != Status_Ok) {
        qWarning() << "couldn't keep the unreadable program configuration file, it is not "
                      "written over:"
                   << path << "status:" << statusToString(keeping);
        return;
    }
    qWarning() << "unreadable program configuration file kept as:" << kept.copy;
    m_keptAsidePath = kept.copy;
}

} // namespace Vtl15
