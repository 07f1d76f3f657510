// ctest-labels: gui
#include "NewVersionDialog.h"
#include "NewVersionInstallationFailureDialog.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

// The new-version question answers Yes with 1 and No with 0 and carries the don't-ask-again box;
// the failure message has its texts and a Close button.
class TstNewVersionDialog : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("result");
        // The results 1 and 0 are those of QDialog::Accepted and QDialog::Rejected.
        QTest::newRow("yes") << "Yes" << false << 1;
        QTest::newRow("no, don't ask again") << "No" << true << 0;
    }

    void answers()
    {
        QFETCH(QString, button);
        QFETCH(bool, check);
        QFETCH(int, result);
        Vtl::NewVersionDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("NEW_VERSION_DIALOG_TITLE"));
        QVERIFY(dialog.html().contains("NEW_VERSION_INFORMATION<br>NEW_VERSION_QUESTION<br>"));
        QVERIFY(!dialog.isDontAskAgainChecked());
        // exec() blocks until the dialog is answered, so the answer is queued first and runs
        // inside the event loop of exec().
        QTimer::singleShot(0, &dialog, [&] {
            if (check)
                dialog.findChild<QCheckBox*>()->setChecked(true);
            // Buttons are found by their exact text. The click is what ends exec(), so a label
            // changed in the dialog has to be changed in the data rows too.
            for (QToolButton* b : dialog.findChildren<QToolButton*>()) {
                if (b->text() == button)
                    b->click();
            }
        });
        QCOMPARE(dialog.exec(), result);
        // The dialog object outlives exec(), so the state of its box can still be read after it
        // closed.
        QCOMPARE(dialog.isDontAskAgainChecked(), check);
    }

    void failureMessage()
    {
        Vtl::NewVersionInstallationFailureDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("NEW_VERSION__INSTALLATION_FAILURE_DIALOG_TITLE"));
        QVERIFY(dialog.html().contains("dialog_update_cancelled.png"));
        // Comparing the whole list also shows that there is no second button.
        QCOMPARE(dialog.buttonTexts(), QStringList{"Close"});
    }
};

VTL_TEST_MAIN(TstNewVersionDialog)
#include "tst_newversiondialog.moc"
