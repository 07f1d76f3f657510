/*
 * Runs the GPS import on analyzer logs kept in memory and compares the "gps" entry it writes with
 * the expected text, one line for each of points 1 to 4. An in-memory storage supplies the log and
 * takes the entry, so no recording on disk is needed. A separate helper swaps in its own message
 * handler for one import to check what that import logs. Handler, filter rules and message list
 * are global to the process, so the helper has to put the first two back before it returns.
 */
#include "Vtl15CeimGps.h"
#include "Vtl15CeimGpsLogParser.h"
#include "VtlTest.h"

#include <QtCore/QBuffer>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// The recording's files and the entries written, in memory.
class MemoryStorage final : public Vtl15IeaArchiveStorage
{
public:
    // The device has to be closed on entry, because QBuffer ignores setData() while it is open; it
    // is handed back closed too.
    void sourceBuffer(QBuffer& device, const QString& name) override
    {
        device.setData(sourceData(name));
    }
    // An unknown name gives an empty array, so a missing file and an empty one look alike here.
    QByteArray sourceData(const QString& name) override { return files.value(name); }
    Status writeEntry(const QByteArray& bytes, const QString& name) override
    {
        // The first entry under a name stays untouched; aFailedWriteIsTheResult() relies on this
        // refusal.
        if (entries.contains(name))
            return Status_AlreadyExists;
        entries.insert(name, bytes);
        return Status_Ok;
    }

    QMap<QString, QByteArray> files;
    QMap<QString, QByteArray> entries;
};

// The step's trace line.
const QRegularExpression
    kTrace(QStringLiteral("^l:\\d+ Vtl15::Status Vtl15::Vtl15CeimGps::import\\(\\)$"));

struct LoggedMessage
{
    QtMsgType type;
    QString category;
    QString text;
};

// Global because a Qt message handler is a plain function and cannot carry state of its own.
QList<LoggedMessage> s_logged;

void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    s_logged.append({type, QString::fromLatin1(context.category), text});
}

// The messages of one import, with the import's debug category on or off.
QList<LoggedMessage> messagesOfAnImport(bool debugOn)
{
    // Empty rules leave the category at its default level, which is what the run with debug off
    // exercises.
    QLoggingCategory::setFilterRules(debugOn ? QStringLiteral("vtl.engines.import.debug=true")
                                             : QString());
    s_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    // The import is a temporary, gone by the end of this statement, so whatever it logs up to its
    // destruction still reaches keepMessage(). Its storage is empty: the trace is expected even
    // without a log.
    Vtl15CeimGps(std::make_unique<Vtl15CeimGpsLogParser>(), std::make_unique<MemoryStorage>(),
                 QStringLiteral("OQTR35.LOG"))
        .import();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    return s_logged;
}

} // namespace

