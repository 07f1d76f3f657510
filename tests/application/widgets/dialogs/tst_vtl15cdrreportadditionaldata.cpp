// ctest-labels: gui
#include "ReportAdditionalData.h"
#include "Vtl15CdrForm.h"
#include "Vtl15CdrReportAdditionalData.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;
using Reports::ReportAdditionalData;

// The report header data dialog: the form without its report number, the record put in shown
// at the next run, OK and Cancel by button and by their keys; edits stay after OK only.
class TstVtl15CdrReportAdditionalData : public QObject
{
    Q_OBJECT

private slots:
    void formWithoutReportNumber()
    {
        Vtl15CdrReportAdditionalData dialog;
        dialog.show();
        // isVisible() is true only when the whole window is on screen, so the dialog is shown
        // first. Otherwise the check for the hidden group would pass for any widget.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QString("Additional report data"));
        QVERIFY(!dialog.findChild<QGroupBox*>("report_number")->isVisible());
        QVERIFY(dialog.findChild<QGroupBox*>("headline_of_report")->isVisible());
        QCOMPARE(dialog.findChild<QToolButton*>("toolButton_ok")->text(), QString("OK"));
        QCOMPARE(dialog.findChild<QToolButton*>("toolButton_cancel")->shortcut(),
                 QKeySequence("Ctrl+W"));
    }

    // Each row names a way out and the code exec() must return for it: 1 is QDialog::Accepted, 0
    // is QDialog::Rejected. "close" has no branch of its own in the test and takes the final else.
    void runEndsBy_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "ok" << 1;
        QTest::newRow("Cancel") << "cancel" << 0;
        QTest::newRow("Ctrl+Enter") << "ctrl+enter" << 1;
        QTest::newRow("Ctrl+W") << "ctrl+w" << 0;
        QTest::newRow("title bar") << "close" << 0;
    }
    // exec() blocks until the dialog ends, so everything done to the open dialog sits in a timer
    // callback queued beforehand. The callback fills the locals by reference, which works because
    // exec() returns while they are still in scope.
    void runEndsBy()
    {
        QFETCH(QString, way);
        QFETCH(int, result);
        Vtl15CdrReportAdditionalData dialog;
        QCoreApplication::processEvents(); // the dialog's first retranslation
        ReportAdditionalData record;
        record.setPlace("Feeder 3");
        record.setAuthorTitle("Engineer:");
        dialog.setAdditionalData(record);
        QString shownPlace;
        QString shownTitle;
        QTimer::singleShot(0, &dialog, [&] {
            // Shortcuts reach only the active window, so the key rows depend on this wait.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            shownPlace = dialog.findChild<QLineEdit*>("measurement_places_description")->text();
            shownTitle = dialog.findChild<QLineEdit*>("measurement_by_title")->text();
            // The record has no reason set, so this text can be found in it later only if the
            // dialog copied its editors back.
            dialog.findChild<QLineEdit*>("reason_description")->setText("Voltage dips");
            if (way == "ok")
                QTest::mouseClick(dialog.findChild<QToolButton*>("toolButton_ok"), Qt::LeftButton);
            else if (way == "cancel")
                QTest::mouseClick(dialog.findChild<QToolButton*>("toolButton_cancel"),
                                  Qt::LeftButton);
            else if (way == "ctrl+enter")
                QTest::keyClick(&dialog, Qt::Key_Enter, Qt::ControlModifier);
            else if (way == "ctrl+w")
                QTest::keyClick(&dialog, Qt::Key_W, Qt::ControlModifier);
            else
                dialog.close();
        });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(shownPlace, QString("Feeder 3"));
        QCOMPARE(shownTitle, QString("Engineer:"));
        // OK keeps the edits; any other way out leaves the record as it was put in.
        QCOMPARE(dialog.additionalData().reason(),
                 result == 1 ? QString("Voltage dips") : QString());
        // Place and title were never edited, so they must survive both ways out. On OK this shows
        // that writing back the editors does not blank the other fields.
        QCOMPARE(dialog.additionalData().place(), QString("Feeder 3"));
        QCOMPARE(dialog.additionalData().authorTitle(), QString("Engineer:"));
        // The next run shows what the record holds.
        QTimer::singleShot(0, &dialog, [&] {
            // shownPlace is reused here for the reason field. After Cancel the editor still held
            // "Voltage dips" when the first run ended, so the second run must refill it from the
            // record: empty after a rejected run, "Voltage dips" after OK.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            shownPlace = dialog.findChild<QLineEdit*>("reason_description")->text();
            dialog.reject();
        });
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(shownPlace, dialog.additionalData().reason());
    }
};

VTL_TEST_MAIN(TstVtl15CdrReportAdditionalData)
#include "tst_vtl15cdrreportadditionaldata.moc"
