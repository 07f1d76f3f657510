// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// An analysis file whose records were laid out with another column list than this program's
// schemas give, as an earlier build imported it, opened as the user opens a file from the main
// window: the run command's analyzer read into an analysis, its archive kept as an earlier build
// would have laid out its user's records (with its list of columns, or without one and with
// shorter records), and Open refuses it with the message to import the recording again, where
// the archive as imported opens.
#include "A1StoredColumns.h"
#include "AnalysisJourney.h"
#include "ArchiveEntryNames.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CwsMain.h"
#include "Vtl15Imd.h"
#include "Vtl15MessageId.h"
#include "Vtl15SmstColumnDescription.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>

#include <memory>

using namespace Vtl15;

namespace {

// The run command's analyzer.
const QString kSerial = QStringLiteral("WA0000");
constexpr int kJobTimeoutMs = 240000;
// The search of every model's links, some ten seconds.
constexpr int kConnectTimeoutMs = 120000;

// A copy of the archive at source as an earlier build whose schema gave the user's ten-minute
// records a column fewer would have written it: with its column list saying so, or, without any
// list (as the earlier builds kept none), with records a column shorter.
bool writeEarlierCopy(const QString& source, const QString& target, bool withList)
{
    Vtl15CeaArchiverTRVAR20 from;
    Vtl15CeaArchiverTRVAR20 to;
    if (from.open(source, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok
        || to.create(target, 4) != Status_Ok)
        return false;
    QVector<Vtl15SmstColumnDescription> columns;
    if (!A1StoredColumns::decode(from.readEntry(a1ColumnsEntryName(0)), &columns))
        return false;
    int last = -1;
    int lastBytes = 0;
    int recordBytes = 0;
    for (int i = 0; i < columns.size(); ++i) {
        if (rowAveraging(columns.at(i).dataType(), columns.at(i).averaging()) != Averaging_10min)
            continue;
        last = i;
        lastBytes = storedSizeOf(columns.at(i).dataType());
        recordBytes += lastBytes;
    }
    if (last < 0 || lastBytes <= 0)
        return false;
    for (const QString& name : from.entryNames()) {
        QByteArray bytes = from.readEntry(name);
        if (name.endsWith(QLatin1String("/c"))) {
            if (!withList)
                continue;
            if (name == a1ColumnsEntryName(0)) {
                QVector<Vtl15SmstColumnDescription> fewer = columns;
                fewer.remove(last);
                bytes = A1StoredColumns::encode(fewer);
            }
        }
        if (!withList && name == a1DataEntryName(0, Averaging_10min)) {
            QByteArray shorter;
            for (int at = 0; at + recordBytes <= bytes.size(); at += recordBytes)
                shorter += bytes.mid(at, recordBytes - lastBytes);
            bytes = shorter;
        }
        if (to.addEntryData(name, bytes, true) != Status_Ok)
            return false;
    }
    return to.close() == Status_Ok;
}

} // namespace

class TstUserJobRunCommandEarlierArchive : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobRunCommandEarlierArchive(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    static Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRunCommandSimulator(m_program);
        QVERIFY(m_simulator);
    }

    void earlierAnalysisFileIsRefusedWithAMessage_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<bool>("withList");
        QTest::newRow("as imported") << false << true;
        QTest::newRow("listed with a column fewer") << true << true;
        QTest::newRow("no list, records a column shorter") << true << false;
    }

    void earlierAnalysisFileIsRefusedWithAMessage()
    {
        QFETCH(bool, earlier);
        QFETCH(bool, withList);
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(kSerial, QString(), kConnectTimeoutMs,
                                               Vtl15Imd::Medium_GSM));
        QVERIFY(VtlTest::readPointIntoAnalysis(
            QDir(m_program.home()).filePath(QStringLiteral("week.oqtR35")), kJobTimeoutMs));
        QVERIFY(VtlTest::disconnectFromMainWindow());

        const QString file = QDir(m_program.home()).filePath(QStringLiteral("analysis.trvar20"));
        QFile::remove(file);
        if (earlier)
            QVERIFY(
                writeEarlierCopy(Vtl15CefTemporaryFilename::analysisFilePath(), file, withList));
        else
            QVERIFY(QFile::copy(Vtl15CefTemporaryFilename::analysisFilePath(), file));
        messages.clear();
        VtlTest::FileAnswers files;
        files.choose(file);
        window()->action(QStringLiteral("actionOpen"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!messages.asked().isEmpty() || !earlier, VtlTest::kWaitTimeoutMs);
        QCOMPARE(messages.asked().contains(Message_AnalysisFileImportAgain), earlier);
        QVERIFY(!messages.asked().contains(Message_InvalidAnalysisFile));
        if (earlier)
            QVERIFY2(messages.textOf(Message_AnalysisFileImportAgain)
                         .contains(QStringLiteral("Please import the recording again.")),
                     qPrintable(messages.textOf(Message_AnalysisFileImportAgain)));
    }

    void cleanupTestCase() { m_simulator.reset(); }
};

VTL_JOURNEY_MAIN(TstUserJobRunCommandEarlierArchive)
#include "tst_userjobruncommandearlierarchive.moc"
