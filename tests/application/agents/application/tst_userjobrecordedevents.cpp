// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// The recorded events as the user of the run command sees them: the analyzer scripts/run plays
// connected from the main window, its recorded week read into the analysis and the events page
// shown. The analyzer records the events of its polyphase system (a polyphase event and its phase
// component per disturbance); the table lists each disturbance of the week once, with the
// polyphase events grouped as the page starts and with their components separate, each with the
// oscillogram recorded at its begin, and marked on the events band's line of its kind and phase.
// A row of "Show data" unchecked takes its events out of the table. The user report of the shown
// events, saved as text, counts them and gives their flags as
// letters under the letters of all flags, with their legend; the report's window stays maximised
// and in front after the save.
#include "AnalysisJourney.h"
#include "SimModels.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CwgCheckBoxHtml.h"
#include "Vtl15CwgEventsPreviewPage.h"
#include "Vtl15CwgEventsPreviewToolbox.h"
#include "Vtl15CwgEventsTableView.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15ImaHistoryProjection.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <memory>

using namespace Vtl15;

namespace {

constexpr int kDownloadTimeoutMs = 180000;
// The simulator's card records a dip of L1, a swell of L2 and an interruption of L3 a day.
constexpr int kDisturbancesPerDay = 3;

} // namespace

