// ctest-labels: gui
#include "SmallVolume.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CdeCloseToExpire.h"
#include "Vtl15CdeMain.h"
#include "Vtl15CdeOutOfDate.h"
#include "Vtl15Cpc.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// The calibration of each analyzer, with the default periods (valid twelve months, reminded a
// month before).
enum Age {
    Fresh,
    CloseToExpiry,
    OutOfDate
};

Vtl15CmgAnalyzerUnit analyzer(const QString& serial, Age age, bool remind)
{
    const QDate today = QDate::currentDate();
    const QDate calibration = age == Fresh ? today
        : age == CloseToExpiry             ? today.addMonths(-12).addDays(10)
                                           : today.addMonths(-12);
    Vtl15CmgAnalyzerUnit unit(Vtl15Imd(QStringLiteral("OQT-R35"), serial, QString(), QString(),
                                       QStringLiteral("OQT-R35"), QString(), Vtl15Imd::Medium_Usb),
                              QVariant());
    unit.setCalibration(Vtl15CmtDateTime::fromQDate(calibration));
    unit.setRemind(remind);
    return unit;
}

// The program's message catalogue as far as the dialog uses it: the ids asked, each answered
// with Close.
class AskedMessages final : public Vtl15IdgMessages
{
public:
    QList<int> ids;
    int execMessage(int id, const QStringList&) override
    {
        ids << id;
        return 0;
    }
};

CalibrationListPage* shownPage(Vtl15CdeMain& dialog)
{
    if (dialog.currentPage() == Vtl15CdeMain::Page_OutOfDate)
        return dialog.outOfDatePage();
    return dialog.closeToExpirePage();
}

} // namespace

// The start-up calibration reminder: which analyzers it names on which page, the order of the
// pages, and that only a confirmed change reaches the registered-analyzers file.
class TstVtl15CdeMain : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    void registerOnly(const QList<Vtl15CmgAnalyzerUnit>& units)
    {
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        devices->clear();
        for (const Vtl15CmgAnalyzerUnit& unit : units)
            devices->add(unit);
        devices->setModified(false);
    }

