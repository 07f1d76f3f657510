// ctest-labels: gui
// The colour line edit: read-only, its text drawn in the given colour through the palette and a
// style sheet of six hexadecimal digits without alpha, and no rewrite for an equal colour or text.
#include "Vtl15CwgColorLineEdit.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace Vtl15;

class TestVtl15CwgColorLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void startsBlackAndReadOnly()
    {
        Vtl15CwgColorLineEdit edit;
        QCOMPARE(edit.color(), QColor(Qt::black));
        QVERIFY(edit.lineEdit()->isReadOnly());
        QCOMPARE(edit.lineEdit()->property("customColor").toBool(), true);
        QCOMPARE(edit.lineEdit()->styleSheet(), QStringLiteral("QLineEdit{color:#000000;}"));
    }

    void colourReachesPaletteAndStyleSheet_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("opaque") << QColor(18, 52, 86) << "QLineEdit{color:#123456;}";
        QTest::newRow("alpha left out") << QColor(255, 0, 16, 100) << "QLineEdit{color:#ff0010;}";
        QTest::newRow("zero padded") << QColor(1, 2, 3) << "QLineEdit{color:#010203;}";
    }
    void colourReachesPaletteAndStyleSheet()
    {
        QFETCH(QColor, color);
        QFETCH(QString, styleSheet);
        Vtl15CwgColorLineEdit edit;
        edit.setColor(color);
        QCOMPARE(edit.color(), color);
        QCOMPARE(edit.lineEdit()->styleSheet(), styleSheet);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(edit.lineEdit()->palette().color(group, QPalette::Text), color);
    }

    void equalColourAndTextLeaveTheLineAlone()
    {
        Vtl15CwgColorLineEdit edit;
        edit.setColor(Qt::red);
        // A style sheet set from outside shows whether setColor wrote again.
        edit.lineEdit()->setStyleSheet(QStringLiteral("marker"));
        edit.setColor(Qt::red);
        QCOMPARE(edit.lineEdit()->styleSheet(), QStringLiteral("marker"));

        QSignalSpy changes(edit.lineEdit(), &QLineEdit::textChanged);
        edit.setText(QStringLiteral("231.4 V"));
        edit.setText(QStringLiteral("231.4 V"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(edit.text(), QStringLiteral("231.4 V"));
    }
};

VTL_TEST_MAIN(TestVtl15CwgColorLineEdit)
#include "tst_vtl15cwgcolorlineedit.moc"
