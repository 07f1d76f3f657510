// ctest-labels: gui
// ctest-links: vtl_testfakes
// The serial-port page over a transfer commander that only keeps its tasks: a read when shown,
// the analyzer's values on the radio buttons (values without a button switch none on), the
// user's choice sent with "Change", a value it cannot send refused with one message, failures of
// the operations only in the log.
#include "FakeTransferCommander.h"
#include "RecordedMessages.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmotPortSettingsGet.h"
#include "Vtl15CmotPortSettingsSet.h"
#include "Vtl15CwvasSerial.h"
#include "VtlTest.h"

#include <QtCore/QTranslator>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// Hands every text of the page's own context back in angle brackets.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        // The context carries the namespace, because tr() in a Q_OBJECT class uses the fully
        // qualified class name. Other contexts get a null string and so keep their source text.
        if (qstrcmp(context, "Vtl15::Vtl15CwvasSerial") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // installTranslator() returns false for a translator that calls itself empty, as a QTranslator
    // without a loaded file does.
    bool isEmpty() const override { return false; }
};

// Describes an analyzer on USB, which is enough for the page to queue its reads and writes.
// changeWithoutConnection replaces it with an empty unit.
Vtl15CmgAnalyzerUnit connectedUnit()
{
    const Vtl15Imd medium(QStringLiteral("OQT-R26Kx"), QStringLiteral("260123"),
                          QStringLiteral("a"), QStringLiteral("FW1.18"),
                          QStringLiteral("OQT-R26Kx"), QStringLiteral("/dev/null"),
                          Vtl15Imd::Medium_Usb);
    return Vtl15CmgAnalyzerUnit(medium, QVariant(123));
}

// The names of the radio buttons that are on.
QStringList checkedButtons(QWidget& page)
{
    QStringList names;
    for (QRadioButton* button : page.findChildren<QRadioButton*>()) {
        if (button->isChecked())
            names << button->objectName();
    }
    // Sorting makes the result independent of the order of the child widgets. The expected lists
    // therefore have to be written in sorted order too, digits before letters: rb_9600, rb_odd,
    // rb_off, rb_stop2.
    names.sort();
    return names;
}

} // namespace

// Most tests begin with answerRead(), which shows the page, waits for its read and answers it with
// chosen port values. They then compare the radio buttons, the values the page holds and the tasks
// it has queued. The fake commander does nothing by itself, so a page that has not been answered
// has no button on.
class TstVtl15CwvasSerial : public QObject
{
    Q_OBJECT

    FakeTransferCommander* m_commander = nullptr;

    void answerRead(Vtl15CwvasSerial& page, int baud, int parity, int stop, int flow, Status status)
    {
        // Every showing reads again.
        page.hide();
        // Hiding first turns this into a new showing even when the page is already visible, so the
        // helper can be called twice on one page.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QList<Vtl15CmgTask> reads =
            m_commander->queuedOf(Vtl15Imo::Operation_PortSettingsGet);
        QVERIFY(!reads.isEmpty());
        Vtl15CmotPortSettingsGet answer;
        answer.setBaudRate(baud);
        answer.setParity(parity);
        answer.setStopBits(stop);
        answer.setFlowControl(flow);
        // Earlier reads may still be in the list when a test answers more than once, so the latest
        // one is used. The answer object plays the analyzer's reply, and the status decides
        // whether the page may take it over.
        m_commander->completeWith(reads.last(), answer, status);
    }

private slots:
    void initTestCase()
    {
        auto commander = std::make_unique<FakeTransferCommander>();
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
    }

    void init()
    {
        m_commander->queued.clear();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(connectedUnit());
        // The wizard is static and would outlast the test that sets it, and the one in
        // changeWithoutConnection refers to a local counter.
        Vtl15Iwvas::setConnectionWizard(nullptr);
    }

