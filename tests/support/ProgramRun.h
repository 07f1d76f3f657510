#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

namespace VtlTest {

// One start of the real program as a test harness makes it: the vantrel executable of this
// build, in a home of its own whose settings hold the analyzer key, on the offscreen platform and
// with the test's update server. Report runs write beside outputPath(); the result file is named
// after it and the run's result name.
struct ProgramRun
{
    explicit ProgramRun(const QString& resultName = QString());

    // The vantrel executable of this build, beside the tests' folder.
    static QString programPath();

    // "run.oqtRxx" in the home.
    QString outputPath() const;
    // "run" and the result name in the home.
    QString resultPath() const;

    // Puts the key into the home's settings and starts the program with the arguments; the
    // program's errors go where errorChannel says.
    void start(const QByteArray& analyzerKey, const QUrl& updateServer,
               const QStringList& arguments);

    const QString resultName;
    QTemporaryDir home;
    QProcess process;
    // Where the program's errors go: the test's own error output, or, set before start, the
    // process's error channel for the test to read.
    QProcess::ProcessChannelMode errorChannel = QProcess::ForwardedErrorChannel;
};

} // namespace VtlTest
