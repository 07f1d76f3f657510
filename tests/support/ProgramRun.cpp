/*
 * Starts the vantrel executable inside a temporary home, so a run neither reads nor changes the
 * settings of the user. The analyzer key goes into an INI file below that home first, then the
 * child's environment points there, and only then does the process start. The home belongs to the
 * object, which must therefore outlive the run and the reading of its results.
 */
#include "ProgramRun.h"

#include "Vtl15AnalyzerKey.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QSettings>

namespace VtlTest {

ProgramRun::ProgramRun(const QString& resultName)
    : resultName(resultName)
{
}

QString ProgramRun::programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../sources/vantrel/vantrel");
}

QString ProgramRun::outputPath() const
{
    return home.path() + QStringLiteral("/run.oqtRxx");
}

QString ProgramRun::resultPath() const
{
    return home.path() + QStringLiteral("/run") + resultName;
}

void ProgramRun::start(const QByteArray& analyzerKey, const QUrl& updateServer,
                       const QStringList& arguments)
{
    const QString root = home.path();
    QSettings settings(root + QStringLiteral("/config/TARVOS/Vantrel.conf"), QSettings::IniFormat);
    settings.setValue(QString::fromLatin1(Vtl15::kAnalyzerKeySetting),
                      QString::fromLatin1(analyzerKey.toHex()));
    // The settings object still lives when the process starts, so the key is forced to disk here
    // for the child to find.
    settings.sync();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VTL_UPDATE_SERVER"), updateServer.toString());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(errorChannel);
    process.start(programPath(), arguments);
}

} // namespace VtlTest
