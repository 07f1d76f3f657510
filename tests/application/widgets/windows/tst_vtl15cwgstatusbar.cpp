// ctest-labels: integration gui
// ctest-links: vtl_simulator vtl_models_catalogue vtl_agents_live
// The main window's status line: the time basis text of the analysis in front, the estimate of
// the recording time, the view without an analyzer, and against a simulated OQT-R35 on a
// pseudo-terminal through the program's module, admiral and live adapters: while shown it polls
// the analyzer's status every 3 s and reads its GSM status once, hidden it polls nothing, and an
// analyzer without its memory card is disconnected and the user told.
#include "AdmiralTasks.h"
#include "EstimatedRecordingTimeWidget.h"
#include "ModelModules.h"
#include "ScreenPictures.h"
#include "SimOptions.h"
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "StartupPictures.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CalR35.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15CwgStatusBar.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15Imo.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStatusBar>

using namespace Vtl15;

namespace {

constexpr quint16 kPin = 123;
constexpr qint64 kNanosecondsPerHour = 3600000000000LL;

class ShownMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        ids.append(id);
        return 1;
    }
    QList<int> ids;
};

// Counts the ticks of the timers an object gets, as they are delivered to it.
class TimerTicks final : public QObject
{
public:
    explicit TimerTicks(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

// How long a status task a tick queued takes at most to come back from the simulator.
constexpr int kAnswerWatchMs = 500;
// No completion for that long: what was under way has come back.
constexpr int kSettleMs = 200;

// The completions of one operation type among the admiral's completed tasks.
int completionsOf(const QSignalSpy& spy, Vtl15Imo::Operation type)
{
    int count = 0;
    for (const QList<QVariant>& arguments : spy) {
        const auto task = arguments.at(0).value<Vtl15CmgTask>();
        if (task.operation() && task.operation()->type() == type)
            ++count;
    }
    return count;
}

} // namespace

class TstVtl15CwgStatusBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        options.analyzers.first().pin = kPin;
        // A firmware that reads the GSM status.
        options.analyzers.first().firmwareVersion = QStringLiteral("1.50");
        options.cardFolder = m_folder.filePath(QStringLiteral("card"));
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());

        QVERIFY(installProgramModels(false));
        Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
        Vtl15CagUnitsTransfer::instance()->attach();
        Vtl15CalR35::installForProgram();
        Vtl15IdgMessages::setInstalled(&m_messages);
    }

    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        Vtl15IdgMessages::setInstalled(nullptr);
        if (m_simulator)
            m_simulator->stop();
    }

    // The estimate's picture is decoded ahead at the start; the line shows the file's picture
    // whether it finds it prepared or, for a later line, reads it again.
    void estimatePictureIsTheFilesPrepared()
    {
        registerScreenPictures();
        const QString path = Vtl::EstimatedRecordingTimeWidget::picturePath();
        const QImage file = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!file.isNull());
        StartupPictures::prepare({path});
        for (int line = 0; line < 2; ++line) {
            Vtl15CwgStatusBar bar;
            const QLabel* picture = bar.findChild<QLabel*>(QStringLiteral("picture"));
            QVERIFY(picture);
            QCOMPARE(picture->pixmap(Qt::ReturnByValue)
                         .toImage()
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     file);
        }
    }

    void timeDataOfTheAnalysis_data()
    {
        QTest::addColumn<bool>("analysis");
        QTest::addColumn<qint64>("shift");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTC") << true << 2 * kNanosecondsPerHour << 0 << "Time data: UTC";
        QTest::newRow("local, two hours")
            << true << 2 * kNanosecondsPerHour << 1 << "Time data: UTC+2 (local)";
        QTest::newRow("local, five and a half hours")
            << true << 11 * kNanosecondsPerHour / 2 << 1 << "Time data: UTC+5.5 (local)";
        QTest::newRow("local, minus three and a half hours")
            << true << -7 * kNanosecondsPerHour / 2 << 1 << "Time data: UTC-3.5 (local)";
        QTest::newRow("local, no shift") << true << qint64(0) << 1 << "Time data: UTC-0 (local)";
        QTest::newRow("local, five and three quarter hours")
            << true << 23 * kNanosecondsPerHour / 4 << 1 << "Time data: UTC+5.75 (local)";
        // Only 0 is UTC and only 2 unknown: any other zone reads as local time.
        QTest::newRow("another zone")
            << true << 2 * kNanosecondsPerHour << 3 << "Time data: UTC+2 (local)";
        QTest::newRow("unknown zone") << true << kNanosecondsPerHour << 2 << "";
        QTest::newRow("no analysis window") << false << kNanosecondsPerHour << 1 << "";
    }

    void timeDataOfTheAnalysis()
    {
        QFETCH(bool, analysis);
        QFETCH(qint64, shift);
        QFETCH(int, zone);
        QFETCH(QString, text);
        Vtl15CwgStatusBar bar;
        bar.slotUpdateUTCInfo(true, kNanosecondsPerHour, 0);
        bar.slotUpdateUTCInfo(analysis, shift, zone);
        QCOMPARE(bar.label(QStringLiteral("label_8"))->text(), text);
    }

    void estimateOfTheRecordingTime_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<qint64>("cardMiB");
        QTest::addColumn<QString>("freeText");
        QTest::addColumn<double>("usage");
        QTest::addColumn<quint64>("seconds");
        // 25 % of 1024 MiB at 1 MiB/s.
        QTest::newRow("whole card free")
            << 25.0 << qint64(1024) << "Not available" << 1048576.0 << quint64(256);
        QTest::newRow("half free") << 25.0 << qint64(1024) << "50 %" << 1048576.0 << quint64(128);
        QTest::newRow("decimal comma")
            << 25.0 << qint64(1024) << "50,0%" << 1048576.0 << quint64(128);
        // The share counts in tenths: 24.96 % is 25.0 %.
        QTest::newRow("share rounded")
            << 24.96 << qint64(1024) << "100" << 1048576.0 << quint64(256);
        QTest::newRow("no usage") << 25.0 << qint64(1024) << "100" << 0.0 << quint64(0);
        // A share half-way between tenths goes up: 12.25 % counts as 12.3 %.
        QTest::newRow("share rounded half up")
            << 12.25 << qint64(1024) << "100" << 1024.0 << quint64(128974);
        // A card of 8 GiB holds more bytes than 32 bits count.
        QTest::newRow("card of 8 GiB")
            << 100.0 << qint64(8192) << "100" << 1048576.0 << quint64(8192);
    }

    void estimateOfTheRecordingTime()
    {
        QFETCH(double, share);
        QFETCH(qint64, cardMiB);
        QFETCH(QString, freeText);
        QFETCH(double, usage);
        QFETCH(quint64, seconds);
        const double free = Vtl::EstimatedRecordingTimeWidget::freeFraction(freeText);
        QCOMPARE(Vtl::EstimatedRecordingTimeWidget::estimatedSeconds(share, cardMiB, free, usage),
                 seconds);
    }

    void withoutAnAnalyzer()
    {
        Vtl15CwgStatusBar bar;
        QVERIFY(!bar.estimatedTime()->isVisibleTo(&bar));
        QVERIFY(bar.progress());
        // The first estimate waits for the line's first paint, so that the window it sits in is
        // painted before the analyzer's settings document is built for it.
        bar.setEstimatedTimeVisible(true);
        bar.updateEstimatedTime();
        QCoreApplication::processEvents();
        QVERIFY(bar.estimatedTime()->captionLabel()->text().isEmpty());
        bar.setEstimatedTimeVisible(false);
        bar.show();
        QCOMPARE(bar.label(QStringLiteral("label_2"))->text(), QStringLiteral("Disconnected"));
        QCOMPARE(bar.label(QStringLiteral("label_2"))->palette().color(QPalette::WindowText),
                 QColor(Qt::red));
        QCOMPARE(bar.label(QStringLiteral("label_5"))->text(), QStringLiteral("---"));
        QCOMPARE(bar.label(QStringLiteral("label_7"))->text(), QStringLiteral("---"));
        QCOMPARE(bar.label(QStringLiteral("label_3"))->text(), QStringLiteral("Analyzer:"));
        bar.setEstimatedTimeVisible(true);
        QVERIFY(bar.estimatedTime()->isVisible());
        bar.updateEstimatedTime();
        QTRY_COMPARE(bar.estimatedTime()->captionLabel()->text(),
                     QStringLiteral("Estimated recording time:"));
    }

    // In a main window at its default size, with the recording-settings screen's estimate shown,
    // every label of the line shows its whole text, the longest connection texts included.
    void wholeTextsAtTheDefaultSize_data()
    {
        QTest::addColumn<int>("medium");
        QTest::newRow("GSM") << int(Vtl15Imd::Medium_GSM);
        QTest::newRow("Wi-Fi") << int(Vtl15Imd::Medium_WiFi);
        QTest::newRow("USB") << int(Vtl15Imd::Medium_Usb);
    }

    void wholeTextsAtTheDefaultSize()
    {
        QFETCH(int, medium);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit(
            Vtl15Imd(QStringLiteral("OQT-R69P"), QStringLiteral("WA0000"), QStringLiteral("HWa"),
                     QStringLiteral("1.56"), QStringLiteral("OQT-R69P"), QString(),
                     Vtl15Imd::Medium(medium)),
            QVariant(QStringLiteral("472"))));
        QMainWindow window;
        auto* bar = new Vtl15CwgStatusBar(&window);
        window.statusBar()->addWidget(bar, 1);
        window.resize(1024, 768);
        bar->setEstimatedTimeVisible(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bar->updateView();
        QTRY_COMPARE(window.size(), QSize(1024, 768));
        QVERIFY(
            bar->label(QStringLiteral("label_2"))->text().startsWith(QLatin1String("Connected (")));
        for (QLabel* label : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 in %4")
                                    .arg(label->objectName(), label->text())
                                    .arg(needed)
                                    .arg(label->contentsRect().width())));
        }
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
    }

    // A status poll of its own that failed (a lost link) is the transfer commander's to tell,
    // once, with the operation: the line writes nothing of it.
    void failedPollWritesNoLine()
    {
        Vtl15CwgStatusBar bar;
        bar.show();
        Vtl15CmotAnalyzerStatus status;
        status.setStatus(Status_WriteError);
        s_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
        emit Vtl15CagTaskAdmiral::instance()->signalTaskCompleted(
            Vtl15CmgTask(Vtl15CmgAnalyzerUnit(), status));
        qInstallMessageHandler(previous);
        QVERIFY2(s_warnings.isEmpty(), qPrintable(s_warnings.join(QLatin1Char('\n'))));
    }

    void pollsTheConnectedAnalyzerWhileShown()
    {
        Vtl15CwgStatusBar bar;
        bar.show();
        QSignalSpy completed(Vtl15CagTaskAdmiral::instance(),
                             &Vtl15CagTaskAdmiral::signalTaskCompleted);
        QVERIFY(VtlTest::connectFirstFound(Vtl15CmgR35ModuleId::name(), Vtl15Imd::Medium_Usb,
                                           int(kPin)));
        Vtl::SimR35Analyzer& analyzer = *m_simulator->analyzer();
        QLabel* state = bar.label(QStringLiteral("label_2"));
        QTRY_COMPARE_WITH_TIMEOUT(state->text(), QStringLiteral("Connected (USB)"),
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(state->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
        QCOMPARE(bar.label(QStringLiteral("label_7"))->text(), analyzer.identity().serialNumber);
        QVERIFY(
            bar.label(QStringLiteral("label_5"))->text().startsWith(QLatin1String("OQT-R35 (")));

        // The 3 s poll: status tasks, and one GSM status read in the first 30 refreshes.
        QTRY_VERIFY_WITH_TIMEOUT(completionsOf(completed, Vtl15Imo::Operation_AnalyzerStatus) >= 2,
                                 2 * Vtl15CwgStatusBar::kStatusIntervalMs
                                     + VtlTest::kWaitTimeoutMs);
        QCOMPARE(completionsOf(completed, Vtl15Imo::Operation_GsmStatusRead), 1);

        // Hidden, it asks nothing: what was under way comes back, then a tick of its poll goes by
        // and what it would have asked has had the time to come back (a check that nothing
        // happens: a short watch after the tick).
        bar.hide();
        QTRY_VERIFY_WITH_TIMEOUT(!completed.wait(kSettleMs), VtlTest::kWaitTimeoutMs);
        completed.clear();
        TimerTicks ticks(&bar);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count > 0,
                                 Vtl15CwgStatusBar::kStatusIntervalMs + VtlTest::kWaitTimeoutMs);
        QTest::qWait(kAnswerWatchMs);
        QCOMPARE(completionsOf(completed, Vtl15Imo::Operation_AnalyzerStatus), 0);

        // An analyzer without its card is disconnected, and the user told so.
        m_messages.ids.clear();
        analyzer.setAnalyzerState(Vtl15CplStatusData::AnalyzerState_NoCard);
        bar.show();
        QTRY_COMPARE_WITH_TIMEOUT(m_messages.ids, QList<int>{Message_CardMissing},
                                  Vtl15CwgStatusBar::kStatusIntervalMs + VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!VtlTest::presentUnit().isValid(), VtlTest::kWaitTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(state->text(), QStringLiteral("Disconnected"),
                                  VtlTest::kWaitTimeoutMs);
        analyzer.setAnalyzerState(Vtl15CplStatusData::AnalyzerState_Stopped);
    }

    // The analyzer states an R35 reports beside the missing card: a card failure and an update
    // make the analyzer unusable and disconnect it without a message; a stopped one stays.
    void analyzerStateDecidesTheConnection_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("disconnected");
        QTest::newRow("card failure") << int(Vtl15CplStatusData::AnalyzerState_CardFailure) << true;
        QTest::newRow("update") << int(Vtl15CplStatusData::AnalyzerState_Update) << true;
        QTest::newRow("stopped") << int(Vtl15CplStatusData::AnalyzerState_Stopped) << false;
        // The R35 reports its anti-theft mode as 9, which the line sees as state 8: a state of no
        // known meaning, only written to the log.
        QTest::newRow("anti-theft mode, state 8 of the line") << 9 << false;
    }
    void analyzerStateDecidesTheConnection()
    {
        QFETCH(int, state);
        QFETCH(bool, disconnected);
        Vtl15CwgStatusBar bar;
        bar.show();
        if (!VtlTest::presentUnit().isValid())
            QVERIFY(VtlTest::connectFirstFound(Vtl15CmgR35ModuleId::name(), Vtl15Imd::Medium_Usb,
                                               int(kPin)));
        Vtl::SimR35Analyzer& analyzer = *m_simulator->analyzer();
        struct Restore
        {
            Vtl::SimR35Analyzer& analyzer;
            ~Restore() { analyzer.setAnalyzerState(Vtl15CplStatusData::AnalyzerState_Stopped); }
        } restore{analyzer};
        m_messages.ids.clear();
        QSignalSpy completed(Vtl15CagTaskAdmiral::instance(),
                             &Vtl15CagTaskAdmiral::signalTaskCompleted);
        analyzer.setAnalyzerState(state);
        if (disconnected) {
            QTRY_VERIFY_WITH_TIMEOUT(!VtlTest::presentUnit().isValid(),
                                     2 * Vtl15CwgStatusBar::kStatusIntervalMs
                                         + VtlTest::kWaitTimeoutMs);
        } else {
            // Two polls answered with the state, and the analyzer is still there.
            QTRY_VERIFY_WITH_TIMEOUT(
                completionsOf(completed, Vtl15Imo::Operation_AnalyzerStatus) >= 2,
                3 * Vtl15CwgStatusBar::kStatusIntervalMs + VtlTest::kWaitTimeoutMs);
            QVERIFY(VtlTest::presentUnit().isValid());
            QCOMPARE(completionsOf(completed, Vtl15Imo::Operation_Disconnect), 0);
        }
        QVERIFY(m_messages.ids.isEmpty());
    }

    // The GSM status is read on the first refresh with a connected analyzer and then on every
    // thirtieth: refreshes 0 and 30 read it, the 29 between and those up to 59 do not, 60 does.
    void gsmStatusIsReadOnEveryThirtiethRefresh()
    {
        if (!VtlTest::presentUnit().isValid())
            QVERIFY(VtlTest::connectFirstFound(Vtl15CmgR35ModuleId::name(), Vtl15Imd::Medium_Usb,
                                               int(kPin)));
        QSignalSpy completed(Vtl15CagTaskAdmiral::instance(),
                             &Vtl15CagTaskAdmiral::signalTaskCompleted);
        // Never shown: its poll asks nothing, so only these refreshes count.
        Vtl15CwgStatusBar bar;
        for (int refresh = 0; refresh < 60; ++refresh)
            bar.updateView();
        QTRY_COMPARE_WITH_TIMEOUT(completionsOf(completed, Vtl15Imo::Operation_GsmStatusRead), 2,
                                  VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!completed.wait(kSettleMs), VtlTest::kWaitTimeoutMs);
        QCOMPARE(completionsOf(completed, Vtl15Imo::Operation_GsmStatusRead), 2);
        bar.updateView();
        QTRY_COMPARE_WITH_TIMEOUT(completionsOf(completed, Vtl15Imo::Operation_GsmStatusRead), 3,
                                  VtlTest::kWaitTimeoutMs);
    }

private:
    static void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            s_warnings.append(text);
    }

    static QStringList s_warnings;
    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    ShownMessages m_messages;
};

QStringList TstVtl15CwgStatusBar::s_warnings;

VTL_TEST_MAIN(TstVtl15CwgStatusBar)
#include "tst_vtl15cwgstatusbar.moc"
