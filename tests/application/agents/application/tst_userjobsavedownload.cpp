// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// Saving a recording read from the run command's analyzer (the registered OQT-R69P simulator) as
// the user does from the main window: Connect, Analysis, Read data, then the timeline's recording
// saved with the tool bar's Save and with File, Save as, over an earlier file of that name too.
// Each save writes the whole recording under the chosen name, replacing an earlier file only
// then; one that cannot be written says where and why in a message window and keeps the
// recording on the timeline.
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15Cdg.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvTimelineSelector.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr int kJobTimeoutMs = 150000;

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Vtl15CwsMain* mainWindow()
{
    return Vtl15CagUserInterface::instance()->mainWindow();
}

} // namespace

class TstUserJobSaveDownload : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobSaveDownload(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    QString saved(const QString& name) const { return m_program.home() + QLatin1Char('/') + name; }

    // Analysis, Read data, a save the timeline offers answered with the path (cancelled when
    // empty): the timeline selector showing the recording, or null with a warning.
    static Vtl15CwvTimelineSelector* readData(const QString& offeredSave)
    {
        VtlTest::FileAnswers files;
        if (!offeredSave.isEmpty())
            files.choose(offeredSave);
        mainWindow()->action(QStringLiteral("actionAnalyze"))->trigger();
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        if (!screen
            || !QTest::qWaitFor(
                [screen] { return screen->page() == Vtl15CwsAnalysis::Page_DataRetrieval; },
                VtlTest::kWaitTimeoutMs)) {
            qWarning("no data retrieval page");
            return nullptr;
        }
        auto* retrieval = qobject_cast<Vtl15CwvDataRetrieval*>(screen->dataRetrieval());
        auto* read = retrieval
            ? retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton"))
            : nullptr;
        if (!read
            || !QTest::qWaitFor(
                [retrieval, read] {
                    return retrieval->pointCheckBox(0)->isEnabled() || read->isEnabled();
                },
                VtlTest::kWaitTimeoutMs)) {
            qWarning("nothing to read");
            return nullptr;
        }
        if (retrieval->pointCheckBox(0)->isEnabled() && !retrieval->pointCheckBox(0)->isChecked())
            retrieval->pointCheckBox(0)->click();
        read->click();
        if (!QTest::qWaitFor(
                [screen] {
                    return screen->page() == Vtl15CwsAnalysis::Page_Timeline
                        && screen->timelineSelector() && screen->timelineSelector()->projection();
                },
                kJobTimeoutMs)) {
            qWarning("the recording did not reach the timeline");
            return nullptr;
        }
        return screen->timelineSelector();
    }

    // The main window's action of the name triggered with the file dialog answered with path;
    // false when the action is not offered.
    static bool saveWith(const char* action, const QString& path)
    {
        QAction* entry = mainWindow()->action(QString::fromLatin1(action));
        if (!entry || !entry->isEnabled() || !entry->isVisible()) {
            qWarning() << action << "is not offered";
            return false;
        }
        VtlTest::FileAnswers files;
        files.choose(path);
        entry->trigger();
        return true;
    }

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRunCommandSimulator(m_program);
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
    }

    void cleanupTestCase()
    {
        VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    // The recording the analyzer handed over is a folder beside the program: the tool bar's
    // Save asks for a name and writes it there as one recording file, which the timeline then
    // shows; Save as copies that file whole over an earlier one of the name chosen.
    void saveThenSaveAs()
    {
        VtlTest::MessageAnswers messages;
        Vtl15CwvTimelineSelector* selector = readData(QString());
        QVERIFY(selector);
        const QString handedOver = selector->path();
        const uint lines = selector->projection()->lineCount();
        QVERIFY(lines > 0);

        const QString week = saved(QStringLiteral("week.oqtR69"));
        QVERIFY(saveWith("actionSave", week));
        QTRY_COMPARE_WITH_TIMEOUT(selector->path(), week, VtlTest::kWaitTimeoutMs);
        QVERIFY(selector->projection());
        QCOMPARE(selector->projection()->lineCount(), lines);
        const QByteArray recording = contentOf(week);
        QVERIFY(recording.size() > 0);
        // What the analyzer handed over stays where it was.
        QVERIFY(QFileInfo(handedOver).isDir());

        const QString again = saved(QStringLiteral("again.oqtR69"));
        {
            QFile earlier(again);
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        }
        QVERIFY(saveWith("actionSaveAs", again));
        QTRY_COMPARE_WITH_TIMEOUT(selector->path(), again, VtlTest::kWaitTimeoutMs);
        QCOMPARE(contentOf(again), recording);
        QCOMPARE(contentOf(week), recording);
        QCOMPARE(QDir(m_program.home())
                     .entryList({QStringLiteral("*again*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("again.oqtR69")});
        QCOMPARE(messages.asked(), QList<int>());
    }

    // A save that cannot be written (its folder is gone) says where and why, and the timeline
    // keeps the recording it showed.
    void failedSaveIsTold()
    {
        VtlTest::MessageAnswers messages;
        auto* screen = ScriptedRunWidgets::analysisScreen();
        Vtl15CwvTimelineSelector* selector = screen ? screen->timelineSelector() : nullptr;
        QVERIFY(selector && selector->projection());
        const QString shown = selector->path();
        const QString nowhere = saved(QStringLiteral("gone/week.oqtR69"));
        QVERIFY(saveWith("actionSaveAs", nowhere));
        Vtl15Cdg* notice = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((notice = mainWindow()->findChild<Vtl15Cdg*>(
                                      QStringLiteral("recordingNotSavedMessage")))
                                     && notice->isVisible(),
                                 VtlTest::kWaitTimeoutMs);
        QVERIFY(notice->findChild<QTextEdit*>()->toPlainText().contains(
            QDir::toNativeSeparators(nowhere)));
        QVERIFY(!QFile::exists(nowhere));
        QCOMPARE(selector->path(), shown);
        QVERIFY(contentOf(shown).size() > 0);
        notice->close();
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobSaveDownload)
#include "tst_userjobsavedownload.moc"
