// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// "Format card" of the data removal dialog, as the user takes it from the main window against the
// analyzer the run command plays: the format keeps the norm file of every point that had one, also
// where another point had none, and the recordings go. Read data on the formatted card then says
// that the points hold no data, and the page offers the reading again.
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdeEraseData.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTimer>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;

class TstUserJobFormatCard : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobFormatCard(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    static Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

    // The analyzer's card, away from the reader, so that the program reaches it over its link.
    QString card() const { return m_program.home() + QStringLiteral("/analyzer-card"); }

    // The norm file of each point folder of the card's root, where the analyzer's link reads and
    // writes, that has one, by the folder's name.
    QMap<QString, QByteArray> normFiles() const
    {
        QMap<QString, QByteArray> norms;
        const QDir root(card());
        for (const QString& folder : root.entryList({QStringLiteral("POINT*")}, QDir::Dirs)) {
            QFile norm(
                QDir(root.filePath(folder)).filePath(Vtl15ImgDirTreeLayout::normConfigFileName()));
            if (norm.open(QIODevice::ReadOnly))
                norms.insert(folder, norm.readAll());
        }
        return norms;
    }

    // The files in the day folders of those point folders: the recordings.
    int recordedFiles() const
    {
        int files = 0;
        const QDir root(card());
        for (const QString& folder : root.entryList({QStringLiteral("POINT*")}, QDir::Dirs)) {
            QDirIterator days(root.filePath(folder), QDir::Dirs | QDir::NoDotAndDotDot);
            while (days.hasNext())
                files += QDir(days.next()).entryList(QDir::Files).size();
        }
        return files;
    }

private slots:
    void initTestCase()
    {
        VtlTest::RunCommandStart start;
        start.cardFolder = card();
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
    }

    void cleanupTestCase() { m_simulator.reset(); }

    void formatKeepsTheNormFilesThePointsHad()
    {
        QMap<QString, QByteArray> expected = normFiles();
        QVERIFY2(expected.size() > 1, qPrintable(QStringList(expected.keys()).join(' ')));
        QVERIFY(recordedFiles() > 0);
        // One point of the card has no norm file.
        const QString without = expected.keys().at(1);
        QVERIFY(QFile::remove(card() + QLatin1Char('/') + without + QLatin1Char('/')
                              + Vtl15ImgDirTreeLayout::normConfigFileName()));
        expected.remove(without);

        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        Vtl15CdeEraseData* dialog = nullptr;
        VtlTest::UserSteps user({
            {"the data removal dialog",
             [&] {
                 dialog = VtlTest::shownWindow<Vtl15CdeEraseData>();
                 auto* format = dialog
                     ? dialog->findChild<QToolButton*>(QStringLiteral("toolButton_format"))
                     : nullptr;
                 return format && format->isEnabled();
             },
             [&] { VtlTest::clickButton(dialog, "toolButton_format"); }},
            {"the card formatted", [&] { return messages.asked().contains(Message_CardFormatted); },
             [&] {
                 VtlTest::screenshot(QStringLiteral("format-done"));
                 VtlTest::clickButton(dialog, "toolButton_close");
             }},
        });
        QTimer::singleShot(0, window()->action(QStringLiteral("actionEraseData")),
                           &QAction::trigger);
        QVERIFY2(user.wait(), qPrintable(user.waitedFor()));
        QCOMPARE(messages.asked(), (QList<int>{Message_ConfirmFormatCard, Message_CardFormatted}));
        QCOMPARE(recordedFiles(), 0);
        const QMap<QString, QByteArray> kept = normFiles();
        QCOMPARE(kept.keys(), expected.keys());
        QVERIFY(kept == expected);
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    void readingTheFormattedCardSaysItHoldsNoData()
    {
        QCOMPARE(recordedFiles(), 0);
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        window()->action(QStringLiteral("actionAnalyze"))->trigger();
        Vtl15CwsAnalysis* screen = Vtl15CagUserInterface::instance()->analysisScreen();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->page() == Vtl15CwsAnalysis::Page_DataRetrieval,
                                 VtlTest::kWaitTimeoutMs);
        auto* read =
            screen->dataRetrieval()->findChild<QToolButton*>(QStringLiteral("readDataButton"));
        QVERIFY(read);
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), VtlTest::kWaitTimeoutMs);
        read->click();
        QTRY_VERIFY_WITH_TIMEOUT(messages.asked().contains(Message_PointsHoldNoData),
                                 VtlTest::kWaitTimeoutMs);
        VtlTest::screenshot(QStringLiteral("format-read-nothing"));
        QCOMPARE(messages.asked(), QList<int>{Message_PointsHoldNoData});
        // Told once, the page is as it was before the reading.
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_DataRetrieval));
        Vtl15CagUserInterface::instance()->closeAnalysisScreen();
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }
};

VTL_JOURNEY_MAIN(TstUserJobFormatCard)
#include "tst_userjobformatcard.moc"
