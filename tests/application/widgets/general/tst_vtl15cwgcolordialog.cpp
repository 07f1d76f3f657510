// ctest-labels: gui
// The colour picker: our title and button texts, the alpha channel shown, and the colour it was
// opened with kept until the user accepts another one.
#include "Vtl15CwgColorDialog.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

using namespace Vtl15;

namespace {

// Once the dialog is up: picks the colour and presses the button of the given role.
void answerWhenShown(const QColor& picked, QDialogButtonBox::StandardButton button)
{
    QTimer::singleShot(0, [picked, button] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setCurrentColor(picked);
        QPushButton* pushed = dialog->findChild<QDialogButtonBox*>()->button(button);
        QVERIFY(pushed);
        QTest::mouseClick(pushed, Qt::LeftButton);
    });
}

} // namespace

class TstVtl15CwgColorDialog : public QObject
{
    Q_OBJECT

private slots:
    void looks()
    {
        QWidget parent;
        Vtl15CwgColorDialog dialog(Qt::red, &parent);
        QCOMPARE(dialog.parentWidget(), &parent);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select color"));
        QVERIFY(dialog.testOption(QColorDialog::ShowAlphaChannel));
        QVERIFY(dialog.testOption(QColorDialog::DontUseNativeDialog));
        auto* box = dialog.findChild<QDialogButtonBox*>();
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.color(), QColor(Qt::red));
    }

    void answer_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<QColor>("kept");
        const QColor picked(10, 200, 30, 120);
        QTest::newRow("accepted") << int(QDialogButtonBox::Ok) << 1 << picked;
        QTest::newRow("cancelled") << int(QDialogButtonBox::Cancel) << 0 << QColor(Qt::blue);
    }
    void answer()
    {
        QFETCH(int, button);
        QFETCH(int, result);
        QFETCH(QColor, kept);
        Vtl15CwgColorDialog dialog(Qt::blue);
        // The dialog opens at the stored colour even when it was moved in the meantime.
        dialog.setCurrentColor(Qt::yellow);
        QColor shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* open = qobject_cast<QColorDialog*>(QApplication::activeModalWidget()))
                shown = open->currentColor();
        });
        answerWhenShown(QColor(10, 200, 30, 120), QDialogButtonBox::StandardButton(button));
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(shown, QColor(Qt::blue));
        QCOMPARE(dialog.color(), kept);
    }
};

VTL_TEST_MAIN(TstVtl15CwgColorDialog)
#include "tst_vtl15cwgcolordialog.moc"
