// ctest-labels: gui
// ctest-links: vtl_testfakes
// The PIN page of the connection wizard against a transfer commander that keeps its tasks (and no
// link, so no capabilities: Enter stays off): a PIN not of three decimal digits is refused with the
// pattern and emptied, the connect task carries the typed PIN as text, and a successful connection
// stores the PIN in the registered-analyzer list only when asked, replacing a stored one.
#include "FakeTransferCommander.h"
#include "ModelModules.h"
#include "RecordedMessages.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdcEnterPin.h"
#include "VtlTest.h"

#include <QtCore/QFileInfo>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

Vtl15Imd r35()
{
    return Vtl15Imd(QStringLiteral("OQT-R35"), QStringLiteral("PA0123"), QStringLiteral("HWg"),
                    QStringLiteral("1.56"), QStringLiteral("OQT-R35"), QStringLiteral("/dev/null"),
                    Vtl15Imd::Medium_Usb);
}

QToolButton* enter(Vtl15CdcEnterPin& page)
{
    return page.findChild<QToolButton*>(QStringLiteral("toolButton_enter"));
}

QLineEdit* field(Vtl15CdcEnterPin& page)
{
    return page.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
}

} // namespace

class TstVtl15CdcEnterPin : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    FakeTransferCommander* m_commander = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        auto commander = std::make_unique<FakeTransferCommander>();
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
    }

    void init()
    {
        m_commander->queued.clear();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit(r35(), QVariant()));
        Vtl15CagRegisteredDevices::instance()->clear();
        Vtl15CagRegisteredDevices::instance()->setModified(false);
        QFile::remove(writableRegisteredAnalyzersFile());
    }

    void pinsOfThreeDecimalDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::newRow("two digits") << "12" << false;
        QTest::newRow("three digits") << "123" << true;
        QTest::newRow("leading zeros stay") << "007" << true;
        QTest::newRow("a letter") << "12a" << false;
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662\u0663") << false;
        QTest::newRow("full-width digits") << QStringLiteral("\uff11\uff12\uff13") << false;
        QTest::newRow("a space") << " 12" << false;
    }
    void pinsOfThreeDecimalDigits()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        VtlTest::RecordedMessages messages;
        Vtl15CdcEnterPin page;
        QSignalSpy progress(&page, &Vtl15CdcEnterPin::signalEstablishmentProgress);
        // A fourth character cannot be typed.
        field(page)->setText(typed + QStringLiteral("9"));
        QCOMPARE(field(page)->text(), (typed + QStringLiteral("9")).left(3));
        field(page)->setText(typed);
        // Without the link's capabilities no length is known to be right.
        QVERIFY(!enter(page)->isEnabled());
        page.slotTryConnect();
        const QList<Vtl15CmgTask> tasks = m_commander->queuedOf(Vtl15Imo::Operation_Connect);
        QCOMPARE(tasks.size(), sent ? 1 : 0);
        QCOMPARE(progress.count(), sent ? 1 : 0);
        QVERIFY(!enter(page)->isEnabled());
        if (sent) {
            QVERIFY(messages.asked.isEmpty());
            // The code goes as the text typed.
            QCOMPARE(tasks.first().unit().code(), QVariant(typed));
            QCOMPARE(field(page)->text(), typed);
        } else {
            QCOMPARE(messages.asked.size(), 1);
            QCOMPARE(messages.asked.first().first, int(Message_WrongPinFormat));
            QCOMPARE(messages.asked.first().second, QStringList{"[0-9][0-9][0-9]"});
            QVERIFY(field(page)->text().isEmpty());
        }
    }

    // Stored when the box is ticked: a new record with automatic PIN and reminder on, written to
    // the file; a second connection replaces its PIN; a cleared box stores nothing.
    void aConnectedPinIsStoredWhenAsked()
    {
        VtlTest::RecordedMessages messages;
        Vtl15CdcEnterPin page;
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        const auto connectWith = [&](const QString& pin, bool store) {
            page.findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(store);
            field(page)->setText(pin);
            m_commander->queued.clear();
            page.slotTryConnect();
            QCOMPARE(m_commander->queued.size(), 1);
            m_commander->complete(m_commander->queued.first(), Status_Ok);
        };
        QSignalSpy states(&page, &Vtl15CdcEnterPin::signalAnalyzerState);

        connectWith(QStringLiteral("123"), false);
        QCOMPARE(devices->count(), 0);
        QVERIFY(!QFileInfo::exists(writableRegisteredAnalyzersFile()));

        connectWith(QStringLiteral("123"), true);
        QCOMPARE(devices->count(), 1);
        QCOMPARE(devices->device(0).code(), QVariant(QStringLiteral("123")));
        QVERIFY(devices->device(0).autopin());
        QVERIFY(devices->device(0).remind());
        QVERIFY(QFileInfo::exists(writableRegisteredAnalyzersFile()));
        QVERIFY(!devices->isModified());

        connectWith(QStringLiteral("456"), true);
        QCOMPARE(devices->count(), 1);
        QCOMPARE(devices->device(0).code(), QVariant(QStringLiteral("456")));

        connectWith(QStringLiteral("789"), false);
        QCOMPARE(devices->device(0).code(), QVariant(QStringLiteral("456")));
        QCOMPARE(states.count(), 4);
        QCOMPARE(states.last().at(0).toInt(), int(Status_Ok));
        QVERIFY(messages.asked.isEmpty());
    }

    void refusalsAreReported_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<bool>("lastUnitKeepsThePin");
        QTest::newRow("access denied") << int(Status_Analyzer_AccessDenied) << true << false;
        QTest::newRow("locked") << int(Status_Analyzer_Locked) << true << false;
        QTest::newRow("terminated") << int(Status_Terminated) << false << false;
        QTest::newRow("another failure") << int(Status_CrcInvalid) << true << true;
    }
    void refusalsAreReported()
    {
        QFETCH(int, status);
        QFETCH(bool, reported);
        QFETCH(bool, lastUnitKeepsThePin);
        Vtl15CdcEnterPin page;
        QSignalSpy states(&page, &Vtl15CdcEnterPin::signalAnalyzerState);
        field(page)->setText(QStringLiteral("321"));
        page.slotTryConnect();
        QCOMPARE(m_commander->queued.size(), 1);
        // Before the answer the unit a reconnect uses is the analyzer without a code.
        QVERIFY(Vtl15CagUnitsTransfer::instance()->reconnectUnit().code().isNull());
        // Another component's completion is not this page's.
        m_commander->complete(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(r35(), QVariant()),
                                           *m_commander->queued.first().operation()),
                              Status(status));
        QCOMPARE(states.count(), 0);
        m_commander->complete(m_commander->queued.first(), Status(status));
        QCOMPARE(states.count(), reported ? 1 : 0);
        if (reported)
            QCOMPARE(states.first().at(0).toInt(), status);
        QCOMPARE(Vtl15CagUnitsTransfer::instance()->reconnectUnit().code(),
                 lastUnitKeepsThePin ? QVariant(QStringLiteral("321")) : QVariant());
        QCOMPARE(Vtl15CagRegisteredDevices::instance()->count(), 0);
    }
};

VTL_TEST_MAIN(TstVtl15CdcEnterPin)
#include "tst_vtl15cdcenterpin.moc"
