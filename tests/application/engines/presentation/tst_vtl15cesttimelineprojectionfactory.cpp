// ctest-links: vtl_simulator
// The time line of a raw recording before its import, from a simulated card with the installed
// models: four points of an R35 card, the one without a configuration file disabled; the log
// read from its ".recovered" copy when the log is empty or damaged, and no projection when
// neither parses, when a configuration file is empty or when the model is not installed; the
// one recording of an OQT-R57 card in folder RG482913 projected onto the selector's first point
// with that number and the periods of the log's first point.

#include "ModelModules.h"
#include "SimAesEncoder.h"
#include "SimCard.h"
#include "SimLinuxMeterCard.h"
#include "TestFiles.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CestTimeLineProjectionFactory.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CpaTimelinePoint.h"
#include "Vtl15CpaTimelineSelector.h"
#include "Vtl15ImgDirTreeLayout.h"

#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

using VtlTest::testKey;

// The log lies in the root folder of the card. Its recovered copy has the same name with
// recoveredFileSuffix() appended.
const QString kR35Log = QStringLiteral("OQTR35.LOG");

using VtlTest::writeFile;

// One closed recording of the point from hour to hour + 1 on 2 March 2026.
QByteArray recording(int point, int hour)
{
    // Builds one log line from code, point number, time and text: code M01 for point 1 at hour 9
    // gives "M011 2026-03-02 09:00:00.000 Measurement started". The hour is padded to two digits
    // and the line ends in CR LF.
    const auto line = [point](const char* code, int at, const char* what) {
        return QStringLiteral("%1%2 2026-03-02 %3:00:00.000 %4\r\n")
            .arg(QLatin1String(code))
            .arg(point)
            .arg(at, 2, 10, QLatin1Char('0'))
            .arg(QLatin1String(what))
            .toLatin1();
    };
    // M01 opens the period and M11 closes it an hour later, so 22 is the last hour that still
    // gives a valid time of day.
    return line("M01", hour, "Measurement started") + line("M11", hour + 1, "Measurement stopped");
}

// Points 1 to 4 recorded from 10, 11, 12 and 13 o'clock.
QByteArray fourPointLog()
{
    // Each point begins at an hour of its own, so the begin also tells whose periods were read:
    // 12:00 can only come from point 3.
    return recording(1, 10) + recording(2, 11) + recording(3, 12) + recording(4, 13);
}

// A measurement that never stopped: the parser refuses the log.
QByteArray damagedLog()
{
    // The same text as the first line of recording(1, 10), without the M11 line that closes the
    // period.
    return QByteArray("M011 2026-03-02 10:00:00.000 Measurement started\r\n");
}

// Writes a whole simulated card into the folder and returns false if a step fails. Another model
// changes only the identity; the log keeps its R35 name, so a card of a model that is not
// installed differs from a good one in nothing else.
bool writeR35Card(const QString& folder, const QString& model = QStringLiteral("OQT-R35"))
{
    Vtl::SimR35Identity identity;
    identity.model = model;
    // The firmware the checks below were written against.
    identity.firmwareVersion = QStringLiteral("1.30");
    // The log is written after the card is generated, so the card ends up with the four periods
    // the tests expect.
    return Vtl::SimCard::generate(folder, identity, 7, {}, testKey())
        && writeFile(folder + QLatin1Char('/') + kR35Log, fourPointLog());
}

// Gives the begin of the first period as "HH:mm", or a null string for a point without periods,
// which then fails the comparison with an expected hour.
QString beginText(const Vtl15CpaTimelinePoint& point)
{
    if (point.periods().isEmpty())
        return QString();
    // Formatted in UTC, so the text does not follow the time zone of the machine that runs the
    // test.
    return point.periods().first().beginDateTime().toQDateTime().toUTC().toString(
        QStringLiteral("HH:mm"));
}

// The caller owns the projection and uses it after the archive and the factory of this function
// are destroyed, so the projection must not depend on either of them. A null result means that no
// projection could be made.
std::unique_ptr<Vtl15CmaHistoryProjectionTimeLine> project(const QString& folder)
{
    const Vtl15CeimRawArchive raw(folder);
    return std::unique_ptr<Vtl15CmaHistoryProjectionTimeLine>(
        Vtl15CestTimeLineProjectionFactory(raw).create());
}

} // namespace

class TestTimeLineProjectionFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pointsOfACard();
    void logSources_data();
    void logSources();
    void recordingFolder();
    void emptyConfigurationFileDisablesItsPointOnly();
};

