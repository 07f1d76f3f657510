// ctest-labels: gui
#include "ConnectionPageForms.h"
#include "Vtl15CagFirmwareUpdater.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdcEnterPin.h"
#include "Vtl15CdcEstablishmentProgress.h"
#include "Vtl15CdcScanList.h"
#include "Vtl15CdcStateError.h"
#include "Vtl15CdcStatusOk.h"
#include "Vtl15CdcUpgradeAvailable.h"
#include "Vtl15CdcUpgradeFailure.h"
#include "Vtl15CdcUpgradeProgress.h"
#include "Vtl15CdcUpgradeSuccess.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QtCore/QTimer>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextTable>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

using Vtl15::Vtl15CagFirmwareUpdater;
using Vtl15::Vtl15CdcConnection;
using Vtl15::Vtl15CdcUpgradeAvailable;

namespace {

// Answers every question with a fixed result and notes which message was asked.
class ScriptedMessages final : public Vtl15::Vtl15IdgMessages
{
public:
    // The id is noted before the answer is returned, so a test can check afterwards which
    // questions came and in what order. The texts passed along are ignored.
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return answer;
    }
    // In the offer rows 1 confirms the question and 0 declines it. init sets it back to 1 before
    // each test.
    int answer = 1;
    QList<int> asked;
};

// Returns null when the page has no button of that name; the callers use the result unchecked, so
// a renamed button must be renamed here too.
QToolButton* button(QWidget* page, const char* name)
{
    return page->findChild<QToolButton*>(name);
}

// Calls back when the watched widget is shown.
class ShowWatch final : public QObject
{
public:
    explicit ShowWatch(std::function<void()> shown)
        : m_shown(std::move(shown))
    {
    }

    // An event filter runs before the watched widget handles the event, so the callback sees the
    // state the widget had when it was about to appear. Returning false lets the event go on to
    // the widget.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_shown();
        return false;
    }

private:
    std::function<void()> m_shown;
};

// The contrast ratio of two colours after the WCAG (1 to 21).
double contrast(const QColor& first, const QColor& second)
{
    // Relative luminance: each sRGB channel is made linear first, then weighted by how bright the
    // eye sees it. The weights add up to 1, so black gives 0 and white gives 1.
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            // Very dark values lie on a straight line, the others on a power curve.
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
            + 0.0722 * channel(colour.blueF());
    };
    const double a = luminance(first);
    const double b = luminance(second);
    // The lighter colour is divided by the darker, so the order of the arguments does not matter.
    // White on black gives 1.05 / 0.05 = 21, two equal colours give 1; the 0.05 also keeps the
    // divisor above zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The texts of a rich-text page that read below 4.5:1, one line each: every piece of text in its
// colour against its table cell's background, else its table's, else the page's. texts counts
// the pieces checked.
QStringList lowContrastTexts(const QString& html, int* texts)
{
    // Works on the parsed document instead of the HTML text, so that inherited colours and
    // backgrounds are already resolved by Qt. No widget has to be shown for it.
    QTextDocument document;
    document.setHtml(html);
    // The bgcolor of the body ends up in the format of the document's root frame.
    const QColor page = document.rootFrame()->frameFormat().background().color();
    QStringList found;
    *texts = 0;
    // Walking the blocks from begin() also reaches the paragraphs inside table cells, since these
    // are ordinary blocks of the same document.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QColor background = page;
        QTextCursor cursor(block);
        // currentTable is null for a block outside a table; the page's background then stays in
        // force.
        if (QTextTable* table = cursor.currentTable()) {
            // A brush of style NoBrush means that no background was set. Its colour would still
            // read as black, so the style has to be tested before the colour is used.
            const QBrush cell = table->cellAt(cursor).format().background();
            const QBrush whole = table->format().background();
            if (cell.style() != Qt::NoBrush)
                background = cell.color();
            else if (whole.style() != Qt::NoBrush)
                background = whole.color();
        }
        // A block is split into fragments wherever the character format changes, so a highlighted
        // word is measured on its own and not with the text around it.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Pieces made of spaces alone show no colour and are not counted either.
            if (fragment.text().trimmed().isEmpty())
                continue;
            ++*texts;
            // Text without a colour of its own gives a default brush, whose colour is black, and
            // is measured as black.
            const QColor text = fragment.charFormat().foreground().color();
            const double ratio = contrast(text, background);
            if (ratio < 4.5)
                found << QStringLiteral("\"%1\": %2 on %3 reads %4:1")
                             .arg(fragment.text(), text.name(), background.name())
                             .arg(ratio, 0, 'f', 2);
        }
    }
    return found;
}

} // namespace

