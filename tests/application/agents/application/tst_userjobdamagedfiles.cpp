// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// A user whose files were damaged (a power cut during a write left the program configuration, a
// norm of the user's and the firmware database cut short) starts the program: each file is kept
// aside beside itself, byte for byte, before anything can be written over it, and once the main
// window is up the user is told, in one message per file, which file could not be read and where
// its copy lies; the firmware database, read by the update check on a worker, is told as soon as
// the check meets it. The program goes on from its defaults. A file that is damaged while the
// program runs (the registered analyzers, written over by another program) is told once too.
#include "NormTracker.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15Cpc.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtTest/QtTest>

#include <memory>

using namespace Vtl15;

namespace {

// Answers the messages of the start, which runs before the test object exists.
std::unique_ptr<VtlTest::MessageAnswers>& startMessages()
{
    static std::unique_ptr<VtlTest::MessageAnswers> answers;
    return answers;
}

const QString kPolishLv = QStringLiteral("en50160_lv_pl.xml");

// The program configuration as the program writes it, cut inside the analyzer type's value.
const QByteArray kWholeConfiguration = "<VantrelConfiguration>\n"
                                       " <DocumentVersion number=\"1.0.3\"/>\n"
                                       " <Configuration>\n"
                                       "  <Analyzer Type=\"OQT-R35\"/>\n";
const QByteArray kConfiguration =
    kWholeConfiguration.left(kWholeConfiguration.indexOf("OQT-R35") + 3);
// A norm of the user's cut inside an element.
const QByteArray kNorm = "<Norm50160 version=\"1\" revision=\"1\">\n <Tolerances>\n  <Tol";
// The firmware database cut inside its second record.
const QByteArray kDatabase = "OQT-R35|hwg|1.58.0|http://h/f.pqf|01ab\nOQT-R57|hw";

QString configFolder(const QString& home)
{
    return home + QStringLiteral("/config/TARVOS/Vantrel");
}

QString configurationFile(const QString& home)
{
    return configFolder(home) + QStringLiteral("/DefaultUser.config");
}

QString normFile(const QString& home)
{
    return configFolder(home) + QStringLiteral("/norm_user/") + kPolishLv;
}

QString databaseFile(const QString& home)
{
    return home + QStringLiteral("/data/Tarvos/firmwaresVtl/firmwares");
}

QString registeredFile(const QString& home)
{
    return configFolder(home) + QStringLiteral("/analyzers.sdb");
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The copies kept beside the file.
QStringList copiesOf(const QString& path)
{
    const QFileInfo info(path);
    QStringList copies;
    for (const QString& name :
         info.dir().entryList({info.fileName() + QStringLiteral(".broken-*")}, QDir::Files))
        copies << info.dir().filePath(name);
    return copies;
}

// The messages shown that name the file.
QStringList messagesNaming(const QString& path)
{
    QStringList texts;
    for (const VtlTest::MessageAnswers::Shown& shown : startMessages()->shown()) {
        if (shown.text.contains(QDir::toNativeSeparators(path)))
            texts << shown.text;
    }
    return texts;
}

} // namespace

class TstUserJobDamagedFiles : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobDamagedFiles(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

    static bool prepareStart(VtlTest::JourneyProgram& program)
    {
        const QString home = program.home();
        if (!writeBytes(configurationFile(home), kConfiguration)
            || !writeBytes(normFile(home), kNorm) || !writeBytes(databaseFile(home), kDatabase))
            return false;
        startMessages() = std::make_unique<VtlTest::MessageAnswers>();
        return true;
    }

private:
    VtlTest::JourneyProgram& m_program;

    // The file was told of in exactly one message, which names its one copy; the copy holds the
    // user's bytes.
    void checkKeptAndToldOnce(const QString& path, const QByteArray& bytes)
    {
        const QStringList copies = copiesOf(path);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(contentOf(copies.first()), bytes);
        const QStringList told = messagesNaming(path);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QDir::toNativeSeparators(copies.first())),
                 qPrintable(told.first()));
    }

private slots:
    void eachDamagedFileIsKeptAsideAndToldOnce()
    {
        QVERIFY(Vtl15CagUserInterface::instance()->mainWindow());
        const QString home = m_program.home();
        // The update check reads the firmware database on its worker after the window is up.
        QTRY_COMPARE_WITH_TIMEOUT(startMessages()->asked().count(int(Message_UserFileKeptAside)), 3,
                                  VtlTest::kWaitTimeoutMs);
        checkKeptAndToldOnce(configurationFile(home), kConfiguration);
        checkKeptAndToldOnce(normFile(home), kNorm);
        checkKeptAndToldOnce(databaseFile(home), kDatabase);
    }

    // The program goes on from its defaults: the factory configuration, the built-in norm, a
    // database written afresh by the check.
    void theProgramGoesOnFromItsDefaults()
    {
        const QString home = m_program.home();
        QCOMPARE(Vtl15CagPresenterConfiguration::instance()->configuration()->analyzer().type(),
                 QString());
        NormTracker* norms = NormTracker::instance();
        QVERIFY(norms->normProperties(kPolishLv) == NormTracker::builtInNorm(kPolishLv));
        QVERIFY(!norms->isModified(kPolishLv));
        norms->writeUserNorms();
        QVERIFY(QFileInfo::exists(normFile(home)));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(databaseFile(home)), VtlTest::kWaitTimeoutMs);
        checkKeptAndToldOnce(normFile(home), kNorm);
        checkKeptAndToldOnce(databaseFile(home), kDatabase);
    }

    // Another program writes over the registered analyzers while this one runs: the reload keeps
    // the file aside and the user is told once, as at the start.
    void aFileDamagedWhileRunningIsToldOnce()
    {
        const QString path = registeredFile(m_program.home());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(messagesNaming(path).isEmpty());
        const QByteArray foreign = "\x89PNG\r\n\x1a\n";
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(foreign), qint64(foreign.size()));
        QVERIFY(file.commit());
        QTRY_COMPARE_WITH_TIMEOUT(messagesNaming(path).size(), 1, VtlTest::kWaitTimeoutMs);
        checkKeptAndToldOnce(path, foreign);
        QCOMPARE(startMessages()->asked().count(int(Message_UserFileKeptAside)), 4);
    }

    void cleanupTestCase() { startMessages().reset(); }
};

VTL_JOURNEY_MAIN_WITH_START(TstUserJobDamagedFiles)
#include "tst_userjobdamagedfiles.moc"
