// ctest-labels: gui
#include "Vtl15Cdg.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

using Vtl15::Vtl15Cdg;

namespace {

// The contrast ratio of two colours after the WCAG (1 to 21).
double contrast(const QColor& first, const QColor& second)
{
    // Relative luminance: each channel is made linear before weighting. The weights add up to 1,
    // so black gives 0 and white 1.
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            // Dark channels take the straight segment, since the power curve does not fit near
            // zero; the two branches give almost the same value (about 0.003) at the threshold.
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
            + 0.0722 * channel(colour.blueF());
    };
    const double a = luminance(first);
    const double b = luminance(second);
    // Dividing the lighter by the darker makes the argument order irrelevant and keeps the result
    // at 1 or more. The 0.05 also prevents a division by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

// The message frame: each button set's buttons, keys and results, the title bar, the check box
// left of the buttons, the lines and the icon kinds.
class TstVtl15Cdg : public QObject
{
    Q_OBJECT

    static QToolButton* button(Vtl15Cdg& dialog, const QString& text)
    {
        // Matches the whole label exactly and takes the first hit, so a changed caption shows up
        // here as a null result.
        for (QToolButton* b : dialog.findChildren<QToolButton*>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

private slots:
    void answers_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        const QStringList ok{"OK"};
        const QStringList okCancel{"OK", "Cancel"};
        const QStringList choice{"Recordings", "Screenshots", "Cancel"};
        const QStringList yesNo{"Yes", "No"};
        // The action is a button's label or one of the words "Return", "Escape" and "title bar",
        // which answers() tests before it looks for a button.
        QTest::newRow("OK") << 0 << ok << "OK" << 1;
        QTest::newRow("OK: Return") << 0 << ok << "Return" << 1;
        QTest::newRow("OK: Escape") << 0 << ok << "Escape" << 0;
        QTest::newRow("OK: title bar") << 0 << ok << "title bar" << 0;
        QTest::newRow("OK/Cancel: Cancel") << 1 << okCancel << "Cancel" << 0;
        QTest::newRow("OK/Cancel: Escape") << 1 << okCancel << "Escape" << 0;
        QTest::newRow("Close: Return") << 2 << QStringList{"Close"} << "Return" << 1;
        QTest::newRow("choice: Recordings") << 3 << choice << "Recordings" << 1;
        // In this set 0 is a real choice, whereas in the other sets it means refused. Cancelling
        // therefore needs its own result, 2, and Escape has to give that too.
        QTest::newRow("choice: Screenshots") << 3 << choice << "Screenshots" << 0;
        QTest::newRow("choice: Cancel") << 3 << choice << "Cancel" << 2;
        QTest::newRow("choice: Escape cancels") << 3 << choice << "Escape" << 2;
        QTest::newRow("Yes/No: Return") << 4 << yesNo << "Return" << 1;
        QTest::newRow("Yes/No: Escape") << 4 << yesNo << "Escape" << 0;
        QTest::newRow("Yes/No: No") << 4 << yesNo << "No" << 0;
        QTest::newRow("none: title bar") << 5 << QStringList() << "title bar" << 0;
    }

    void answers()
    {
        QFETCH(int, set);
        QFETCH(QStringList, buttons);
        QFETCH(QString, action);
        QFETCH(int, result);
        Vtl15Cdg dialog;
        dialog.setContent(set, "Question",
                          ":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png",
                          {"First", "Second"});
        QCOMPARE(dialog.buttonTexts(), buttons);
        QCOMPARE(dialog.windowTitle(), QString("Question"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // For set 5 this loop has no passes; the comparison of the labels above covers that row.
        for (QToolButton* b : dialog.findChildren<QToolButton*>()) {
            QCOMPARE(b->iconSize(), QSize(24, 24));
            QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        }
        // Has to be queued before exec(), which blocks until the dialog closes; the timer fires
        // once the dialog's own event loop runs.
        QTimer::singleShot(0, &dialog, [&] {
            // Qt triggers window shortcuts only in the active window, so the keys must wait for
            // activation.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            if (action == "Return")
                QTest::keyClick(&dialog, Qt::Key_Return);
            else if (action == "Escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else if (action == "title bar")
                dialog.close();
            else
                QTest::mouseClick(button(dialog, action), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), result);
    }

    // The message's text reads at 4.5:1 on the frame's grey behind it.
    void textReadsOnItsBackground()
    {
        Vtl15Cdg dialog(nullptr, Vtl15Cdg::ButtonSet_Ok, "Done", Vtl15Cdg::IconKind_Attention,
                        {"Connection lost!"});
        const QString html = dialog.html();
        // Takes the first background in the HTML and captures it with its #, the form QColor
        // parses.
        const QRegularExpressionMatch background =
            QRegularExpression("background-color:(#[0-9a-fA-F]{6})").match(html);
        // [^-] keeps the "color:" inside "background-color:" from matching. [^<]*> then runs to
        // the end of the same tag, so the colour belongs to the element directly around the
        // message.
        const QRegularExpressionMatch text =
            QRegularExpression("[^-]color:(#[0-9a-fA-F]{6})[^<]*>Connection lost!").match(html);
        // Checked before the captures are used: a failed match would yield empty strings and
        // invalid colours, and the ratio would mean nothing.
        QVERIFY2(background.hasMatch() && text.hasMatch(), qPrintable(html));
        const double ratio = contrast(QColor(text.captured(1)), QColor(background.captured(1)));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }

    void linesEndWithBreaks()
    {
        Vtl15Cdg dialog(nullptr, Vtl15Cdg::ButtonSet_Ok, "Done", Vtl15Cdg::IconKind_Attention,
                        {Vtl15Cdg::headline("Attention!"), "Two"});
        // The break comes after the headline's closing span, and the last line gets one as well.
        QVERIFY2(dialog.html().contains("Attention!</span><br>Two<br>"), qPrintable(dialog.html()));
        QVERIFY(dialog.html().contains("src=\":/pixmaps/dialogs/generals/attention.png\""));
        // Reads the rendered document too, where a break has become a newline.
        QVERIFY(
            dialog.findChild<QTextEdit*>("textEdit")->toPlainText().contains("Attention!\nTwo"));
    }

    void iconKinds_data()
    {
        // The kind is a plain int so that rows can also ask for values outside the known kinds,
        // above them and below zero.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::newRow("success") << 0 << ":/pixmaps/dialogs/generals/success.png";
        QTest::newRow("update failed")
            << 5 << "://pixmaps/dialogs/generals/graphs/dialog_update_failed.png";
        QTest::newRow("large warning")
            << 7 << "://pixmaps/dialogs/generals/graphs/graph_warning_sign_large.png";
        QTest::newRow("unknown") << 8 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void iconKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        QCOMPARE(Vtl15Cdg::iconPath(kind), path);
    }

    void invalidSetHasNoButtons()
    {
        Vtl15Cdg dialog;
        // Must be alive before setContent() runs: a message announced with ignoreMessage() that
        // never arrives fails the test, and a silent category would not deliver it.
        const VtlTest::DebugOutputOn debugOutput("vtl.widgets.dialogs");
        QTest::ignoreMessage(QtDebugMsg, "invalid parameter");
        dialog.setContent(9, "Odd", QString(), {"Line"});
        QVERIFY(dialog.buttonTexts().isEmpty());
        // Looks for the widgets themselves as well, so a button missing from the reported texts
        // would still be noticed.
        QVERIFY(dialog.findChildren<QToolButton*>().isEmpty());
    }

    // The box stands left of the buttons and is read after the frame closed.
    void checkBoxBesideTheButtons()
    {
        Vtl15Cdg dialog;
        dialog.setContent(Vtl15Cdg::ButtonSet_YesNo, "Install", QString(), {"Install now?"});
        QCheckBox* box = dialog.addCheckBox("Don't ask again");
        auto* row = dialog.findChild<QHBoxLayout*>("horizontalLayout");
        QVERIFY(row);
        QCOMPARE(row->indexOf(box), 0);
        // indexOf() gives -1 for a widget that is not in the layout, so this also proves that the
        // button shares the row with the box.
        QVERIFY(row->indexOf(button(dialog, "Yes")) > 0);
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            box->setChecked(true);
            QTest::mouseClick(button(dialog, "Yes"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), 1);
        // The dialog lives on the stack and exec() only hides it, so the box still exists and
        // keeps its state here.
        QVERIFY(box->isChecked());
    }
};

VTL_TEST_MAIN(TstVtl15Cdg)
#include "tst_vtl15cdg.moc"
