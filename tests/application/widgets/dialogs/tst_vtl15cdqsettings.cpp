// ctest-labels: gui
// The save-changes question of the recording settings: exec gives the answer of the button
// (close without saving 0, save 1, cancel 2), 2 when the window is closed without one; the
// question and its picture fill the text once.
#include "Vtl15CdqSettings.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

class TstVtl15CdqSettings : public QObject
{
    Q_OBJECT

private slots:
    void execGivesTheAnswer_data();
    void execGivesTheAnswer();
    void questionIsFilledOnce();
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

QTEST_MAIN(TstVtl15CdqSettings)
#include "tst_vtl15cdqsettings.moc"
