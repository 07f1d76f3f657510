// ctest-labels: gui
// The save-changes question of the analysis: exec gives the answer of the button (close without
// saving 0, save 1, cancel 2), 2 when the window is closed without one; the question fills its
// placeholder once, also after a change of language.
#include "Vtl15CdqAnalysis.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

class TstVtl15CdqAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void execGivesTheAnswer_data();
    void execGivesTheAnswer();
    void questionIsFilledOnce();
};

void TstVtl15CdqAnalysis::execGivesTheAnswer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("close without saving") << QStringLiteral("toolButton_close") << 0;
    QTest::newRow("save") << QStringLiteral("toolButton_save") << 1;
    QTest::newRow("cancel") << QStringLiteral("toolButton_cancel") << 2;
    QTest::newRow("window closed") << QString() << 2;
}

void TstVtl15CdqAnalysis::execGivesTheAnswer()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    Vtl15CdqAnalysis question;
    QTimer::singleShot(0, &question, [&] {
        if (button.isEmpty())
            question.reject();
        else
            question.findChild<QToolButton*>(button)->click();
    });
    QCOMPARE(question.exec(), answer);
}

void TstVtl15CdqAnalysis::questionIsFilledOnce()
{
    Vtl15CdqAnalysis question;
    question.retranslate();
    const QString html = question.findChild<QTextEdit*>(QStringLiteral("textEdit"))->toHtml();
    QVERIFY(html.contains(QLatin1String("Analysis has been modified. Save changes?")));
    QVERIFY(!html.contains(QLatin1String("@TEXT1@")));
    QCOMPARE(html.count(QLatin1String("Save changes?")), 1);
    QCOMPARE(question.windowTitle(), QStringLiteral("Analysis"));
    QCOMPARE(question.findChild<QToolButton*>(QStringLiteral("toolButton_save"))->text(),
             QStringLiteral("Save"));
}

QTEST_MAIN(TstVtl15CdqAnalysis)
#include "tst_vtl15cdqanalysis.moc"
