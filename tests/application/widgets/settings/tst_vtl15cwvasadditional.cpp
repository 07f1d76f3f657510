// ctest-labels: gui
// ctest-links: vtl_testfakes
// The additional-settings page over a transfer commander that only keeps its tasks: reads on a
// connection by capability, the language table both ways, the heater write and its one
// confirmation, and the reset on a disconnection.
#include "FakeTransferCommander.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmotAnalyzerLanguageRead.h"
#include "Vtl15CmotAnalyzerLanguageWrite.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CwvasAdditional.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// Takes the place of the message boxes: it notes the id and returns 1 at once, so a confirmation
// does not stop the test waiting for a click. The ids stay in the order in which they were asked.
class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return 1;
    }
    QList<int> asked;
};

// Answers the texts of the language table's context of the catalogues with a marked copy.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        // A null string tells Qt that this translator has no text for the context, so other texts
        // keep their source wording. Within the context, "Polish" becomes "<Polish>".
        if (qstrcmp(context, "Vtl15CwvasAdditional") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // A QTranslator with nothing loaded reports itself empty, and installTranslator() returns
    // false for an empty one. The override lets the QVERIFY on the installation succeed.
    bool isEmpty() const override { return false; }
};

// Builds a unit that the page takes for a present analyzer. The tests express the opposite, no
// connection, with a default-constructed Vtl15CmgAnalyzerUnit.
Vtl15CmgAnalyzerUnit connectedUnit()
{
    const Vtl15Imd medium(QStringLiteral("OQT-R35"), QStringLiteral("PA0123"), QStringLiteral("a"),
                          QStringLiteral("1.30"), QStringLiteral("OQT-R35"),
                          QStringLiteral("/dev/null"), Vtl15Imd::Medium_Usb);
    return Vtl15CmgAnalyzerUnit(medium, QVariant(123));
}

} // namespace

// The tests share one fake commander, which keeps the tasks the page queues instead of running
// them. A test triggers the page, looks up its tasks with queuedOf(), and plays the analyzer's
// part by finishing them with complete() or completeWith(). Nothing is answered until the test
// does so, which lets it check the state between request and reply.
class TstVtl15CwvasAdditional : public QObject
{
    Q_OBJECT

    FakeTransferCommander* m_commander = nullptr;
    ScriptedMessages m_messages;

    QComboBox* language(Vtl15CwvasAdditional& page)
    {
        return page.findChild<QComboBox*>(QStringLiteral("cb_language"));
    }
    QToolButton* heater(Vtl15CwvasAdditional& page)
    {
        return page.findChild<QToolButton*>(QStringLiteral("tb_heater"));
    }

private slots:
    void initTestCase()
    {
        auto commander = std::make_unique<FakeTransferCommander>();
        // The pointer is taken before the move, because the admiral owns the commander afterwards
        // and the unique_ptr here is left empty.
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
        Vtl15IdgMessages::setInstalled(&m_messages);
    }

    // The installed object is a member of this test class, so it is withdrawn before the class is
    // destroyed.
    void cleanupTestCase() { Vtl15IdgMessages::setInstalled(nullptr); }

    void init()
    {
        // Tasks and message ids would otherwise carry over from the previous test or data row and
        // spoil the counts. The unit is set again because heaterReadAndDisconnection clears it.
        m_commander->queued.clear();
        m_messages.asked.clear();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(connectedUnit());
    }

    void readsFollowTheCapabilities_data()
    {
        QTest::addColumn<bool>("languageSupported");
        QTest::addColumn<bool>("settingsSupported");
        QTest::newRow("neither") << false << false;
        QTest::newRow("language") << true << false;
        QTest::newRow("heater") << false << true;
        QTest::newRow("both") << true << true;
    }

