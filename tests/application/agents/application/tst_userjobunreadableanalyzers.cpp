// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// A user whose registered-analyzers file was cut short (a full disk, a copy broken off) starts the
// program: the file is kept aside beside itself, byte for byte, before the start writes the list
// with the simulators in its place; once the main window is up the user is told, in one message,
// which file could not be read and where its copy lies. The program goes on from its defaults:
// the run command's analyzer is reached through the registered simulator.
#include "SimThread.h"
#include "UnreadableUserFiles.h"
#include "UserJourney.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagUserInterface.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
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

// The user's list as the program writes it, cut in the middle of its second analyzer.
const QByteArray kCutShort = "<WellKnownAnalyzers>\n"
                             " <Analyzer autopin=\"DISABLED\" calibration=\"2025-11-03\" "
                             "code=\"7391\" moduleId=\"OQT-R35\" name=\"OQT-R35\" "
                             "notes=\"Substation Eastfield\" remind=\"ENABLED\" serial=\"PA0123\" "
                             "simactive=\"0\"/>\n"
                             " <Analyzer autopin=\"DISABLED\" calibration=\"2025-06-1";

QString configFolder(const QString& home)
{
    return home + QStringLiteral("/config/TARVOS/Vantrel");
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstUserJobUnreadableAnalyzers : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobUnreadableAnalyzers(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

    static bool prepareStart(VtlTest::JourneyProgram& program)
    {
        const QString folder = configFolder(program.home());
        QFile file(folder + QStringLiteral("/analyzers.sdb"));
        if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly)
            || file.write(kCutShort) != kCutShort.size())
            return false;
        startMessages() = std::make_unique<VtlTest::MessageAnswers>();
        return true;
    }

private:
    VtlTest::JourneyProgram& m_program;

    QString registered() const
    {
        return configFolder(m_program.home()) + QStringLiteral("/analyzers.sdb");
    }
    // The copies kept beside the file.
    QStringList keptCopies() const
    {
        return QDir(configFolder(m_program.home()))
            .entryList({QStringLiteral("analyzers.sdb.broken-*")}, QDir::Files);
    }

private slots:
    void theFileIsKeptAsideAndToldOnce()
    {
        QVERIFY(Vtl15CagUserInterface::instance()->mainWindow());
        const QStringList copies = keptCopies();
        QCOMPARE(copies.size(), 1);
        const QString copy = QDir(configFolder(m_program.home())).filePath(copies.first());
        QCOMPARE(contentOf(copy), kCutShort);

        const VtlTest::MessageAnswers& messages = *startMessages();
        QCOMPARE(messages.asked().count(int(Message_UserFileKeptAside)), 1);
        const QString text = messages.textOf(Message_UserFileKeptAside);
        QVERIFY2(text.contains(QDir::toNativeSeparators(registered())), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(copy)), qPrintable(text));
        int naming = 0;
        for (const VtlTest::MessageAnswers::Shown& shown : messages.shown())
            naming += shown.text.contains(QStringLiteral("analyzers.sdb")) ? 1 : 0;
        QCOMPARE(naming, 1);
    }

    // The start went on from the defaults: the simulators are registered and written in the
    // file's place; loading that file again keeps the copy and tells nothing more.
    void theProgramGoesOnFromItsDefaults()
    {
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        QVERIFY(devices->indexOf(QStringLiteral("OQT-R69P"),
                                 VtlTest::runCommandOption(QStringLiteral("--serial")))
                >= 0);
        QVERIFY(devices->containsModule(QStringLiteral("OQT-R18P")));
        QCOMPARE(devices->indexOf(QStringLiteral("OQT-R35"), QStringLiteral("PA0123")), -1);
        const QByteArray written = contentOf(registered());
        QVERIFY2(written.contains("moduleId=\"OQT-R69P\""), written.constData());
        QCOMPARE(devices->load(), Status_Ok);
        QVERIFY(takeUnreadableFiles().isEmpty());
        QCOMPARE(keptCopies().size(), 1);
        QCOMPARE(startMessages()->asked().count(int(Message_UserFileKeptAside)), 1);
    }

    void theRunCommandAnalyzerIsReached()
    {
        std::unique_ptr<Vtl::SimThread> simulator = VtlTest::startRunCommandSimulator(m_program);
        QVERIFY(simulator);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    void cleanupTestCase() { startMessages().reset(); }
};

VTL_JOURNEY_MAIN_WITH_START(TstUserJobUnreadableAnalyzers)
#include "tst_userjobunreadableanalyzers.moc"
