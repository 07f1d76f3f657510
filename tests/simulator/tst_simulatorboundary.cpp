// The simulator is a test peer outside the application's libraries: nothing under sources/
// includes one of its headers, and no header of it shares a name with one of the libraries'
// (includes go by file name, so a shared name would pick the wrong file).

#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>

class TstSimulatorBoundary : public QObject
{
    Q_OBJECT

private slots:
    void sourcesStayApart()
    {
        const QString sourcesMarker = QFINDTESTDATA("../../sources/CMakeLists.txt");
        const QString simulatorMarker = QFINDTESTDATA("../../simulator/CMakeLists.txt");
        QVERIFY(!sourcesMarker.isEmpty());
        QVERIFY(!simulatorMarker.isEmpty());
        const QDir sources = QFileInfo(sourcesMarker).absoluteDir();
        const QDir simulator = QFileInfo(simulatorMarker).absoluteDir();

        QSet<QString> simulatorHeaders;
        for (const QString& name : simulator.entryList({QStringLiteral("*.h")}, QDir::Files))
            simulatorHeaders.insert(name);
        QVERIFY(!simulatorHeaders.isEmpty());

        // The quote character goes in through arg(): moc does not read escaped quotes in macros.
        const QRegularExpression include(
            QStringLiteral("^\\s*#\\s*include\\s*[<%1]([^%1>]+)[%1>]").arg(QLatin1Char('"')),
            QRegularExpression::MultilineOption);
        QStringList problems;
        QDirIterator it(sources.absolutePath(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = QFileInfo(path).fileName();
            if (name.endsWith(QLatin1String(".h")) && simulatorHeaders.contains(name))
                problems << QStringLiteral("%1 shares its name with a simulator header").arg(path);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QRegularExpressionMatchIterator includes =
                include.globalMatch(QString::fromUtf8(file.readAll()));
            while (includes.hasNext()) {
                const QString included = QFileInfo(includes.next().captured(1)).fileName();
                if (simulatorHeaders.contains(included))
                    problems << QStringLiteral("%1 includes %2").arg(path, included);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

VTL_TEST_MAIN_CORE(TstSimulatorBoundary)
#include "tst_simulatorboundary.moc"