    void readsFollowTheCapabilities()
    {
        QFETCH(bool, languageSupported);
        QFETCH(bool, settingsSupported);
        Vtl15CwvasAdditional page;
        // Both capabilities are set before the connection is announced, since that is when the
        // page decides which reads to queue. With language only, one language read and no settings
        // read are expected.
        page.setLanguageSupported(languageSupported);
        page.setSettingsSupported(settingsSupported);
        QCOMPARE(page.findChild<QWidget*>(QStringLiteral("gb_language"))->isEnabled(),
                 languageSupported);
        emit m_commander->signalConnectionChanged(true);
        QCOMPARE(m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerLanguageRead).size(),
                 languageSupported ? 1 : 0);
        QCOMPARE(m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerSettingsRead).size(),
                 settingsSupported ? 1 : 0);
    }

    void languageRead_data()
    {
        QTest::addColumn<int>("identifier");
        QTest::addColumn<int>("index");
        QTest::newRow("English") << 224 << 1;
        QTest::newRow("Chinese Traditional") << 44 << 6;
        // Identifier 5 has no entry and falls back to index 0, which is also the place of Polish,
        // identifier 172 in the write rows below.
        QTest::newRow("not in the table") << 5 << 0;
    }

    void languageRead()
    {
        QFETCH(int, identifier);
        QFETCH(int, index);
        Vtl15CwvasAdditional page;
        page.setLanguageSupported(true);
        page.onConnectionChanged(true);
        Vtl15CmotAnalyzerLanguageRead read;
        read.setLanguage(identifier);
        // The page is hidden: the answer is shown all the same, and nothing is written back.
        m_commander->completeWith(
            m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerLanguageRead).first(), read,
            Status_Ok);
        QCOMPARE(language(page)->currentIndex(), index);
        // Showing the answer moves the combo box's index just as a user's choice would, so the
        // page has to tell the two apart. Otherwise each read would send the language back.
        QVERIFY(m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerLanguageWrite).isEmpty());
    }

    void languageWrite_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("identifier");
        QTest::newRow("English (US)") << 2 << 225;
        QTest::newRow("Chinese Simplified") << 7 << 126;
        QTest::newRow("Polish") << 0 << 172;
    }

    void languageWrite()
    {
        QFETCH(int, index);
        QFETCH(int, identifier);
        Vtl15CwvasAdditional page;
        page.setLanguageSupported(true);
        // Index 3 occurs in no data row, so the later setCurrentIndex() is a real change;
        // QComboBox does not signal when the index stays the same. Clearing the queue drops the
        // write that this first step may cause.
        language(page)->setCurrentIndex(3);
        m_commander->queued.clear();
        language(page)->setCurrentIndex(index);
        const QList<Vtl15CmgTask> writes =
            m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerLanguageWrite);
        QCOMPARE(writes.size(), 1);
        // The task hands out its operation by base type. The cast holds because queuedOf() has
        // picked tasks of the language write only.
        QCOMPARE(static_cast<const Vtl15CmotAnalyzerLanguageWrite*>(writes.first().operation())
                     ->language(),
                 identifier);
        m_commander->complete(writes.first(), Status_Ok);
        QCOMPARE(m_messages.asked, QList<int>{Message_SettingsWriteCompleted});
    }

    void languageNamesAreTranslated()
    {
        // The catalogues hold the language names under the context the table names them in.
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The names are translated while the page is being built, so the translator is needed only
        // around this line. The item texts keep their marks after it has been removed.
        Vtl15CwvasAdditional page;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(language(page)->itemText(0), QStringLiteral("<Polish>"));
        QCOMPARE(language(page)->itemText(7), QStringLiteral("<Chinese Simplified>"));
    }

    void heaterWritesAndOneConfirmation()
    {
        Vtl15CwvasAdditional page;
        page.setSettingsSupported(true);
        // Two clicks switch the heater on and off again before either write is answered. That
        // leaves two tasks in the queue, and the first must still carry true although the button
        // is already off.
        heater(page)->click();
        heater(page)->click();
        const QList<Vtl15CmgTask> writes =
            m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerSettingsWrite);
        QCOMPARE(writes.size(), 2);
        const auto* first =
            static_cast<const Vtl15CmotAnalyzerSettingsWrite*>(writes.first().operation());
        // The write holds the heater's key 4 and nothing else, so no other analyzer setting is
        // sent along with it.
        QCOMPARE(first->values().keys(), QList<int>{4});
        QCOMPARE(first->value(4), QVariant(true));
        // Both writes succeed, yet only one message id is expected: the confirmation covers the
        // pending writes together rather than each one.
        m_commander->complete(writes.at(0), Status_Ok);
        m_commander->complete(writes.at(1), Status_Ok);
        QCOMPARE(m_messages.asked, QList<int>{Message_SettingsWriteCompleted});
    }

    void heaterReadAndDisconnection()
    {
        Vtl15CwvasAdditional page;
        page.setSettingsSupported(true);
        page.setLanguageSupported(true);
        page.onConnectionChanged(true);
        Vtl15CmotAnalyzerSettingsRead read;
        // This is the key that the heater's write uses, so the answer reaches the same button.
        // Checking the button from a read must not queue a write, as the empty list below
        // confirms.
        read.valueRef(4) = true;
        m_commander->completeWith(
            m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerSettingsRead).first(), read,
            Status_Ok);
        QVERIFY(heater(page)->isChecked());
        QVERIFY(m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerSettingsWrite).isEmpty());

        // The unit is cleared before the signal goes out, so the page finds no analyzer when it
        // reacts to the disconnection.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        emit m_commander->signalConnectionChanged(false);
        QVERIFY(!heater(page)->isChecked());
        // An index of -1 means that no language is selected, which keeps "unknown" apart from
        // Polish at index 0.
        QCOMPARE(language(page)->currentIndex(), -1);
        // Without a connection a change is kept on screen and not sent.
        heater(page)->click();
        QVERIFY(m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerSettingsWrite).isEmpty());
        QVERIFY(heater(page)->isChecked());
    }
};

VTL_TEST_MAIN(TstVtl15CwvasAdditional)
#include "tst_vtl15cwvasadditional.moc"