// Runs once before the tests. The simulated cards are encrypted with testKey(), so the program has
// to use that key as well; the override stays in force for all tests until cleanupTestCase()
// clears it.
void TestTimeLineProjectionFactory::initTestCase()
{
    installProgramModels(false);
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
}

void TestTimeLineProjectionFactory::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TestTimeLineProjectionFactory::pointsOfACard()
{
    QTemporaryDir dir;
    QVERIFY(writeR35Card(dir.path()));
    // Removed before the archive is opened on the folder. POINT3 is index 2 in the selector, the
    // exception in the loop below.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("POINT3/POINT3.PQC"))));

    const Vtl15CeimRawArchive raw(dir.path());
    const Vtl15CestTimeLineProjectionFactory factory(raw);
    QCOMPARE(factory.rawIdentity().modelName, QStringLiteral("OQT-R35"));
    QCOMPARE(factory.rawIdentity().version, QStringLiteral("1.30"));
    const std::unique_ptr<Vtl15CmaHistoryProjectionTimeLine> projection(factory.create());
    QVERIFY(projection);
    const Vtl15CpaTimelineSelector& selector = *projection->selector();
    // Point 3 is expected to keep its 12:00 although it is disabled: number and periods do not
    // need the configuration file.
    const QStringList begins{"10:00", "11:00", "12:00", "13:00"};
    for (int index = 0; index < Vtl15CpaTimelineSelector::kPointCount; ++index) {
        const Vtl15CpaTimelinePoint& point = selector.point(index);
        QCOMPARE(point.isAvailable(), index != 2);
        QCOMPARE(point.pointNumber().number(), index + 1);
        QCOMPARE(beginText(point), begins.at(index));
        // A point whose settings were read is named after its number, 1 for the first.
        QCOMPARE(point.configurationNumber(), index != 2 ? index + 1 : 0);
        // Only points whose settings were read have a support state (3 is unknown).
        QCOMPARE(point.dataMode() != 3, index != 2);
    }
    QCOMPARE(projection->lineCount(), 3u);
    QCOMPARE(projection->pointsWithRecordings(), (QList<int>{0, 1, 3}));
    QVERIFY(projection->lineName(0).startsWith(QStringLiteral("Configuration No. 1 (")));
    QVERIFY(projection->lineName(2).startsWith(QStringLiteral("Configuration No. 4 (")));
}

void TestTimeLineProjectionFactory::logSources_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("recovered");
    QTest::addColumn<bool>("emptyConfiguration");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("firstBegin");

    // Begins at 07:00 where the log itself begins at 10:00, so firstBegin shows which of the two
    // files was read.
    const QByteArray copy = recording(1, 7);
    QTest::newRow("the log") << "OQT-R35" << fourPointLog() << copy << false << QString()
                             << "10:00";
    // An empty byte array in the log or recovered column means that the file does not exist on the
    // card.
    QTest::newRow("empty log, its copy")
        << "OQT-R35" << QByteArray() << copy << false << QString() << "07:00";
    QTest::newRow("damaged log, its copy")
        << "OQT-R35" << damagedLog() << copy << false << QString() << "07:00";
    QTest::newRow("no log, no copy") << "OQT-R35" << QByteArray() << QByteArray() << false
                                     << "Recovered log file by name .*OQTR35.LOG.recovered.* is "
                                        "empty"
                                     << QString();
    // The copy is tried after the damaged log and refused for the same reason: its period is never
    // closed.
    QTest::newRow("both damaged") << "OQT-R35" << damagedLog() << damagedLog() << false
                                  << "Log file is damaged" << QString();
    // The log parses, so only the model can be the cause of the missing projection.
    QTest::newRow("model not installed")
        << "OQT-R99" << fourPointLog() << QByteArray() << false << "no main module" << QString();
}

void TestTimeLineProjectionFactory::logSources()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, recovered);
    QFETCH(bool, emptyConfiguration);
    QFETCH(QString, warning);
    QFETCH(QString, firstBegin);

    QTemporaryDir dir;
    QVERIFY(writeR35Card(dir.path(), model));
    const QString logPath = dir.filePath(kR35Log);
    // The card was written with the four-point log, so a row either removes that file or replaces
    // its content.
    if (log.isEmpty())
        QVERIFY(QFile::remove(logPath));
    else
        QVERIFY(writeFile(logPath, log));
    if (!recovered.isEmpty())
        QVERIFY(writeFile(logPath + Vtl15ImgDirTreeLayout::recoveredFileSuffix(), recovered));
    if (emptyConfiguration)
        QVERIFY(writeFile(dir.filePath(QStringLiteral("POINT2/POINT2.PQC")), QByteArray()));

    // Has to be registered before the call that warns. The pattern may match anywhere in the
    // message, and the test also fails if the warning does not come.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    const std::unique_ptr<Vtl15CmaHistoryProjectionTimeLine> projection = project(dir.path());
    // A row that names a warning expects no projection, and a row without one expects a
    // projection, so the begin is compared only in the second case.
    QCOMPARE(bool(projection), warning.isEmpty());
    if (projection)
        QCOMPARE(beginText(projection->selector()->point(0)), firstBegin);
}

