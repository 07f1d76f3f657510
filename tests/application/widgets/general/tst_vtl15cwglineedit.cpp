// ctest-labels: gui
// The line edit that marks an entry not yet taken over: italic while the user types, upright
// once the edit is finished, and untouched by text set by code.
#include "Vtl15CwgLineEdit.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

class TstVtl15CwgLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void typingIsItalicUntilTheEditIsFinished()
    {
        Vtl15CwgLineEdit edit;
        QFont bold = edit.font();
        bold.setBold(true);
        edit.setFont(bold);
        QTest::keyClick(&edit, Qt::Key_4);
        QCOMPARE(edit.text(), QStringLiteral("4"));
        QCOMPARE(edit.font().style(), QFont::StyleItalic);
        QVERIFY(edit.font().bold());
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.font().style(), QFont::StyleNormal);
        QVERIFY(edit.font().bold());
        edit.setText(QStringLiteral("by code"));
        QCOMPARE(edit.font().style(), QFont::StyleNormal);
    }

    void textByCodeKeepsAnItalicEntry()
    {
        Vtl15CwgLineEdit edit;
        QTest::keyClicks(&edit, QStringLiteral("12"));
        edit.setText(QStringLiteral("by code"));
        QCOMPARE(edit.font().style(), QFont::StyleItalic);
    }
};

VTL_TEST_MAIN(TstVtl15CwgLineEdit)
#include "tst_vtl15cwglineedit.moc"
