// A quit signal reaches work that holds up the event loop at once: the search through a damaged
// archive, which runs on the thread of the event loop, ends at its next step and the open fails,
// before the event loop has seen the signal.

#include "QuitOnSignal.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <csignal>

using namespace Vtl15;

class TstQuitOnSignal : public QObject
{
    Q_OBJECT

private slots:
    void quitEndsTheSearchOfADamagedArchive()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A complete archive of one entry, then a cut index behind it: opened by the search for
        // the last complete index.
        const QString path = folder.filePath(QStringLiteral("damaged.trvar20"));
        {
            Vtl15CeaArchiverTRVAR20 archive;
            QCOMPARE(archive.create(path, 1), Status_Ok);
            QCOMPARE(archive.addEntryData(QStringLiteral("first"), "abc", true), Status_Ok);
        }
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            QCOMPARE(file.write(QByteArray("\x01second\0", 8)), qint64(8));
        }
        const QuitOnSignal quit;
        {
            Vtl15CeaArchiverTRVAR20 archive;
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Incomplete index at the end of archive"));
            QCOMPARE(archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
            QCOMPARE(archive.entryNames(), QStringList{QStringLiteral("first")});
        }
        QVERIFY(!QuitOnSignal::isSignalled());
        ::raise(SIGTERM);
        // Told in the handler, not only once the event loop reads the signal's byte.
        QVERIFY(QuitOnSignal::isSignalled());
        Vtl15CeaArchiverTRVAR20 archive;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to read archive"));
        QVERIFY(archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok);
        QVERIFY(!archive.isOpen());
    }
};

VTL_TEST_MAIN_CORE(TstQuitOnSignal)
#include "tst_quitonsignal.moc"