// A point whose configuration file is empty cannot be imported, like one whose settings cannot be
// read: it is shown disabled, and the other points of the recording stay as they are.
void TestTimeLineProjectionFactory::emptyConfigurationFileDisablesItsPointOnly()
{
    QTemporaryDir dir;
    QVERIFY(writeR35Card(dir.path()));
    // The file exists but holds no bytes, unlike in pointsOfACard(), where it is missing. POINT2
    // is index 1 in the selector.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("POINT2/POINT2.PQC")), QByteArray()));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("cant get config file data")));
    const std::unique_ptr<Vtl15CmaHistoryProjectionTimeLine> projection = project(dir.path());
    QVERIFY(projection);
    const Vtl15CpaTimelineSelector& selector = *projection->selector();
    const QStringList begins{"10:00", "11:00", "12:00", "13:00"};
    for (int index = 0; index < Vtl15CpaTimelineSelector::kPointCount; ++index) {
        const Vtl15CpaTimelinePoint& point = selector.point(index);
        QCOMPARE(point.isAvailable(), index != 1);
        QCOMPARE(point.pointNumber().number(), index + 1);
        // Checked for the disabled point too: it still shows its 11:00 from the log.
        QCOMPARE(beginText(point), begins.at(index));
    }
}

// Builds the card by hand from an encrypted identity block and one recording folder, with names
// taken from the model's layout, so the test follows the same folder rules as the program.
void TestTimeLineProjectionFactory::recordingFolder()
{
    QTemporaryDir dir;
    Vtl::SimR35Identity identity;
    identity.model = QStringLiteral("OQT-R57");
    identity.firmwareVersion = QStringLiteral("1.20");
    const QByteArray coded =
        Vtl::SimAesEncoder(testKey()).encrypt(Vtl::SimLinuxMeterCard::identityBlock(identity));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("ID.OQT")), coded));
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(identity.model);
    QVERIFY(layout);
    // Here the number is that of the recording and not a place from 1 to 4; it becomes the folder
    // name RG482913.
    Vtl15CmgMeasurementPointNumber recordingPoint(0);
    recordingPoint.setNumber(482913);
    const QString folder = dir.filePath(layout->pointFolder(recordingPoint));
    QCOMPARE(QFileInfo(folder).fileName(), QStringLiteral("RG482913"));
    QVERIFY(writeFile(folder + QLatin1Char('/') + layout->pointDataFileName(recordingPoint),
                      Vtl::SimCard::configurationBytes(1)));
    // Two points in one log. Only the period of point 1 from 09:00 may reach the projection; if
    // point 2 were taken or added, the begin would be 15:00 or the count 2.
    QVERIFY(writeFile(folder + QLatin1Char('/') + layout->pointLogFileName(),
                      recording(1, 9) + recording(2, 15)));

    const Vtl15CeimRawArchive raw(dir.path());
    const Vtl15CestTimeLineProjectionFactory factory(raw);
    QCOMPARE(factory.recordingNumber().number(), 482913);
    // The index is the place in the selector, not the number less one as for the points of an R35
    // card: number 482913 has index 0.
    QCOMPARE(factory.recordingNumber().index(), 0);
    const std::unique_ptr<Vtl15CmaHistoryProjectionTimeLine> projection(factory.create());
    QVERIFY(projection);
    const Vtl15CpaTimelinePoint& first = projection->selector()->point(0);
    QVERIFY(first.isAvailable());
    QCOMPARE(first.pointNumber().number(), 482913);
    QCOMPARE(first.periods().size(), 1);
    QCOMPARE(beginText(first), QStringLiteral("09:00"));
    // One recording fills one place, so the other places of the selector must stay disabled.
    for (int index = 1; index < Vtl15CpaTimelineSelector::kPointCount; ++index)
        QVERIFY(!projection->selector()->point(index).isAvailable());
    QCOMPARE(projection->lineCount(), 1u);
}

QTEST_MAIN(TestTimeLineProjectionFactory)
#include "tst_vtl15cesttimelineprojectionfactory.moc"