class TstUserJobRecordedEvents : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobRecordedEvents(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    static Vtl15CwvEventsPreview* preview()
    {
        return Vtl15CagUserInterface::instance()->mainWindow()->findChild<Vtl15CwvEventsPreview*>();
    }

    // The column of the table whose header the user reads as title, or -1.
    static int column(const QAbstractItemModel* model, const QString& title)
    {
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->headerData(c, Qt::Horizontal).toString() == title)
                return c;
        }
        return -1;
    }

    // Every row of the events table as the user reads it: type, source and start.
    static QStringList rows()
    {
        const QAbstractItemModel* model = preview()->currentPage()->tableView()->model();
        if (!model)
            return {};
        const int type = column(model, QStringLiteral("Type"));
        const int source = column(model, QStringLiteral("Source"));
        const int start = column(model, QStringLiteral("Start"));
        if (type < 0 || source < 0 || start < 0) {
            qWarning("the events table has no Type, Source or Start column");
            return {};
        }
        QStringList result;
        for (int row = 0; row < model->rowCount(); ++row) {
            result.append(QStringList{model->index(row, type).data().toString(),
                                      model->index(row, source).data().toString(),
                                      model->index(row, start).data().toString()}
                              .join(QLatin1String(" | ")));
        }
        return result;
    }

    // Each disturbance of the recorded week listed once: as many rows as disturbances, no two
    // alike (the same event at the same instant on the same phase).
    static void verifyEachDisturbanceOnce(const QStringList& listed, int days)
    {
        QCOMPARE(listed.size(), kDisturbancesPerDay * days);
        const QSet<QString> distinct(listed.cbegin(), listed.cend());
        QCOMPARE(distinct.size(), listed.size());
    }

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRunCommandSimulator(m_program);
        QVERIFY(m_simulator);
        QVERIFY(
            VtlTest::connectFromMainWindow(VtlTest::runCommandOption(QStringLiteral("--serial")),
                                           VtlTest::runCommandOption(QStringLiteral("--pin"))));
        const QString model = VtlTest::runCommandOption(QStringLiteral("--model"));
        const Vtl15::Vtl15CmgModelDescription* description = Vtl::simModelDescription(model);
        QVERIFY(description);
        VtlTest::MessageAnswers messages;
        const bool read = VtlTest::readPointIntoAnalysis(m_program.home() + QStringLiteral("/week.")
                                                             + description->familyKey(),
                                                         kDownloadTimeoutMs);
        for (const VtlTest::MessageAnswers::Shown& message : messages.shown())
            qInfo().noquote() << "message" << message.id << message.text;
        QVERIFY(read);
    }

    void eachDisturbanceListedOnce()
    {
        const int days = VtlTest::runCommandOption(QStringLiteral("--recording-days")).toInt();
        QVERIFY(days > 0);
        int shown = 0;
        int withWaveform = 0;
        QVERIFY(VtlTest::shownEvents(&shown, &withWaveform));

        // The page starts with the polyphase events grouped.
        const QStringList grouped = rows();
        qInfo().noquote() << "grouped:" << grouped.join(QLatin1String("; "));
        verifyEachDisturbanceOnce(grouped, days);
        if (QTest::currentTestFailed())
            return;
        // Each offers the oscillogram the analyzer recorded around its begin.
        QCOMPARE(withWaveform, shown);
        auto* mode = preview()->currentPage()->findChild<QComboBox*>(
            QStringLiteral("comboBox_polyphaseMode"));
        QVERIFY(mode);
        QVERIFY(mode->isVisible());
        QCOMPARE(mode->currentText(), QStringLiteral("Grouped"));

        // The user shows them separate, as their phase components.
        mode->setFocus();
        QTest::keyClick(mode, Qt::Key_Down);
        QCOMPARE(mode->currentText(), QStringLiteral("Separate"));
        const QStringList separate = rows();
        verifyEachDisturbanceOnce(separate, days);
    }

    // The events band above the table marks every recorded event on the line of its kind and
    // phase: the week's dip on L1, swell on L2 and interruption on L3 of every day, which the
    // analyzer records as polyphase events with their components; the lines of the other kinds
    // and phases stay empty.
    void eventBandMarksEveryEventOnItsLine()
    {
        const int days = VtlTest::runCommandOption(QStringLiteral("--recording-days")).toInt();
        QVERIFY(days > 0);
        Vtl15ImaHistoryProjection* band = preview()->historyProjection();
        QVERIFY(band);
        const Vtl15CmtDateTimeRange always(Vtl15CmtDateTime::fromDate(2000, 1, 1),
                                           Vtl15CmtDateTime::fromDate(2100, 1, 1));
        const QRegularExpression kindOfPhase(
            QStringLiteral("^(Dips|Swells|Interruptions) L[123]$"));
        QMap<QString, int> marks;
        for (uint line = 0; line < band->lineCount(); ++line) {
            if (kindOfPhase.match(band->lineName(line)).hasMatch())
                marks.insert(band->lineName(line), band->lineDots(always, line, 0, -1).size());
        }
        QCOMPARE(marks.size(), 9);
        const QMap<QString, int> recorded{{QStringLiteral("Dips L1"), days},
                                          {QStringLiteral("Swells L2"), days},
                                          {QStringLiteral("Interruptions L3"), days}};
        for (auto it = marks.cbegin(); it != marks.cend(); ++it)
            QVERIFY2(it.value() == recorded.value(it.key(), 0),
                     qPrintable(QStringLiteral("%1: %2").arg(it.key()).arg(it.value())));
    }

    // The "Show data" list names every event line of the recording once: the user tells the line
    // of a dip on L1 from the one on L2 by its name.
    void showDataNamesEachLineOnce()
    {
        QStringList names;
        for (const Vtl15CwgCheckBoxHtml* box : preview()->findChildren<Vtl15CwgCheckBoxHtml*>()) {
            if (box->property("id").isValid())
                names << box->text();
        }
        qInfo().noquote() << "show data:" << names.join(QLatin1String("; "));
        QVERIFY(!names.isEmpty());
        QVERIFY2(!names.contains(QString()), qPrintable(names.join(QLatin1String("; "))));
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    }

    // A row of "Show data" the user unchecks takes its events out of the table while the rows of
    // the same kind on the other phases keep theirs; checked again, they are back. The page shows
    // the polyphase events separate, as their phase components: the dip of L1 of each day is the
    // component the row "Polyphase Dip L1" names.
    void showDataRowTakesItsEventsOut()
    {
        const int days = VtlTest::runCommandOption(QStringLiteral("--recording-days")).toInt();
        Vtl15CwgCheckBoxHtml* row = nullptr;
        for (Vtl15CwgCheckBoxHtml* box : preview()->findChildren<Vtl15CwgCheckBoxHtml*>()) {
            if (box->property("id").isValid() && box->text() == QLatin1String("Polyphase Dip L1"))
                row = box;
        }
        QVERIFY(row && row->isChecked());
        auto* box = row->findChild<QCheckBox*>();
        QVERIFY(box);
        const QStringList before = rows();
        QCOMPARE(before.size(), kDisturbancesPerDay * days);

        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(rows().size(), (kDisturbancesPerDay - 1) * days,
                                  VtlTest::kWaitTimeoutMs);
        // One event a day went, all of one type and source; the others stayed.
        QSet<QString> gone(before.cbegin(), before.cend());
        const QStringList after = rows();
        for (const QString& listed : after) {
            QVERIFY(before.contains(listed));
            gone.remove(listed);
        }
        QCOMPARE(gone.size(), days);
        QSet<QString> kinds;
        for (const QString& event : gone)
            kinds.insert(event.section(QLatin1String(" | "), 0, 1));
        QCOMPARE(kinds.size(), 1);

        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), before, VtlTest::kWaitTimeoutMs);
    }

    void userReportGivesFlagLetters()
    {
        VtlTest::MessageAnswers messages;
        VtlTest::FileAnswers files;
        const int shown = preview()->currentPage()->tableView()->model()->rowCount();
        QVERIFY(shown > 0);
        QAction* userReport = preview()->toolbox()->userReportAction();
        QVERIFY(userReport->isEnabled());
        userReport->trigger();
        Vtl15CwiReportUser* report = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (report =
                 Vtl15CagUserInterface::instance()->mainWindow()->findChild<Vtl15CwiReportUser*>()),
            VtlTest::kWaitTimeoutMs);
        // The user works with the report maximised; after the save it is still maximised and in
        // front, where the next click lands.
        QMdiSubWindow* frame = nullptr;
        for (QWidget* at = report; at && !frame; at = at->parentWidget())
            frame = qobject_cast<QMdiSubWindow*>(at);
        QVERIFY(frame && frame->mdiArea());
        frame->showMaximized();
        frame->mdiArea()->setActiveSubWindow(frame);
        QTRY_VERIFY_WITH_TIMEOUT(frame->isMaximized(), VtlTest::kWaitTimeoutMs);
        const QString path = m_program.home() + QStringLiteral("/events-report.txt");
        files.choose(path);
        report->findChild<QAction*>(QStringLiteral("actionSave"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(frame->isEnabled(), VtlTest::kWaitTimeoutMs);
        QVERIFY(frame->isMaximized());
        QCOMPARE(frame->mdiArea()->activeSubWindow(), frame);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(QStringLiteral("\nNumber of events: %1\n").arg(shown)),
                 qPrintable(text.left(600)));
        QVERIFY(text.contains(QStringLiteral("\nf - Fast stream data\n")));
        QVERIFY(text.contains(QStringLiteral("\ne - event\n")));
        // The table: the header line of the flags column's letters, then a line per event whose
        // flags are letters, never the number of their bits.
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const int header = lines.indexOf(QRegularExpression(QStringLiteral("forgpe Type .*")));
        QVERIFY2(header >= 0, qPrintable(text.left(1200)));
        QCOMPARE(lines.size() - header - 1, shown);
        const QRegularExpression row(QStringLiteral("^[forgpe]* +\\S"));
        for (const QString& line : lines.mid(header + 1))
            QVERIFY2(row.match(line).hasMatch(), qPrintable(line));
        QCOMPARE(messages.asked(), QList<int>());
    }

    void cleanupTestCase()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
        m_simulator.reset();
    }
};

VTL_JOURNEY_MAIN(TstUserJobRecordedEvents)
#include "tst_userjobrecordedevents.moc"