// The connection wizard's firmware pages: the offer's text and confirmation per model, the one
// answer each showing gives the updater, the progress in percent, the result pages, and the
// wizard's page switching on the updater's signals.
class TstVtl15CdcConnection : public QObject
{
    Q_OBJECT

    ScriptedMessages m_messages;
    // The one updater shared by the pages and wizards of these tests; it is not owned here. Its
    // decision outlives a test, which is why init resets it.
    Vtl15CagFirmwareUpdater* m_updater = nullptr;

private slots:
    void initTestCase()
    {
        m_updater = Vtl15CagFirmwareUpdater::instance();
        // From here on questions are answered by m_messages, so no test stops at a message box
        // waiting for a user.
        Vtl15::Vtl15IdgMessages::setInstalled(&m_messages);
    }

    // The installed pointer refers to a member of this object, so it is taken out before the
    // object goes.
    void cleanupTestCase() { Vtl15::Vtl15IdgMessages::setInstalled(nullptr); }

    // Every text of the wizard's connection pages, the highlighted ones (a locked analyzer, the
    // access denied, the analyzer's name when connected) too, reads at 4.5:1 on the pages' greys.
    void pageTextsReadAtContrast_data()
    {
        // The rows carry the HTML from the template functions themselves, so the check needs
        // neither a wizard nor an analyzer.
        QTest::addColumn<QString>("html");
        QTest::newRow("state error") << Vtl15::stateErrorTemplate();
        QTest::newRow("access denied") << Vtl15::accessDeniedTemplate();
        QTest::newRow("device locked") << Vtl15::deviceLockedTemplate();
        QTest::newRow("establishment progress") << Vtl15::establishmentProgressTemplate();
        QTest::newRow("status ok") << Vtl15::statusOkTemplate();
    }
    void pageTextsReadAtContrast()
    {
        QFETCH(QString, html);
        int texts = 0;
        const QStringList found = lowContrastTexts(html, &texts);
        // A template without text would give an empty list too and pass for the wrong reason.
        QVERIFY(texts > 0);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

        // The check sees what the tester saw: the orange of the highlights on the grey.
        int sampleTexts = 0;
        // The luminances are about 0.374 for the orange and 0.175 for the grey, so the ratio is
        // 0.424 / 0.225 = 1.88. The comparison also fixes the wording of the report line.
        QCOMPARE(lowContrastTexts(QStringLiteral("<html><body bgcolor=\"#72747b\"><p><span"
                                                 " style=\" color:#ff8229;\">Locked</span>"
                                                 "</p></body></html>"),
                                  &sampleTexts),
                 QStringList{QStringLiteral("\"Locked\": #ff8229 on #72747b reads 1.88:1")});
    }

    // Qt Test calls this before each data row as well, so no row sees the questions or the
    // decision of the row before it.
    void init()
    {
        m_messages.answer = 1;
        m_messages.asked.clear();
        m_updater->setDecision(Vtl15CagFirmwareUpdater::Decision_None);
    }