    // A value that is none of its enumeration's is held as the unknown value: no button of its
    // group is on, and the page never holds the number itself.
    void analyzerValuesOnTheButtons_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("flow");
        // "checked" lists the buttons that must be on, while "held" lists what the getters return
        // in the order baud, parity, stop bits, flow control. The two differ where a valid value
        // has no button.
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("9600 odd two none")
            << 9600 << int(QSerialPort::OddParity) << 2 << 0
            << QStringList{"rb_9600", "rb_odd", "rb_off", "rb_stop2"}
            << QList<int>{9600, int(QSerialPort::OddParity), 2, 0} << QStringList();
        // 1200 baud and space parity are members of the QSerialPort enumerations, so the page
        // holds them unchanged and logs nothing. Only their groups stay without a checked button.
        QTest::newRow("1200 and space parity have no button")
            << 1200 << int(QSerialPort::SpaceParity) << 1 << 1
            << QStringList{"rb_hardware", "rb_stop1"}
            << QList<int>{1200, int(QSerialPort::SpaceParity), 1, 1} << QStringList();
        // QSerialPort has no member for 921600, so the page holds UnknownBaud and logs the number.
        // The other three values are not affected.
        QTest::newRow("921600 is no baud rate of the enumeration")
            << 921600 << int(QSerialPort::NoParity) << 1 << 1
            << QStringList{"rb_hardware", "rb_none", "rb_stop1"}
            << QList<int>{int(QSerialPort::UnknownBaud), int(QSerialPort::NoParity), 1, 1}
            << QStringList{"invalid baud rate value: 921600"};
        // QSerialPort::Parity has no member with the value 1, because it goes from NoParity at 0
        // to EvenParity at 2. Each of the three bad values brings its own warning, and only the
        // baud button is on.
        QTest::newRow("parity, stop bits and flow control outside their enumerations")
            << 115200 << 1 << 7 << 300 << QStringList{"rb_115200"}
            << QList<int>{115200, int(QSerialPort::UnknownParity),
                          int(QSerialPort::UnknownStopBits), int(QSerialPort::UnknownFlowControl)}
            << QStringList{"invalid parity value: 1", "invalid stop bits value: 7",
                           "invalid flow control value: 300"};
    }

    void analyzerValuesOnTheButtons()
    {
        QFETCH(int, baud);
        QFETCH(int, parity);
        QFETCH(int, stop);
        QFETCH(int, flow);
        QFETCH(QStringList, checked);
        QFETCH(QList<int>, held);
        QFETCH(QStringList, warnings);
        Vtl15CwvasSerial page;
        // A fresh page has no button on, so the ones found after the answer come from the read and
        // not from a default.
        QVERIFY(checkedButtons(page).isEmpty());
        for (const QString& warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        answerRead(page, baud, parity, stop, flow, Status_Ok);
        QCOMPARE(checkedButtons(page), checked);
        QCOMPARE((QList<int>{int(page.baudRate()), int(page.parity()), int(page.stopBits()),
                             int(page.flowControl())}),
                 held);
    }

    // A value the page cannot show is not sent back: "Change" sends nothing and says so once,
    // until the user has picked a button of that group.
    void unknownValueIsNotSent()
    {
        VtlTest::RecordedMessages messages;
        Vtl15CwvasSerial page;
        // A button on before the read must not survive a value it does not show.
        page.findChild<QRadioButton*>(QStringLiteral("rb_9600"))->click();
        QTest::ignoreMessage(QtWarningMsg, "invalid baud rate value: 921600");
        answerRead(page, 921600, int(QSerialPort::EvenParity), 1, 0, Status_Ok);
        // The 9600 button clicked earlier is off again, because the baud group has no button for
        // 921600. Even parity, no flow control and one stop bit are shown as usual.
        QCOMPARE(checkedButtons(page), (QStringList{"rb_even", "rb_off", "rb_stop1"}));
        auto* change = page.findChild<QToolButton*>(QStringLiteral("tb_change"));
        QTest::ignoreMessage(QtWarningMsg,
                             "port settings not sent: a value read from the analyzer is unknown");
        // One unknown value is enough to hold back the whole set: three groups are valid here, and
        // still no task is queued.
        change->click();
        QVERIFY(m_commander->queuedOf(Vtl15Imo::Operation_PortSettingsSet).isEmpty());
        QCOMPARE(messages.ids(), QList<int>{Message_PortSettingsNotSent});

        // Picking 19200 replaces the unknown rate, so the second "Change" goes through. The
        // message list still has its single entry from the refused attempt.
        page.findChild<QRadioButton*>(QStringLiteral("rb_19200"))->click();
        change->click();
        QCOMPARE(messages.ids(), QList<int>{Message_PortSettingsNotSent});
        const QList<Vtl15CmgTask> sets = m_commander->queuedOf(Vtl15Imo::Operation_PortSettingsSet);
        QCOMPARE(sets.size(), 1);
        const auto* set = static_cast<const Vtl15CmotPortSettingsSet*>(sets.first().operation());
        QCOMPARE(set->baudRate(), 19200);
        // The parity comes from the analyzer's answer, not from a click, so the values that were
        // read are sent together with the user's choice.
        QCOMPARE(set->parity(), int(QSerialPort::EvenParity));
    }

    void failedReadChangesNothing()
    {
        Vtl15CwvasSerial page;
        answerRead(page, 9600, 0, 1, 1, Status_Ok);
        const QStringList before = checkedButtons(page);
        QTest::ignoreMessage(QtWarningMsg,
                             "unable to process operation PortSettingsGet. status: "
                             "Status_OperationError");
        // Each of the four values differs from the first answer, so a failed read that took over
        // even one of them would change the checked buttons.
        answerRead(page, 2400, 2, 2, 0, Status_OperationError);
        QCOMPARE(checkedButtons(page), before);
    }

    void choiceSentWithChange()
    {
        Vtl15CwvasSerial page;
        answerRead(page, 9600, int(QSerialPort::EvenParity), 2, 0, Status_Ok);
        page.findChild<QRadioButton*>(QStringLiteral("rb_57600"))->click();
        // The page takes the choice at the click, before "Change" is pressed; the task checked
        // below is what carries it to the analyzer.
        QCOMPARE(page.baudRate(), QSerialPort::Baud57600);
        // The rates without a value of their own cannot be chosen.
        QVERIFY(!page.findChild<QRadioButton*>(QStringLiteral("rb_921600"))->isEnabled());
        auto* change = page.findChild<QToolButton*>(QStringLiteral("tb_change"));
        QCOMPARE(change->shortcut(), QKeySequence(Qt::Key_Return));
        change->click();
        const QList<Vtl15CmgTask> sets = m_commander->queuedOf(Vtl15Imo::Operation_PortSettingsSet);
        QCOMPARE(sets.size(), 1);
        const auto* set = static_cast<const Vtl15CmotPortSettingsSet*>(sets.first().operation());
        // Only the rate has changed from 9600 to 57600. Parity, stop bits and flow control must go
        // out as they were read.
        QCOMPARE(set->baudRate(), 57600);
        QCOMPARE(set->parity(), int(QSerialPort::EvenParity));
        QCOMPARE(set->stopBits(), 2);
        QCOMPARE(set->flowControl(), 0);
    }

    void languageChangeKeepsReturnOnChange()
    {
        Vtl15CwvasSerial page;
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QEvent change(QEvent::LanguageChange);
        // Sending the event directly makes the page translate its texts before this call returns.
        // The translator can then be removed, and the marked texts remain for the checks.
        QCoreApplication::sendEvent(&page, &change);
        QCoreApplication::removeTranslator(&translator);
        auto* button = page.findChild<QToolButton*>(QStringLiteral("tb_change"));
        QCOMPARE(button->text(), QStringLiteral("<Change>"));
        QCOMPARE(page.findChild<QGroupBox*>(QStringLiteral("gb_parity"))->title(),
                 QStringLiteral("<Parity:>"));
        // The rates and stop bits are numbers, not texts of the catalogue.
        QCOMPARE(page.findChild<QRadioButton*>(QStringLiteral("rb_9600"))->text(),
                 QStringLiteral("9600"));
        // QAbstractButton::setText() clears a shortcut that the new text does not define. The
        // Return key therefore has to be set again after each translation of the button.
        QCOMPARE(button->shortcut(), QKeySequence(Qt::Key_Return));
    }

    void changeWithoutConnection()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        int wizardRuns = 0;
        // Counts the runs instead of opening a dialog. The click must lead to the wizard exactly
        // once, and no set task may be queued, since the unit is still empty afterwards.
        Vtl15Iwvas::setConnectionWizard([&] { ++wizardRuns; });
        Vtl15CwvasSerial page;
        page.findChild<QToolButton*>(QStringLiteral("tb_change"))->click();
        QCOMPARE(wizardRuns, 1);
        QVERIFY(m_commander->queuedOf(Vtl15Imo::Operation_PortSettingsSet).isEmpty());
    }
};

VTL_TEST_MAIN(TstVtl15CwvasSerial)
#include "tst_vtl15cwvasserial.moc"
