// ctest-labels: gui
// The colour line edit: read-only, its text drawn in the given colour through the palette and a
// style sheet of six hexadecimal digits without alpha, darkened in its hue where it would not
// read at 4.5:1 on the field, and no rewrite for an equal colour or text.
#include "Vtl15CegColorModifier.h"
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
        QTest::newRow("alpha left out") << QColor(160, 0, 16, 100) << "QLineEdit{color:#a00010;}";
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

    // Under the application's style sheet the fields are light grey: a light line colour (the
    // dips' and swells' cyan and blue of the event plots, 1.31:1 and 1.89:1 there) is shown in
    // its own hue, dark enough to read; the colour the owner gave is kept.
    void lightColourIsDarkenedToRead_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("dips") << QColor(0x00, 0xde, 0xff);
        QTest::newRow("swells") << QColor(0x00, 0xb4, 0xff);
    }
    void lightColourIsDarkenedToRead()
    {
        QFETCH(QColor, color);
        const QColor field(0xe4, 0xe7, 0xed);
        qApp->setStyleSheet(
            QStringLiteral("QLineEdit { background-color: #e4e7ed; color: #000000; }"));
        Vtl15CwgColorLineEdit edit;
        edit.setColor(color);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QCOMPARE(edit.color(), color);
        const QColor shown = edit.lineEdit()->palette().color(QPalette::Text);
        const double ratio = Vtl15CegColorModifier::contrastRatio(shown, field);
        const QString sheet = edit.lineEdit()->styleSheet();
        qApp->setStyleSheet(QString());
        QVERIFY2(ratio >= 4.5,
                 qPrintable(shown.name() + QLatin1Char(' ') + QString::number(ratio)));
        QVERIFY2(qAbs(shown.hsvHue() - color.hsvHue()) <= 1, qPrintable(shown.name()));
        QCOMPARE(sheet, QStringLiteral("QLineEdit{color:%1;}").arg(shown.name()));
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
