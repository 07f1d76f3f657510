// ctest-labels: gui
// The notice of replaced default norm settings: the lines joined by line breaks (none after a
// line equal to the last one), the icon of its kind, the button sets, Return as "OK" and the
// fixed size.
#include "StandardSettingsUpdateDialog.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {
// How long a shortcut's click may take to close the dialog.
constexpr int kAnswerWaitMs = 2000;
} // namespace

class TstStandardSettingsUpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    void joinedLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one") << QStringList{"a"} << "a";
        QTest::newRow("announcement")
            << QStringList{"Updated default standard settings:", "", "• EN 50160 LV", "• IEEE 519"}
            << "Updated default standard settings:<br><br>• EN 50160 LV<br>• IEEE 519";
        // Only the last line goes without a break: a line that reads as the last one keeps its
        // own, so two norms of the same title stand on two lines.
        QTest::newRow("repeated last") << QStringList{"x", "y", "x"} << "x<br>y<br>x";
        QTest::newRow("empty last") << QStringList{"a", "", "b", ""} << "a<br><br>b<br>";
        QTest::newRow("same title twice") << QStringList{"h", "", "• EN 50160", "• EN 50160"}
                                          << "h<br><br>• EN 50160<br>• EN 50160";
        // The lines are text: a title is never read as markup.
        QTest::newRow("markup characters") << QStringList{"• R&D <LV>", "• <b>B</b>"}
                                           << "• R&amp;D &lt;LV&gt;<br>• &lt;b&gt;B&lt;/b&gt;";
    }

    // What the notice shows of its lines, read as a user reads it.
    void shownText_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("shown");
        QTest::newRow("same title twice")
            << QStringList{"h", "", "• EN 50160", "• EN 50160"} << "h\n\n• EN 50160\n• EN 50160";
        QTest::newRow("markup characters")
            << QStringList{"• R&D <LV>", "• <b>B</b>"} << "• R&D <LV>\n• <b>B</b>";
    }
    void shownText()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, shown);
        StandardSettingsUpdateDialog dialog(nullptr, 0, "Standard settings update", 0, lines);
        QCOMPARE(dialog.findChild<QTextEdit*>("textEdit")->toPlainText().trimmed(), shown);
    }

    void joinedLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QCOMPARE(StandardSettingsUpdateDialog::joinLines(lines), text);
    }

    void form()
    {
        const QStringList lines{"Updated default standard settings:", "", "• A", "• B"};
        StandardSettingsUpdateDialog dialog(nullptr, 0, "Standard settings update", 0, lines);
        QCOMPARE(dialog.objectName(), QString("StandardSettingsUpdateDialog"));
        QCOMPARE(dialog.windowTitle(), QString("Standard settings update"));
        QCOMPARE(dialog.minimumSize(), QSize(630, 328));
        QCOMPARE(dialog.maximumSize(), QSize(630, 328));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));

        auto* text = dialog.findChild<QTextEdit*>("textEdit");
        auto* icon = dialog.findChild<QTextEdit*>("iconEdit");
        QVERIFY(text && icon);
        QVERIFY(text->isReadOnly() && icon->isReadOnly());
        QCOMPARE(text->focusPolicy(), Qt::NoFocus);
        QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(text->lineWrapMode(), QTextEdit::FixedPixelWidth);
        QCOMPARE(text->lineWrapColumnOrWidth(), 400);
        QCOMPARE(text->toPlainText().trimmed(),
                 QString("Updated default standard settings:\n\n• A\n• B"));
        QVERIFY(icon->toHtml().contains("dialog_no_update_needed.png"));
        QVERIFY(!icon->toHtml().contains("@ICON@"));
    }

    void iconKinds()
    {
        QVERIFY(StandardSettingsUpdateDialog::iconPath(0).endsWith(
            "/pixmaps/dialogs/generals/graphs/dialog_no_update_needed.png"));
        QVERIFY(StandardSettingsUpdateDialog::iconPath(1).isEmpty());
        QVERIFY(StandardSettingsUpdateDialog::iconPath(-1).isEmpty());
        StandardSettingsUpdateDialog dialog(nullptr, 0, "t", 7, {"x"});
        QVERIFY(!dialog.findChild<QTextEdit*>("iconEdit")->toHtml().contains("@ICON@"));
    }

    void buttonSets_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("ok") << 0 << QStringList{"OK"};
        QTest::newRow("none") << 1 << QStringList();
        QTest::newRow("invalid") << 2 << QStringList();
        QTest::newRow("negative") << -1 << QStringList();
    }

    void buttonSets()
    {
        QFETCH(int, set);
        QFETCH(QStringList, buttons);
        StandardSettingsUpdateDialog dialog(nullptr, set, "t", 0, {"x"});
        QStringList texts;
        for (QToolButton* button : dialog.findChildren<QToolButton*>())
            texts << button->text();
        QCOMPARE(texts, buttons);
    }

    void okAndReturnAccept_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Return") << true;
    }

    void okAndReturnAccept()
    {
        QFETCH(bool, byKey);
        StandardSettingsUpdateDialog dialog(nullptr, 0, "t", 0, {"x"});
        auto* ok = dialog.findChild<QToolButton*>();
        QVERIFY(ok);
        QCOMPARE(ok->shortcut(), QKeySequence(Qt::Key_Return));
        bool ran = false;
        QTimer::singleShot(0, &dialog, [&] {
            ran = true;
            if (!byKey) {
                ok->click();
                return;
            }
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            // Through the window, as the platform delivers keys, so that shortcuts are tried.
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
            // A button's shortcut clicks it after a short animation. Nothing else closes the
            // dialog: a failed shortcut shows as a rejected one.
            if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, kAnswerWaitMs))
                dialog.reject();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(ran);
    }
};

VTL_TEST_MAIN(TstStandardSettingsUpdateDialog)
#include "tst_standardsettingsupdatedialog.moc"
