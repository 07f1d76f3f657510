/*
 * Moves the settings held by the presenters to and from configuration files. Whole-file loads and
 * saves gather the presenters' groups into a file codec object built for that one call. The
 * serial-port saves skip that codec: they parse the existing XML, swap a single element and write
 * the document back, so unsaved changes in the other groups don't reach the file. Saves by user
 * name first check whether the shared files are read-only; saves by path do not.
 */
#include "Vtl15Icc.h"

#include "UserFiles.h"
#include "Vtl15CagCurvesTracker.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CagTariffsTracker.h"
#include "Vtl15CsxmApplicationFile.h"
#include "Vtl15CsxpdSerialPort.h"

#include <QtCore/QDebug>
#include <QtXml/QDomDocument>

namespace Vtl15 {

namespace {

Vtl15CsxmApplicationFile configurationFile()
{
    Vtl15CsxmApplication::Groups groups;
    groups.configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    groups.liveMode = Vtl15CagPresenterLiveMode::instance()->liveMode();
    groups.analysis = Vtl15CagPresenterAnalysisConfiguration::instance()->configuration();
    groups.reportAdditionalData = Vtl15CagPresenterReport::instance()->standardAdditionalData();
    groups.exportModel = Vtl15CagPresenterExport::instance()->exportModel();
    groups.media = Vtl15CagPresenterMedia::instance()->media();
    // A file without tariffs, and the factory settings, take the built-in tariffs.
    return Vtl15CsxmApplicationFile(groups, &Vtl15CagTariffsTracker::instance()->tariffs());
}

// The factory configuration takes its voltage-tolerance curves from the built-in defaults.
void applyDefaultCurves()
{
    // The limits are assigned into the presenter's own configuration, so this changes the settings
    // in use, not a file.
    Vtl15CagPresenterConfiguration::instance()->configuration()->curves().curveLimits() =
        Vtl15CagCurvesTracker::instance()->curveLimits();
}

constexpr int kSerialPortFileIndent = 1;

} // namespace

Status Vtl15Icc::loadUserSettings(const QString& userName)
{
    return loadSettingsFile(userConfigurationFile(userName));
}

Status Vtl15Icc::loadSettingsFile(const QString& path)
{
    // The file codec writes the warning and puts the factory settings in place on a failure.
    Vtl15CsxmApplicationFile file = configurationFile();
    if (file.load(path) == Status_Ok)
        return Status_Ok;
    // By now the codec has put the factory settings in place, so the curves must follow the load
    // attempt; set earlier, they could be overwritten. A successful load returns above and keeps
    // its own curves.
    applyDefaultCurves();
    return Status_NotSet;
}

Status Vtl15Icc::saveUserSettings(const QString& userName)
{
    if (areSharedUserFilesReadOnly()) {
        qWarning() << "user settings not saved: this run leaves the user's files alone";
        return Status_AccessDenied;
    }
    return saveSettingsFile(writableUserConfigurationFile(userName));
}

Status Vtl15Icc::saveSettingsFile(const QString& path)
{
    Vtl15CsxmApplicationFile file = configurationFile();
    return file.save(path);
}

int Vtl15Icc::loadFactorySettings()
{
    Vtl15CsxmApplicationFile file = configurationFile();
    file.applyFactorySettings();
    // The curves come after the factory settings here too, so that the tracker's limits are the
    // ones that remain.
    applyDefaultCurves();
    return 0;
}

Status Vtl15Icc::saveSerialPortSettings(const QString& userName)
{
    if (areSharedUserFilesReadOnly()) {
        qWarning() << "serial port settings not saved: this run leaves the user's files alone";
        return Status_AccessDenied;
    }
    // Source and target may be different files: the document is read where the user's
    // configuration is found and written where writing is allowed.
    return rewriteSerialPorts(userConfigurationFile(userName),
                              writableUserConfigurationFile(userName));
}

Status Vtl15Icc::saveSerialPortSettingsFile(const QString& path)
{
    return rewriteSerialPorts(path, path);
}

// Each check returns before the write at the end, so a source that is unreadable, malformed or
// ambiguous leaves the target as it was.
Status Vtl15Icc::rewriteSerialPorts(const QString& source, const QString& target)
{
    QByteArray bytes;
    Status status = readFile(bytes, source);
    if (status != Status_Ok) {
        qWarning() << "couldn't save serial port settings, the file cannot be read:" << source
                   << "status:" << statusToString(status);
        return status;
    }
    QDomDocument document;
    if (!document.setContent(bytes)) {
        qWarning() << "couldn't save serial port settings, the file is no XML document:" << source
                   << "status:" << statusToString(Status_ReadError);
        return Status_ReadError;
    }
    // An object without settings or parent element serves only to ask for the tag name, which
    // keeps the search in step with what serialize() writes.
    const QString tag = Vtl15CsxpdSerialPort(nullptr, nullptr).tagName();
    const QDomNodeList found = document.elementsByTagName(tag);
    // With no match there is no place to put the new element, and with several the right one can't
    // be told, so both cases are refused.
    if (found.size() != 1) {
        qWarning() << "couldn't save serial port settings, serial port elements:" << found.size()
                   << source << "status:" << statusToString(Status_NoMatch);
        return Status_NoMatch;
    }
    // The serializer writes into a parent element, so it gets a scratch one that belongs to the
    // document but is never inserted in its tree.
    QDomElement temp = document.createElement(QStringLiteral("temp"));
    Vtl15CsxpdSerialPort(&Vtl15CagPresenterMedia::instance()->media()->serialPort(), &temp)
        .serialize();
    const QDomElement written = temp.firstChildElement(tag);
    QDomNode old = found.at(0);
    // Replacing the child in its parent keeps the element's position among its siblings and takes
    // the new element out of the scratch parent.
    old.parentNode().replaceChild(written, old);
    status = writeFile(document.toByteArray(kSerialPortFileIndent), target);
    if (status != Status_Ok)
        qWarning() << "couldn't save serial port settings:" << target
                   << "status:" << statusToString(status);
    return status;
}

} // namespace Vtl15