    void offer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("decision");
        QTest::addColumn<bool>("rejected");
        // The enumerators are held as int because the columns are int, and a row's values must
        // have exactly the column's type.
        const int none = Vtl15CagFirmwareUpdater::Decision_None;
        const int upgrade = Vtl15CagFirmwareUpdater::Decision_Upgrade;
        const int skip = Vtl15CagFirmwareUpdater::Decision_Skip;
        const int reject = Vtl15CagFirmwareUpdater::Decision_Reject;
        // Type 5 is asked about losing its data, while types 9 and 16 get the plain question
        // whether to continue.
        QTest::newRow("R35 OK, confirmed")
            << 5 << "toolButton_ok" << 1 << int(Vtl15::Message_UpgradeDeletesData) << upgrade
            << false;
        // Declining the question is no answer to the offer: the decision stays None and the
        // buttons stay usable for another try.
        QTest::newRow("R35 OK, not confirmed")
            << 5 << "toolButton_ok" << 0 << int(Vtl15::Message_UpgradeDeletesData) << none << false;
        QTest::newRow("R57 OK, confirmed")
            << 9 << "toolButton_ok" << 1 << int(Vtl15::Message_ConfirmContinue) << upgrade << false;
        QTest::newRow("HQZ-R57 OK, not confirmed")
            << 16 << "toolButton_ok" << 0 << int(Vtl15::Message_ConfirmContinue) << none << false;
        // A message of -1 stands for "no question asked"; Cancel and Close take effect without
        // one.
        QTest::newRow("Cancel skips") << 5 << "toolButton_cancel" << 1 << -1 << skip << false;
        // Close is the one case here that also makes the page send its signaRejected signal.
        QTest::newRow("Close rejects") << 9 << "toolButton_close" << 1 << -1 << reject << true;
    }

    void offer()
    {
        QFETCH(int, type);
        QFETCH(QString, button);
        QFETCH(int, answer);
        QFETCH(int, message);
        QFETCH(int, decision);
        QFETCH(bool, rejected);
        m_messages.answer = answer;
        Vtl15CdcUpgradeAvailable page;
        page.setAnalyzerType(type);
        page.setVersions("1.57.0", "1.58.0");
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QString text = page.findChild<QTextEdit*>("textEdit")->toPlainText();
        QVERIFY(text.contains("Firmware upgrade available"));
        QVERIFY(text.contains(QString::fromUtf8("1.57.0 → 1.58.0")));
        // The warning about formatting the card must agree with the question asked on OK: it is
        // present for type 5 and absent for 9 and 16.
        QCOMPARE(text.contains("card will be formatted"), type != 9 && type != 16);
        // The spy has to be connected before the click, as it records only signals sent after its
        // creation.
        QSignalSpy closing(&page, &Vtl15CdcUpgradeAvailable::signaRejected);

        // The fetched column is a local QString called button and hides the helper, hence the
        // leading colons.
        QTest::mouseClick(::button(&page, button.toLatin1()), Qt::LeftButton);
        QCOMPARE(m_messages.asked, message < 0 ? QList<int>() : QList<int>{message});
        QCOMPARE(m_updater->decision(), decision);
        QCOMPARE(closing.count(), rejected ? 1 : 0);
        // One answer per showing: the buttons stay off until the page is shown again.
        const bool answered = decision != Vtl15CagFirmwareUpdater::Decision_None;
        QCOMPARE(::button(&page, "toolButton_ok")->isEnabled(), !answered);
        QCOMPARE(::button(&page, "toolButton_close")->isEnabled(), !answered);
        // Reading the change log is not an answer, so its button stays enabled in either case.
        QVERIFY(::button(&page, "toolButton_changelog")->isEnabled());
        // Hiding and showing starts a new showing, which must offer its buttons again even after
        // an answer was given.
        page.hide();
        page.show();
        QVERIFY(::button(&page, "toolButton_ok")->isEnabled());
    }

    // The percentage is cut off, not rounded: 0.999 gives 99.9 and shows 99, so 100 appears only
    // when the upgrade is really complete.
    void progressInPercent_data()
    {
        QTest::addColumn<float>("fraction");
        QTest::addColumn<int>("percent");
        QTest::newRow("half") << 0.5f << 50;
        QTest::newRow("almost") << 0.999f << 99;
        QTest::newRow("done") << 1.0f << 100;
    }

    void progressInPercent()
    {
        QFETCH(float, fraction);
        QFETCH(int, percent);
        Vtl15::Vtl15CdcUpgradeProgress page;
        page.show();
        // The signal is sent from the shared updater and not to the page, so this also checks that
        // the page connected itself to it.
        emit m_updater->signalFirmwareUpgradeProgress(fraction);
        QCOMPARE(page.progress(), percent);
        // A running upgrade cannot be called off from this page.
        QVERIFY(!::button(&page, "toolButton_cancel")->isEnabled());
        page.hide();
        page.show();
        // The next showing starts from 0 and does not keep the last value, here 50, 99 or 100.
        QCOMPARE(page.progress(), 0);
    }

    // The updater's signals move the wizard; success accepts it, failure and Close cancel it.
    void wizardFollowsTheUpdater_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("result");
        QTest::newRow("success") << true << int(Vtl15CdcConnection::Page_UpgradeSuccess)
                                 << int(QDialog::Accepted);
        QTest::newRow("failure") << false << int(Vtl15CdcConnection::Page_UpgradeFailure)
                                 << int(QDialog::Rejected);
    }

    void wizardFollowsTheUpdater()
    {
        QFETCH(bool, success);
        QFETCH(int, page);
        QFETCH(int, result);
        Vtl15CdcConnection wizard;
        QVERIFY(!wizard.isVisible());
        // The test plays the updater from here on: it sends the offer, the start and the end
        // itself, and no firmware is transferred.
        emit m_updater->signalFirmwareUpgradeAvailable(5, "1.57.0", "1.58.0");
        QTRY_COMPARE(wizard.currentPage(), int(Vtl15CdcConnection::Page_UpgradeAvailable));
        // An offer brings the wizard up, so that the waiting updater gets its answer.
        QVERIFY(wizard.isVisible());
        // init has set the scripted answer to 1, so the question that follows OK is confirmed and
        // the decision becomes Upgrade.
        QTest::mouseClick(button(wizard.upgradeAvailablePage(), "toolButton_ok"), Qt::LeftButton);
        QCOMPARE(m_updater->decision(), int(Vtl15CagFirmwareUpdater::Decision_Upgrade));
        emit m_updater->signalFirmwareUpgradeStarted();
        QTRY_COMPARE(wizard.currentPage(), int(Vtl15CdcConnection::Page_UpgradeProgress));
        emit m_updater->signalFirmwareUpgradeFinished(success);
        QTRY_COMPARE(wizard.currentPage(), page);
        // The two result pages are of different classes; the casts give both branches a common
        // type.
        QWidget* last = success ? static_cast<QWidget*>(wizard.upgradeSuccessPage())
                                : static_cast<QWidget*>(wizard.upgradeFailurePage());
        QVERIFY(last->findChild<QTextEdit*>("textEdit")
                    ->toPlainText()
                    .contains(success ? "upgraded successfully" : "Failure to upgrade"));
        // The key below is meant for a button's shortcut, and Qt matches shortcuts only in an
        // active window.
        wizard.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        // Return is sent to the page, not to a button, so it works only if the page gives one of
        // its buttons that key.
        QTest::keyClick(last, Qt::Key_Return);
        QTRY_VERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), result);
    }

    // Closing the wizard over an unanswered offer rejects it instead of leaving the updater
    // waiting; Close (or Escape) on the offer page closes the wizard.
    void closingTheWizardAnswersTheOffer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("title bar") << "title bar";
        QTest::newRow("Close button") << "button";
        QTest::newRow("Escape") << "Escape";
    }

    void closingTheWizardAnswersTheOffer()
    {
        QFETCH(QString, how);
        Vtl15CdcConnection wizard;
        // The slot is called directly, so the offer is in place at once; the updater's decision is
        // still None from init.
        wizard.slotFirmwareUpgradeAvailable(9, "1.20", "1.22");
        wizard.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        // Three ways out with one expected outcome: close() on the wizard itself, a click on the
        // page's button, and the Escape key on the page.
        if (how == "title bar")
            wizard.close();
        else if (how == "button")
            QTest::mouseClick(button(wizard.upgradeAvailablePage(), "toolButton_close"),
                              Qt::LeftButton);
        else
            QTest::keyClick(wizard.upgradeAvailablePage(), Qt::Key_Escape);
        QTRY_VERIFY(!wizard.isVisible());
        // The decision is read once the wizard has gone, so whichever way was taken must have set
        // it on the way out.
        QCOMPARE(m_updater->decision(), int(Vtl15CagFirmwareUpdater::Decision_Reject));
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
    }

    // The statuses the pages report choose the page; a status without a page of its own shows
    // the state page with its generic text and is logged.
    // The R57 generation connects without a PIN: the five module names, exactly as written.
    void modelsThatConnectWithoutPin_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("withoutPin");
        for (const char* module : {"OQT-R57", "HQZ-R57", "DVX-R91", "DVX-R91-PS", "JMV-R91"})
            QTest::newRow(module) << QString::fromLatin1(module) << true;
        // The lower-case name shows that case matters, and the empty name stands for a module that
        // is not known. The "not " in front keeps the row's name from being empty.
        for (const char* module : {"OQT-R35", "OQT-R82", "OQT-R18", "OQT-R26", "oqt-r57", ""})
            QTest::newRow(qPrintable(QStringLiteral("not ") + module))
                << QString::fromLatin1(module) << false;
    }
    void modelsThatConnectWithoutPin()
    {
        QFETCH(QString, module);
        // QTEST fetches the expected value from the named column itself, so that column needs no
        // QFETCH.
        QTEST(Vtl15::Vtl15CdcScanList::connectsWithoutPin(module), "withoutPin");
    }

    void connectionKindTexts_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<QString>("text");
        QTest::newRow("USB") << 0 << "USB connection";
        QTest::newRow("radio") << 1 << "Wireless connection";
        QTest::newRow("serial") << 2 << "Serial connection";
        QTest::newRow("GSM") << 3 << "GSM connection";
        QTest::newRow("Wi-Fi") << 4 << "WiFi connection";
        QTest::newRow("memory card") << 5 << "Memory card connection";
        QTest::newRow("undefined") << 6 << "Undefined connection";
        // 7 gives the same text as 6, but unlike 6 it is a value the function does not know and
        // reports with a warning.
        QTest::newRow("outside the table") << 7 << "Undefined connection";
    }
    void connectionKindTexts()
    {
        QFETCH(int, medium);
        // The warning must be announced before the call that causes it. A message announced this
        // way that never comes fails the test, so it is announced only for the value 7.
        if (medium > 6)
            QTest::ignoreMessage(QtWarningMsg, "Unhandled value:  7");
        QTEST(Vtl15::Vtl15CdcScanList::connectionKindText(medium), "text");
    }

    void statusChoosesThePage_data()
    {
        // An empty detail means that nothing may follow the general sentence; an empty warning
        // means that none is announced.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("warning");
        const int state = Vtl15CdcConnection::Page_StateError;
        QTest::newRow("ok") << 0 << int(Vtl15CdcConnection::Page_StatusOk) << QString()
                            << QString();
        QTest::newRow("access denied")
            << -43 << int(Vtl15CdcConnection::Page_AccessDenied) << QString() << QString();
        QTest::newRow("locked") << -44 << int(Vtl15CdcConnection::Page_DeviceLocked) << QString()
                                << QString();
        QTest::newRow("card failure") << -45 << state << "card is broken" << QString();
        QTest::newRow("card to be formatted")
            << -46 << state << "card needs to be formatted" << QString();
        QTest::newRow("no card") << -47 << state << "No card detected." << QString();
        QTest::newRow("card mismatch") << -48 << state << "another analyzer" << QString();
        QTest::newRow("update under way")
            << -49 << state << "update procedure detected" << QString();
        QTest::newRow("busy") << -50 << state << "Analyzer currently connected to PC." << QString();
        // This status and the next have no text of their own: the page shows the general sentence
        // alone, and the log names the status.
        QTest::newRow("scheduler time passed")
            << -51 << state << QString() << "Invalid status: Status_Analyzer_SchedulerTimePassed";
        QTest::newRow("time change forbidden")
            << -52 << state << QString() << "Invalid status: Status_Analyzer_TimeChangeForbidden";
        // Having a text and being logged do not exclude each other: this row and the next expect
        // both.
        QTest::newRow("unknown state") << -53 << state << "Invalid analyzer state."
                                       << "Invalid status: Status_Analyzer_Unknown";
        QTest::newRow("invalid argument") << -5 << state << "Invalid argument."
                                          << "Invalid status: Status_ArgumentInvalid";
    }

    void statusChoosesThePage()
    {
        QFETCH(int, status);
        QFETCH(int, page);
        QFETCH(QString, detail);
        QFETCH(QString, warning);
        Vtl15CdcConnection wizard;
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        wizard.slotSwitchToStatePage(status);
        QCOMPARE(wizard.currentPage(), page);
        // No analyzer is present: nothing to announce as too old.
        QCOMPARE(m_messages.asked, QList<int>());
        // The other pages have no status text to check; choosing them is the whole result.
        if (page != Vtl15CdcConnection::Page_StateError)
            return;
        const QString text =
            wizard.stateErrorPage()->findChild<QTextEdit*>("textEdit")->toPlainText();
        QVERIFY(text.contains("Unable to establish connection with analyzer."));
        // Takes what follows the first "analyzer.", which ends the general sentence checked above.
        // For -47 that leaves "No card detected." to be compared.
        const QString shownDetail =
            text.mid(text.indexOf("analyzer.") + int(qstrlen("analyzer."))).trimmed();
        // An empty detail needs an exact comparison, because contains() is true for an empty
        // string whatever the page shows.
        if (detail.isEmpty())
            QCOMPARE(shownDetail, QString());
        else
            QVERIFY2(shownDetail.contains(detail), qPrintable(shownDetail));
    }

    void stateErrorStartsWithInvalidArgument()
    {
        Vtl15::Vtl15CdcStateError page;
        // The page is built on its own, without a wizard to give it a status, so this is the value
        // it starts with.
        QCOMPARE(int(page.status()), int(Vtl15::Status_ArgumentInvalid));
        QVERIFY(
            page.findChild<QTextEdit*>("textEdit")->toPlainText().contains("Invalid argument."));
    }

    void establishmentProgressRounds_data()
    {
        // Here the percentage is rounded, unlike that of the upgrade page: 0.994 gives 99.4 and
        // shows 99, 0.995 gives 99.5 and shows 100.
        QTest::addColumn<float>("fraction");
        QTest::addColumn<int>("percent");
        QTest::newRow("0.994") << 0.994f << 99;
        QTest::newRow("0.995") << 0.995f << 100;
        QTest::newRow("0.5") << 0.5f << 50;
    }

    void establishmentProgressRounds()
    {
        QFETCH(float, fraction);
        QFETCH(int, percent);
        Vtl15::Vtl15CdcEstablishmentProgress page;
        page.show();
        page.slotUpdateProgess(fraction);
        QCOMPARE(page.progress(), percent);
        QVERIFY(page.findChild<QTextEdit*>("textEdit")
                    ->toPlainText()
                    .contains("Setting up connection..."));
        page.hide();
        page.show();
        // Showing the page again clears the progress of the previous connection.
        QCOMPARE(page.progress(), 0);
    }

    // exec while exec runs answers 0 and leaves the wizard where it is; Cancel ends the first
    // with 0 and no analyzer present.
    void secondExecReturnsAtOnce()
    {
        Vtl15CdcConnection wizard;
        // -1 is not a result expected from exec, so a nested call that never ran shows up in the
        // comparison below.
        int second = -1;
        int pageDuringSecond = -1;
        // Wherever the first exec processes events (showing, the scan list, its modal loop).
        QTimer::singleShot(0, &wizard, [&] {
            // Moves the wizard to another page first, so that a second exec which started a new
            // search would be noticed by the page changing.
            wizard.slotEnterPin();
            second = wizard.exec();
            pageDuringSecond = wizard.currentPage();
            // The click waits for another turn of the event loop, so Cancel reaches the first exec
            // after the second has already returned.
            QTimer::singleShot(0, &wizard, [&] {
                QTest::mouseClick(button(wizard.enterPinPage(), "toolButton_cancel"),
                                  Qt::LeftButton);
            });
        });
        QCOMPARE(wizard.exec(), int(QDialog::Rejected));
        QCOMPARE(second, 0);
        QCOMPARE(pageDuringSecond, int(Vtl15CdcConnection::Page_EnterPin));
        QVERIFY(!wizard.isVisible());
    }

    // A wizard opened again shows a fresh search: what the user sees when it appears (and could
    // answer while showing processes events) is not the last exec's page, rows or select button.
    void reopenedWizardShowsAFreshSearch()
    {
        Vtl15CdcConnection wizard;
        Vtl15::Vtl15CdcScanList* scan = wizard.scanListPage();
        // Leaves behind what an earlier exec might have: a selected row, and below it the PIN page
        // as the current one.
        scan->list()->addItem(QStringLiteral("R35 [S/N: 00001] - USB"));
        scan->list()->setCurrentRow(0);
        wizard.slotEnterPin();
        struct Shown
        {
            // The starting values differ from those expected below, so the test also fails if the
            // watch never fires.
            int page = -1;
            int rows = -1;
            bool searching = false;
            bool selectable = true;
        } shown;
        // The state is recorded inside the show event; looked at after exec has returned, it could
        // already have been put right too late for the user.
        ShowWatch watch([&] {
            shown = {wizard.currentPage(), scan->list()->count(), scan->isSearching(),
                     button(scan, "toolButton_select")->isEnabled()};
        });
        wizard.installEventFilter(&watch);
        // The reject is queued before exec starts, since exec would otherwise not return.
        QTimer::singleShot(0, &wizard, [&] { wizard.reject(); });
        wizard.exec();
        QCOMPARE(shown.page, int(Vtl15CdcConnection::Page_ScanList));
        QCOMPARE(shown.rows, 0);
        QVERIFY(shown.searching);
        QVERIFY(!shown.selectable);
    }

    // "Search again" pressed when no scan can run (here there is no transfer commander; in the
    // program a connection still being closed) ends the search at once: the page used to stay
    // searching with "Search again" disabled, and only Cancel was left.
    void searchAgainThatCannotRunEndsTheSearch()
    {
        Vtl15CdcConnection wizard;
        Vtl15::Vtl15CdcScanList* scan = wizard.scanListPage();
        // Both flags start with the values that fail, so a callback that never runs cannot pass.
        bool searching = true;
        bool againEnabled = false;
        QTimer::singleShot(0, &wizard, [&] {
            QTest::mouseClick(button(scan, "toolButton_rescan"), Qt::LeftButton);
            // Read directly after the click with no events processed in between, so the search has
            // to end within the click itself.
            searching = scan->isSearching();
            againEnabled = button(scan, "toolButton_rescan")->isEnabled();
            wizard.reject();
        });
        wizard.exec();
        QVERIFY(!searching);
        QVERIFY(againEnabled);
    }

    // The summary accepted while the wizard is still being shown or searching (a connection
    // made from a row the scan list offered before its scan returned) ends the exec with 1; it
    // used to be lost, and the wizard then waited for an answer the user had given.
    void acceptedWhileShowingEndsTheExec()
    {
        Vtl15CdcConnection wizard;
        // The summary's button is clicked without moving the wizard to that page first; the click
        // comes as soon as exec processes events.
        QTimer::singleShot(0, &wizard, [&] {
            QTest::mouseClick(button(wizard.statusOkPage(), "toolButton_ok"), Qt::LeftButton);
        });
        // Ends an exec that lost the acceptance, so that the test fails instead of waiting.
        QTimer::singleShot(VtlTest::kWaitTimeoutMs, &wizard, [&] { wizard.reject(); });
        // Both timers have the wizard as their context object, so a reject still pending is
        // dropped with it and cannot reach a later test.
        QCOMPARE(wizard.exec(), int(QDialog::Accepted));
        QVERIFY(!wizard.isVisible());
    }

    // Every page shows its picture and every button its icon.
    void pagesShowTheirPictures()
    {
        Vtl15CdcConnection wizard;
        QStringList pictured;
        // The pages name their picture label either label_25 or pixmap; other labels carry text
        // and are passed over.
        for (QLabel* label : wizard.findChildren<QLabel*>()) {
            if (label->objectName() != "label_25" && label->objectName() != "pixmap")
                continue;
            QVERIFY2(!label->pixmap(Qt::ReturnByValue).isNull(),
                     qPrintable(label->parentWidget()->objectName()));
            pictured.append(label->parentWidget()->objectName());
        }
        // Without a lower limit the loop would also pass if the labels were renamed and none
        // matched.
        QVERIFY2(pictured.size() >= 9, qPrintable(pictured.join(", ")));
        const QList<QToolButton*> buttons = wizard.findChildren<QToolButton*>();
        QVERIFY(!buttons.isEmpty());
        for (QToolButton* button : buttons) {
            // A QIcon made from a file name is not null even if the file is missing, so the icon
            // is drawn at 16 x 16 and the resulting pixmap is checked.
            QVERIFY2(!button->icon().pixmap(QSize(16, 16)).isNull(),
                     qPrintable(button->parentWidget()->objectName() + "/" + button->objectName()));
        }
    }

    // The pages' buttons answer their keys, also after a language change (a button's new text
    // takes its shortcut away).
    void pageButtonsKeepTheirKeys()
    {
        Vtl15CdcConnection wizard;
        // Looks the button up itself instead of using the helper, so a missing one gives a
        // readable failure. The shortcut's text is in Qt's portable form, which does not change
        // with the language.
        const auto keyOf = [&](QWidget* page, const char* name) {
            auto* button = page->findChild<QToolButton*>(QString::fromLatin1(name));
            return button ? button->shortcut().toString() : QStringLiteral("(missing)");
        };
        // A failing QCOMPARE returns from this lambda only, not from the test, so the caller has
        // to ask for the failure itself.
        const auto verifyKeys = [&] {
            QCOMPARE(keyOf(wizard.scanListPage(), "toolButton_rescan"), QString("F5"));
            QCOMPARE(keyOf(wizard.scanListPage(), "toolButton_select"), QString("Return"));
            QCOMPARE(keyOf(wizard.scanListPage(), "toolButton_cancel"), QString("Esc"));
            QCOMPARE(keyOf(wizard.enterPinPage(), "toolButton_enter"), QString("Return"));
            QCOMPARE(keyOf(wizard.enterPinPage(), "toolButton_cancel"), QString("Esc"));
            QCOMPARE(keyOf(wizard.stateErrorPage(), "toolButton_back"), QString("Return"));
            QCOMPARE(keyOf(wizard.stateErrorPage(), "toolButton_retry"), QString("F5"));
            QCOMPARE(keyOf(wizard.stateErrorPage(), "toolButton_cancel"), QString("Esc"));
            QCOMPARE(keyOf(wizard.statusOkPage(), "toolButton_ok"), QString("Return"));
            QCOMPARE(keyOf(wizard.accessDeniedPage(), "toolButton_back"), QString("Return"));
            QCOMPARE(keyOf(wizard.accessDeniedPage(), "toolButton_cancel"), QString("Esc"));
            QCOMPARE(keyOf(wizard.deviceLockedPage(), "toolButton_ok"), QString("Return"));
        };
        verifyKeys();
        if (QTest::currentTestFailed())
            return;
        // The event goes to each page directly, which makes it set its texts again without a
        // translator being installed. Setting a button's text replaces its shortcut, so the page
        // must set the key after the text.
        QEvent change(QEvent::LanguageChange);
        for (QWidget* page : {static_cast<QWidget*>(wizard.scanListPage()),
                              static_cast<QWidget*>(wizard.enterPinPage()),
                              static_cast<QWidget*>(wizard.stateErrorPage()),
                              static_cast<QWidget*>(wizard.statusOkPage()),
                              static_cast<QWidget*>(wizard.accessDeniedPage()),
                              static_cast<QWidget*>(wizard.deviceLockedPage())})
            QCoreApplication::sendEvent(page, &change);
        // The same keys are expected a second time, now after the texts were set anew.
        verifyKeys();
    }

    void retranslatedAndTitled()
    {
        Vtl15CdcConnection wizard;
        // QTRY_COMPARE goes on processing events until the title matches or the time runs out, so
        // the title may also be set after the constructor.
        QTRY_COMPARE(wizard.windowTitle(), QString("Connection"));
        // Window modality blocks the wizard's parent windows only, not the whole application.
        QCOMPARE(wizard.windowModality(), Qt::WindowModal);
    }
};

VTL_TEST_MAIN(TstVtl15CdcConnection)
#include "tst_vtl15cdcconnection.moc"
