// ctest-labels: gui
// The save-changes question of the recording settings: exec gives the answer of the button
// (close without saving 0, save 1, cancel 2), 2 when the window is closed without one, and the
// same answers from Return, F2 and Escape; the question and its picture fill the text once, so a
// change of language while it is open translates the title and the buttons but not the question.
#include "Vtl15CdqSettings.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// How long a shortcut's click may take to answer the question.
constexpr int kAnswerWaitMs = 2000;

// A language whose texts of the question are its English texts marked "T:".
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "Vtl15::Vtl15CdqSettings") != 0)
            return QString();
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TstVtl15CdqSettings : public QObject
{
    Q_OBJECT

private slots:
    void execGivesTheAnswer_data();
    void execGivesTheAnswer();
    void questionIsFilledOnce();
    void keysAndTitleBarAnswer_data();
    void keysAndTitleBarAnswer();
    void languageChangeKeepsTheQuestion();
};

void TstVtl15CdqSettings::execGivesTheAnswer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("close without saving") << QStringLiteral("toolButton_close") << 0;
    QTest::newRow("save") << QStringLiteral("toolButton_save") << 1;
    QTest::newRow("cancel") << QStringLiteral("toolButton_cancel") << 2;
    QTest::newRow("window closed") << QString() << 2;
}

void TstVtl15CdqSettings::execGivesTheAnswer()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    Vtl15CdqSettings question;
    QTimer::singleShot(0, &question, [&] {
        if (button.isEmpty())
            question.reject();
        else
            question.findChild<QToolButton*>(button)->click();
    });
    QCOMPARE(question.exec(), answer);
}

void TstVtl15CdqSettings::questionIsFilledOnce()
{
    Vtl15CdqSettings question;
    question.retranslate();
    const QString html = question.findChild<QTextEdit*>(QStringLiteral("textEdit"))->toHtml();
    QVERIFY(html.contains(QLatin1String("Settings have been modified. Save changes?")));
    QVERIFY(html.contains(QLatin1String("dialog_close_window_config_registration.png")));
    QVERIFY(!html.contains(QLatin1String("@TEXT@")));
    QCOMPARE(html.count(QLatin1String("Save changes?")), 1);
    QCOMPARE(question.windowTitle(), QStringLiteral("Settings"));
}

// The answers without a mouse: Return closes without saving, Escape cancels, F2 saves, and the
// title bar's close button cancels.
void TstVtl15CdqSettings::keysAndTitleBarAnswer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 2;
    QTest::newRow("F2") << int(Qt::Key_F2) << 1;
    QTest::newRow("title bar") << 0 << 2;
}

void TstVtl15CdqSettings::keysAndTitleBarAnswer()
{
    QFETCH(int, key);
    QFETCH(int, answer);
    Vtl15CdqSettings question;
    bool ran = false;
    QTimer::singleShot(0, &question, [&] {
        ran = true;
        if (key == 0) {
            question.close();
            return;
        }
        QApplication::setActiveWindow(&question);
        QVERIFY(QTest::qWaitForWindowActive(&question));
        // Through the window, as the platform delivers keys, so that shortcuts are tried.
        QTest::keyClick(question.windowHandle(), Qt::Key(key));
        // A button's shortcut clicks it after a short animation. Nothing else answers: a key
        // without its answer shows as the wrong one.
        if (!QTest::qWaitFor([&] { return !question.isVisible(); }, kAnswerWaitMs))
            question
                .findChild<QToolButton*>(answer == 1 ? QStringLiteral("toolButton_close")
                                                     : QStringLiteral("toolButton_save"))
                ->click();
    });
    QCOMPARE(question.exec(), answer);
    QVERIFY(ran);
}

// A change of language while the question is open translates the title and the buttons; the
// question keeps the language it was first shown in.
void TstVtl15CdqSettings::languageChangeKeepsTheQuestion()
{
    Vtl15CdqSettings question;
    MarkingTranslator translator;
    QString html;
    QString title;
    QString save;
    QTimer::singleShot(0, &question, [&] {
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::processEvents();
        html = question.findChild<QTextEdit*>(QStringLiteral("textEdit"))->toHtml();
        title = question.windowTitle();
        save = question.findChild<QToolButton*>(QStringLiteral("toolButton_save"))->text();
        QCoreApplication::removeTranslator(&translator);
        question.findChild<QToolButton*>(QStringLiteral("toolButton_cancel"))->click();
    });
    QCOMPARE(question.exec(), 2);
    QCOMPARE(title, QStringLiteral("T:Settings"));
    QCOMPARE(save, QStringLiteral("T:Save"));
    QVERIFY(html.contains(QLatin1String("Settings have been modified. Save changes?")));
    QVERIFY(!html.contains(QLatin1String("T:Settings")));
}

QTEST_MAIN(TstVtl15CdqSettings)
#include "tst_vtl15cdqsettings.moc"