// Each point keeps the last position logged while it recorded; every run writes its trace line
// as a debug line of the import, never as a warning.
class TstVtl15CeimGps : public QObject
{
    Q_OBJECT

private slots:
    void positionsOfTheRecordingPoints_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QByteArray>("gps");
        // The lines are joined by CR LF, but the last one ends in a bare CR.
        const QByteArray none = "P1 ---\r\nP2 ---\r\nP3 ---\r\nP4 ---\r";
        QTest::newRow("no log") << QByteArray() << none;
        QTest::newRow("position before any start")
            << QByteArray("I301 2026-01-01 10:00:00 Info: GPS 52.2297 N 21.0122 E\r\n") << none;
        // 52.2297 is replaced by 52.2300; the position at 11:01 comes after the stop and is
        // dropped.
        QTest::newRow("last position of point 2")
            << QByteArray("M012 2026-01-01 10:00:00.000 Measurements started by user, POINT 2\r\n"
                          "I301 2026-01-01 10:01:00 Info: GPS 52.2297 N 21.0122 E\r\n"
                          "I301 2026-01-01 10:02:00 Info: GPS 52.2300 N 21.0130 E\r\n"
                          "M112 2026-01-01 11:00:00.000 Measurements stopped by user, POINT 2\r\n"
                          "I301 2026-01-01 11:01:00 Info: GPS 50.0000 N 19.0000 E\r\n")
            << QByteArray("P1 ---\r\nP2 52.2300 N 21.0130 E\r\nP3 ---\r\nP4 ---\r");
        // Point 1 is never stopped, yet the position goes to point 4 alone. The lines here end in
        // a bare LF.
        QTest::newRow("a later start takes the positions")
            << QByteArray("M011 2026-01-01 10:00:00 Measurements started by user, POINT 1\n"
                          "M014 2026-01-01 10:00:01 Measurements started by user, POINT 4\n"
                          "I301 2026-01-01 10:01:00 Info: GPS 1.5 S 2.5 W\n")
            << QByteArray("P1 ---\r\nP2 ---\r\nP3 ---\r\nP4 1.5 S 2.5 W\r");
        QTest::newRow("start without a point number")
            << QByteArray("M01 2026-01-01 10:00:00 Measurements started by user\r\n"
                          "I301 2026-01-01 10:01:00 Info: GPS 1.5 S 2.5 W\r\n")
            << none;
        // Numbers 1 to 4 name the points; 0 and 5 name none.
        QTest::newRow("start of point 0")
            << QByteArray("M010 2026-01-01 10:00:00 started, POINT 0\r\n"
                          "I301 2026-01-01 10:01:00 Info: GPS 1.5 S 2.5 W\r\n")
            << none;
        QTest::newRow("start of point 5")
            << QByteArray("M015 2026-01-01 10:00:00 started, POINT 5\r\n"
                          "I301 2026-01-01 10:01:00 Info: GPS 1.5 S 2.5 W\r\n")
            << none;
        // Runs of blanks shrink to one and trailing ones go. The literals are split after \xb0
        // because a following digit would be read as part of the hex escape.
        QTest::newRow("last point, words apart by several blanks, UTF-8")
            << QByteArray("M014 2026-01-01 10:00:00 started, POINT 4\r\n"
                          "I301 2026-01-01 10:01:00 Info: GPS  50\xc2\xb0"
                          "03'N   N 19\xc2\xb0"
                          "56'E  E  \r\n")
            << QByteArray("P1 ---\r\nP2 ---\r\nP3 ---\r\nP4 50\xc2\xb0"
                          "03'N N 19\xc2\xb0"
                          "56'E E\r");
        // A full line loses its first five words, up to "GPS"; this one has only two and is kept
        // whole.
        QTest::newRow("short position line")
            << QByteArray("M013 2026-01-01 10:00:00 started, POINT 3\r\nI301 GPS\r\n")
            << QByteArray("P1 ---\r\nP2 ---\r\nP3 I301 GPS\r\nP4 ---\r");
    }
    void positionsOfTheRecordingPoints()
    {
        QFETCH(QByteArray, log);
        QFETCH(QByteArray, gps);
        auto storage = std::make_unique<MemoryStorage>();
        // Taken before the move below; it stays valid only as long as the import that then owns
        // the storage.
        MemoryStorage* files = storage.get();
        if (!log.isEmpty())
            files->files.insert(QStringLiteral("OQTR35.LOG"), log);
        Vtl15CeimGps import(std::make_unique<Vtl15CeimGpsLogParser>(), std::move(storage),
                            QStringLiteral("OQTR35.LOG"));
        QCOMPARE(import.import(), Status_Ok);
        QCOMPARE(files->entries.value(QStringLiteral("gps")), gps);
    }

    void aFailedWriteIsTheResult()
    {
        auto storage = std::make_unique<MemoryStorage>();
        storage->entries.insert(QStringLiteral("gps"), QByteArray());
        Vtl15CeimGps import(std::make_unique<Vtl15CeimGpsLogParser>(), std::move(storage),
                            QStringLiteral("OQTR35.LOG"));
        QCOMPARE(import.import(), Status_AlreadyExists);
    }

    void theTraceIsADebugLineOfTheImport()
    {
        QVERIFY(messagesOfAnImport(false).isEmpty());
        const QList<LoggedMessage> logged = messagesOfAnImport(true);
        QCOMPARE(logged.size(), 1);
        QCOMPARE(int(logged.first().type), int(QtDebugMsg));
        QCOMPARE(logged.first().category, QStringLiteral("vtl.engines.import"));
        QVERIFY2(kTrace.match(logged.first().text).hasMatch(), qPrintable(logged.first().text));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CeimGps)
#include "tst_vtl15ceimgps.moc"
