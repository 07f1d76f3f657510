// ctest-labels: gui
#include "ActionChoiceDialog.h"
#include "DescriptiveButton.h"
#include "VtlTest.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

// The choice dialog base: actions in the order they were added, each running its own callback,
// Close rejecting, and the check box the derived dialog gives a meaning.
class TstActionChoiceDialog : public QObject
{
    Q_OBJECT

private slots:
    // Only the second action is clicked, so the list of callbacks that ran must be exactly "open";
    // a shared or swapped callback would leave "wizard" in it.
    void actionsRunTheirOwnCallbacks()
    {
        Vtl::ActionChoiceDialog dialog;
        QStringList ran;
        dialog.addAction("Recording settings wizard", "Start the wizard.", QIcon(),
                         [&] { ran << "wizard"; });
        dialog.addAction("Open settings file", "Open a saved file.", QIcon(), [&] {
            ran << "open";
            // Adding an action does not decide the result here; the callback accepts the dialog
            // itself, which the check of the result relies on.
            dialog.accept();
        });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<Vtl::DescriptiveButton*> buttons =
            dialog.findChildren<Vtl::DescriptiveButton*>();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0)->title(), QString("Recording settings wizard"));
        QCOMPARE(buttons.at(1)->description(), QString("Open a saved file."));
        // Positions mean something only after the layout has run, hence the shown window. The
        // checks by index cover the order of creation, this one the order on screen.
        QVERIFY(buttons.at(0)->geometry().top() < buttons.at(1)->geometry().top());
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
        QCOMPARE(ran, QStringList{"open"});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void closeRejectsAndKeysDoNot()
    {
        Vtl::ActionChoiceDialog dialog;
        dialog.setCheckBoxChecked(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Escape rejects a plain QDialog, so the dialog has to stop the key itself to stay
        // visible.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        auto* close = dialog.findChild<QToolButton*>("m_closeButton");
        QTRY_COMPARE(close->text(), QString("Close"));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Rejecting must not reset the box: its state is still readable after the dialog has
        // closed.
        QVERIFY(dialog.isCheckBoxChecked());
    }
};

VTL_TEST_MAIN(TstActionChoiceDialog)
#include "tst_actionchoicedialog.moc"
