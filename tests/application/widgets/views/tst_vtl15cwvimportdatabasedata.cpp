// ctest-labels: gui
// The import dialog of recorded data: its form right after construction, the invalid-data
// message of the importer's error reports (each report's permit handed back once), and its one
// outcome: a refused close is an abort with Status_Terminated, and the import that ends after it
// adds no second outcome.
#include "Vtl15CwvImportDatabaseData.h"
#include "VtlTest.h"

#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

constexpr int kImportEndTimeoutMs = 10000;
const char kPrompt[] = "Press OK button to skip invalid data and proceed to data analysis.";

} // namespace

class TstVtl15CwvImportDatabaseData : public QObject
{
    Q_OBJECT

private slots:
    void formAfterConstruction()
    {
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        QCOMPARE(dialog.objectName(), QString("Vtl15CwvImportDatabaseData"));
        QCOMPARE(dialog.windowTitle(), QString("Importing data"));
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        // The form leaves OK enabled; the dialog disables it until the import has finished.
        QVERIFY(!dialog.findChild<QToolButton*>("toolButton_ok")->isEnabled());
        QCOMPARE(dialog.findChild<QToolButton*>("toolButton_ok")->text(), QString("OK"));
        QCOMPARE(dialog.findChild<QToolButton*>("toolButton_cancel")->text(), QString("Cancel"));
        auto* badData = dialog.findChild<QLabel*>("label_badData");
        QVERIFY(badData->wordWrap());
        QCOMPARE(badData->maximumSize(), QSize(410, 230));
    }

    void invalidDataMessage_data()
    {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<quint64>>("sizes");
        QTest::addColumn<QString>("expected");
        // Both passes of the import report every invalid record: half the sum is shown.
        QTest::newRow("one message twice")
            << QStringList{"RECORD_CRC", "RECORD_CRC"} << QList<quint64>{600, 400}
            << QString("Invalid data records detected (500.0B).\n\n") + kPrompt;
        QTest::newRow("two messages")
            << QStringList{"RECORD_CRC", "RECORD_TIME"} << QList<quint64>{2048, 2048}
            << QString("Invalid data records detected (2.0KB).\n\n") + kPrompt;
        QTest::newRow("an empty file without bytes")
            << QStringList{"EMPTY_FILE"} << QList<quint64>{0}
            << QString("Empty files detected.\n\n") + kPrompt;
        QTest::newRow("an empty file and invalid records")
            << QStringList{"EMPTY_FILE", "RECORD_CRC"} << QList<quint64>{0, 3072}
            << QString("Empty files detected.\nInvalid data records detected (1.5KB).\n\n")
                + kPrompt;
    }

    void invalidDataMessage()
    {
        QFETCH(QStringList, messages);
        QFETCH(QList<quint64>, sizes);
        QFETCH(QString, expected);
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        for (int i = 0; i < messages.size(); ++i) {
            QSharedPointer<QSemaphore> permit(new QSemaphore(0));
            dialog.slotProgressError(permit, 10000, sizes.at(i), messages.at(i));
            QCOMPARE(permit->available(), 1);
        }
        QCOMPARE(dialog.findChild<QLabel*>("label_badData")->text(), expected);
        QVERIFY(dialog.isVisible());
        // A language change renames the buttons and keeps the message.
        dialog.retranslate();
        QCOMPARE(dialog.findChild<QLabel*>("label_badData")->text(), expected);
    }

    void progressReportHandsBackItsPermit()
    {
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        for (quint64 now : {quint64(0), quint64(500), quint64(1500)}) {
            QSharedPointer<QSemaphore> permit(new QSemaphore(0));
            dialog.slotProgressInfo(permit, now == 0 ? 0 : 1000, now);
            QCOMPARE(permit->available(), 1);
        }
    }

    void oneOutcome_data()
    {
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("the import fails") << false;
        QTest::newRow("closed, then the import fails") << true;
    }

    void oneOutcome()
    {
        QFETCH(bool, closeFirst);
        // No model is installed here: no strategy accepts the file and the import fails.
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        QSignalSpy aborts(&dialog, &Vtl15CwvImportDatabaseData::signalAbort);
        QSignalSpy accepts(&dialog, &Vtl15CwvImportDatabaseData::signalAccept);
        dialog.show();
        if (closeFirst) {
            QVERIFY(!dialog.close());
            QVERIFY(dialog.isVisible());
            QCOMPARE(aborts.count(), 1);
            QCOMPARE(aborts.at(0).at(0).value<Status>(), Status_Terminated);
        }
        QTest::ignoreMessage(QtWarningMsg, "Unable to find module with import strategy");
        dialog.start();
        auto* ok = dialog.findChild<QToolButton*>("toolButton_ok");
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kImportEndTimeoutMs);
        QCOMPARE(aborts.count(), 1);
        QVERIFY(aborts.at(0).at(0).value<Status>() != Status_Ok);
        ok->click();
        QCOMPARE(accepts.count(), 0);
    }

private:
    QTemporaryDir m_dir;
};

VTL_TEST_MAIN(TstVtl15CwvImportDatabaseData)
#include "tst_vtl15cwvimportdatabasedata.moc"
