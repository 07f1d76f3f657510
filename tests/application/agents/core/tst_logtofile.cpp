/*
 * Tests a log file from several sides: creating its folder and the line format, dropping old lines
 * from a full file, and keeping lines whole while two processes or four threads append to one
 * path. The executable doubles as the child writer of the process test: initTestCase looks for a
 * path in the environment and, when it finds one, writes its lines and exits before a test slot
 * runs. Each test works in its own temporary user folders and reads the result back through
 * linesOf as raw bytes, so a torn or glued line shows up in the comparison.
 */
#include "LogToFile.h"
#include "UserFolders.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtTest/QtTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace Vtl15;

namespace {

// The last line a child writes has the number 2999, and linesFromTwoProcessesStayWhole searches
// for that number as literal text, so both must change together.
constexpr int kChildLines = 3000;

// A file that cannot be opened gives an empty list, just like an empty file. The text "a\nb\n"
// splits into "a", "b" and an empty tail, which is dropped; a last line without its newline stays
// in the list.
QList<QByteArray> linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TstLogToFile : public QObject
{
    Q_OBJECT

private slots:
    // A child started by linesFromTwoProcessesStayWhole writes its lines and ends here.
    void initTestCase()
    {
        // The child is started without arguments, so the environment is the only way it learns its
        // path and name.
        const QString path = qEnvironmentVariable("VTL_LOG_CHILD_PATH");
        if (path.isEmpty())
            return;
        const QString name = qEnvironmentVariable("VTL_LOG_CHILD_NAME");
        for (int i = 0; i < kChildLines; ++i)
            LogToFile::append(path,
                              QStringLiteral("%1 line %2 ").arg(name).arg(i)
                                  + QString(100, QLatin1Char('x')));
        // Returning here would let the child run the test slots as well, including the one that
        // starts children, so each child would start two more.
        std::exit(0);
    }

    void firstMessageCreatesTheFolderAndWritesTheLineFormat()
    {
        VtlTest::TemporaryUserFolders folders;
        QVERIFY(LogToFile::logFilePath().endsWith(QStringLiteral("/Tarvos/Vantrel/LOG/log.txt")));
        // Once a line could have gone there, the file of the process stays that one.
        QVERIFY(!LogToFile::setLogFileName(LogToFile::kScriptedRunLogFileName));
        // The refused name must leave the path as it was.
        QVERIFY(LogToFile::logFilePath().endsWith(QStringLiteral("/LOG/log.txt")));
        // The folder x and those below it do not exist yet, so append has to create the whole
        // chain.
        const QString path = folders.path() + QStringLiteral("/x/Tarvos/Vantrel/LOG/log.txt");
        LogToFile::append(path, LogToFile::line(QStringLiteral("import started")));
        const QList<QByteArray> lines = linesOf(path);
        QCOMPARE(lines.size(), 1);
        // The number after ID: must be that of this process; date and time are checked only for
        // their digit counts.
        const QRegularExpression format(
            QStringLiteral(
                "^ID:%1 \\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} import started$")
                .arg(QCoreApplication::applicationPid()));
        QVERIFY2(format.match(QString::fromUtf8(lines.first())).hasMatch(), lines.first());
    }

    void fullLogDropsTheOldestLinesAndKeepsUnderTheLimit()
    {
        VtlTest::TemporaryUserFolders folders;
        const QString path = folders.path() + QStringLiteral("/log.txt");
        {
            // The block closes the file, so all filler is on disk before append opens it by path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray filler(90, 'x');
            // Each line has 8 + 1 + 90 + 1 = 100 bytes and starts with its own number, so a gap or
            // a swap among the kept lines cannot go unnoticed. The file ends up at one and a half
            // times the limit.
            for (int i = 0; file.size() < 3 * LogToFile::kLimitBytes / 2; ++i)
                file.write(QByteArray::number(i).rightJustified(8, '0') + ' ' + filler + '\n');
        }
        const QList<QByteArray> before = linesOf(path);
        LogToFile::append(path, QStringLiteral("newest"));
        const QList<QByteArray> after = linesOf(path);
        QVERIFY(QFileInfo(path).size() <= LogToFile::kLimitBytes);
        QCOMPARE(after.last(), QByteArray("newest"));
        // What is left is the newest old lines, in order, without a torn line.
        const int kept = after.size() - 1;
        QVERIFY(kept > 0);
        for (int i = 0; i < kept; ++i)
            QCOMPARE(after.at(i), before.at(before.size() - kept + i));
        // Trimming may not throw away much more than it needs: the file stays within two headrooms
        // of the limit.
        QVERIFY(QFileInfo(path).size() >= LogToFile::kLimitBytes - 2 * LogToFile::kHeadroomBytes);

        // Later lines are appended until the limit is reached again.
        const qint64 size = QFileInfo(path).size();
        LogToFile::append(path, QStringLiteral("next"));
        // "next" and its newline are 5 bytes, so nothing was trimmed this time.
        QCOMPARE(QFileInfo(path).size(), size + 5);
    }

    void linesFromTwoProcessesStayWhole()
    {
        VtlTest::TemporaryUserFolders folders;
        const QString path = folders.path() + QStringLiteral("/log.txt");
        {
            // Nearly full, so that both writers trim the file while the other appends.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The gap of about 4096 bytes is used up after some 35 child lines of 111 bytes or
            // more, so nearly the whole run of both writers happens at the limit.
            while (file.size() < LogToFile::kLimitBytes - 4096)
                file.write(QByteArray(120, 'o') + '\n');
        }
        QProcess writers[2];
        for (int i = 0; i < 2; ++i) {
            // The children start from a copy of the full environment, and only the two variables
            // are added to it.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("VTL_LOG_CHILD_PATH"), path);
            environment.insert(QStringLiteral("VTL_LOG_CHILD_NAME"), QStringLiteral("w%1").arg(i));
            writers[i].setProcessEnvironment(environment);
            writers[i].start(QCoreApplication::applicationFilePath(), QStringList());
        }
        for (QProcess& writer : writers) {
            QVERIFY(writer.waitForFinished(VtlTest::kWaitTimeoutMs * 3));
            QCOMPARE(writer.exitCode(), 0);
        }
        const QList<QByteArray> lines = linesOf(path);
        QVERIFY(QFileInfo(path).size() <= LogToFile::kLimitBytes);
        // A line is either 120 filler bytes or a child line with exactly 100 x, so a fragment or
        // two lines run together match neither form.
        const QRegularExpression whole(QStringLiteral("^(o{120}|w[01] line \\d+ x{100})$"));
        for (const QByteArray& line : lines)
            QVERIFY2(whole.match(QString::fromUtf8(line)).hasMatch(), line);
        // The newest line of each writer is there, and nothing was left behind.
        for (const char* last : {"w0 line 2999 ", "w1 line 2999 "})
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [last](const QByteArray& line) { return line.startsWith(last); }),
                     last);
        QCOMPARE(QDir(folders.path()).entryList(QDir::Files), QStringList{"log.txt"});
    }

    void linesFromSeveralThreadsStayWhole()
    {
        VtlTest::TemporaryUserFolders folders;
        const QString path = folders.path() + QStringLiteral("/log.txt");
        constexpr int kThreads = 4;
        constexpr int kLines = 250;
        std::vector<QThread*> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The test takes no lock of its own, so append alone has to keep the threads apart.
            // Path and number are captured by value because the loop variable changes while the
            // thread runs.
            threads.push_back(QThread::create([path, t] {
                for (int i = 0; i < kLines; ++i)
                    LogToFile::append(path, QStringLiteral("thread %1 line %2").arg(t).arg(i));
            }));
            threads.back()->start();
        }
        for (QThread* thread : threads) {
            // The caller owns a thread made by QThread::create, and it may be deleted only after
            // it has finished.
            QVERIFY(thread->wait(VtlTest::kWaitTimeoutMs * 3));
            delete thread;
        }
        const QList<QByteArray> lines = linesOf(path);
        // 4 threads with 250 lines each give 1000. An exact count works only while the file stays
        // under the limit, since trimming would drop lines.
        QCOMPARE(lines.size(), kThreads * kLines);
        const QRegularExpression whole(QStringLiteral("^thread \\d line \\d+$"));
        for (const QByteArray& line : lines)
            QVERIFY2(whole.match(QString::fromUtf8(line)).hasMatch(), line);
    }
};

VTL_TEST_MAIN_CORE(TstLogToFile)
#include "tst_logtofile.moc"