private slots:
    void init()
    {
        QDir(writableRegisteredAnalyzersFile()).removeRecursively();
        QFile::remove(writableRegisteredAnalyzersFile());
        Vtl15CagPresenterConfiguration::instance()->configuration()->analyzerBase().setWarning(
            true);
    }

    // Confirm on every page shown until the dialog closes; the pages in the order seen and
    // the rows each listed.
    void pagesInOrder_data()
    {
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QList<int>>("ages");
        QTest::addColumn<QList<bool>>("reminders");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<QList<int>>("rows");
        const int out = Vtl15CdeMain::Page_OutOfDate;
        const int close = Vtl15CdeMain::Page_CloseToExpire;
        QTest::newRow("warnings off")
            << false << QList<int>{OutOfDate} << QList<bool>{true} << QList<int>() << QList<int>();
        QTest::newRow("nothing due")
            << true << QList<int>{Fresh} << QList<bool>{true} << QList<int>() << QList<int>();
        QTest::newRow("close to expiry only")
            << true << QList<int>{Fresh, CloseToExpiry} << QList<bool>{true, true}
            << QList<int>{close} << QList<int>{1};
        QTest::newRow("out of date, then close to expiry")
            << true << QList<int>{CloseToExpiry, OutOfDate} << QList<bool>{true, true}
            << QList<int>{out, close} << QList<int>{1, 1};
        QTest::newRow("close to expiry not reminded")
            << true << QList<int>{CloseToExpiry, OutOfDate} << QList<bool>{false, true}
            << QList<int>{out} << QList<int>{1};
        // Listed whatever its flag, once another analyzer opens the page.
        QTest::newRow("unreminded listed beside reminded")
            << true << QList<int>{OutOfDate, OutOfDate} << QList<bool>{false, true}
            << QList<int>{out} << QList<int>{2};
        QTest::newRow("every reminder off")
            << true << QList<int>{OutOfDate, CloseToExpiry} << QList<bool>{false, false}
            << QList<int>() << QList<int>();
    }

    void pagesInOrder()
    {
        QFETCH(bool, warning);
        QFETCH(QList<int>, ages);
        QFETCH(QList<bool>, reminders);
        QFETCH(QList<int>, pages);
        QFETCH(QList<int>, rows);
        Vtl15CagPresenterConfiguration::instance()->configuration()->analyzerBase().setWarning(
            warning);
        QList<Vtl15CmgAnalyzerUnit> units;
        for (int i = 0; i < ages.size(); ++i)
            units << analyzer(QStringLiteral("PA%1").arg(i, 4, 10, QLatin1Char('0')),
                              Age(ages.at(i)), reminders.at(i));
        registerOnly(units);

        Vtl15CdeMain dialog;
        QList<int> seen;
        QList<int> listed;
        QTimer user;
        connect(&user, &QTimer::timeout, &dialog, [&] {
            if (!dialog.isVisible())
                return;
            CalibrationListPage* page = shownPage(dialog);
            seen << dialog.currentPage();
            listed << page->table()->rowCount();
            QTest::mouseClick(page->findChild<QToolButton*>("toolButton"), Qt::LeftButton);
        });
        user.start(20);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(seen, pages);
        QCOMPARE(listed, rows);
        // Nothing changed: nothing written.
        QVERIFY(!QFileInfo::exists(writableRegisteredAnalyzersFile()));
    }

    // A reminder switched off is stored in the list at once and written by the confirmation
    // (Confirm or its Return key); closing by the title bar puts it back, and nothing is written.
    void switchedReminderIsWrittenWhenConfirmed_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("confirmed") << true << false;
        QTest::newRow("confirmed by Return") << true << true;
        QTest::newRow("closed") << false << false;
    }

    void switchedReminderIsWrittenWhenConfirmed()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, byKey);
        registerOnly({analyzer(QStringLiteral("PA0001"), Fresh, true),
                      analyzer(QStringLiteral("PA0002"), OutOfDate, true)});
        Vtl15CdeMain dialog;
        int index = -2;
        QTimer::singleShot(0, &dialog, [&] {
            Vtl15CdeOutOfDate* page = dialog.outOfDatePage();
            QTableWidget* table = page->table();
            auto* toggle = qobject_cast<Vtl15CwgBoolean*>(table->cellWidget(0, 4));
            QVERIFY(toggle);
            QVERIFY(toggle->isChecked());
            index = page->deviceIndexOf(toggle);
            QTest::mouseClick(toggle, Qt::LeftButton);
            if (confirm && byKey) {
                dialog.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&dialog));
                // The key presses the button as a click a moment later; if it does nothing,
                // the dialog is closed so that the test fails instead of waiting.
                QTest::keyClick(page, Qt::Key_Return);
                QTimer::singleShot(5000, &dialog, &QDialog::close);
            } else if (confirm)
                QTest::mouseClick(page->findChild<QToolButton*>("toolButton"), Qt::LeftButton);
            else
                dialog.close();
        });
        QCOMPARE(dialog.exec(), int(confirm ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(index, 1);
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        QCOMPARE(devices->device(1).remind(), !confirm);
        QVERIFY(devices->device(0).remind());
        QCOMPARE(QFileInfo::exists(writableRegisteredAnalyzersFile()), confirm);
        QVERIFY(!devices->isModified());
        if (confirm) {
            Vtl15CagRegisteredDevices stored;
            QCOMPARE(stored.loadFrom(writableRegisteredAnalyzersFile()), Status_Ok);
            QVERIFY(!stored.device(1).remind());
        }
    }

    // A confirmation whose list cannot be written tells the user and leaves the dialog open
    // with the switched reminder; once the file can be written, confirming again stores it.
    void unwritableListKeepsTheDialogOpen()
    {
        registerOnly({analyzer(QStringLiteral("PA0001"), OutOfDate, true)});
        // A folder where the file belongs: nothing can be saved there.
        QVERIFY(QDir().mkpath(writableRegisteredAnalyzersFile()));
        AskedMessages messages;
        Vtl15IdgMessages::setInstalled(&messages);
        Vtl15CdeMain dialog;
        bool stayedOpen = false;
        QTimer::singleShot(0, &dialog, [&] {
            Vtl15CdeOutOfDate* page = dialog.outOfDatePage();
            auto* toggle = qobject_cast<Vtl15CwgBoolean*>(page->table()->cellWidget(0, 4));
            QVERIFY(toggle);
            QTest::mouseClick(toggle, Qt::LeftButton);
            auto* confirm = page->findChild<QToolButton*>("toolButton");
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^unable to save registered analyzers"));
            QTest::mouseClick(confirm, Qt::LeftButton);
            stayedOpen = dialog.isVisible();
            QCOMPARE(messages.ids, QList<int>{Message_RegisteredAnalyzersNotSaved});
            QVERIFY(Vtl15CagRegisteredDevices::instance()->isModified());
            QVERIFY(QDir(writableRegisteredAnalyzersFile()).removeRecursively());
            QTest::mouseClick(confirm, Qt::LeftButton);
        });
        const int result = dialog.exec();
        Vtl15IdgMessages::setInstalled(nullptr);
        QVERIFY(stayedOpen);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(messages.ids.size(), 1);
        Vtl15CagRegisteredDevices stored;
        QCOMPARE(stored.loadFrom(writableRegisteredAnalyzersFile()), Status_Ok);
        QVERIFY(!stored.device(0).remind());
    }

    // A confirmation whose list meets a full volume (a memory volume filled first) tells the
    // user once and leaves the file written before as it was, byte for byte.
    void fullVolumeKeepsTheEarlierList()
    {
        VtlTest::SmallVolume volume(256);
        if (!volume.isMounted())
            QSKIP("no volume of its own could be mounted (mounting a tmpfs needs root)");
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", volume.filePath(QStringLiteral("config")).toUtf8());
        registerOnly({analyzer(QStringLiteral("PA0001"), OutOfDate, true)});
        const QString path = writableRegisteredAnalyzersFile();
        QCOMPARE(Vtl15CagRegisteredDevices::instance()->save(), Status_Ok);
        QByteArray earlier;
        QCOMPARE(readFile(earlier, path), Status_Ok);
        QVERIFY(volume.fill(0));

        AskedMessages messages;
        Vtl15IdgMessages::setInstalled(&messages);
        Vtl15CdeMain dialog;
        bool stayedOpen = false;
        QTimer::singleShot(0, &dialog, [&] {
            Vtl15CdeOutOfDate* page = dialog.outOfDatePage();
            auto* toggle = qobject_cast<Vtl15CwgBoolean*>(page->table()->cellWidget(0, 4));
            QVERIFY(toggle);
            QTest::mouseClick(toggle, Qt::LeftButton);
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^unable to save registered analyzers"));
            QTest::mouseClick(page->findChild<QToolButton*>("toolButton"), Qt::LeftButton);
            stayedOpen = dialog.isVisible();
            dialog.reject();
        });
        dialog.exec();
        Vtl15IdgMessages::setInstalled(nullptr);
        QByteArray after;
        const Status read = readFile(after, path);
        const QStringList left = QDir(QFileInfo(path).path()).entryList(QDir::Files);
        qputenv("XDG_CONFIG_HOME", configHome);
        QVERIFY(stayedOpen);
        QCOMPARE(messages.ids, QList<int>{Message_RegisteredAnalyzersNotSaved});
        QCOMPARE(read, Status_Ok);
        QCOMPARE(after, earlier);
        QCOMPARE(left, QStringList{QStringLiteral("analyzers.sdb")});
    }
};

VTL_TEST_MAIN(TstVtl15CdeMain)
#include "tst_vtl15cdemain.moc"
