// ctest-labels: gui
// ctest-links: vtl_widgets_general
// ctest-variants: de_DE
// The number fields of the forms follow the language chosen while the program runs: a field of a
// window open at the switch, and one made under that window after it, show and read numbers as
// the chosen language writes them.
#include "Vtl15CagTranslator.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

using namespace Vtl15;

class TstTranslatedForms : public QObject
{
    Q_OBJECT

private slots:
    void numberFieldsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("zero");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << 8 << QStringLiteral("0,00") << QStringLiteral("1,5")
                                << QStringLiteral("1,50");
        QTest::newRow("Russian") << 9 << QStringLiteral("0,00") << QStringLiteral("1,5")
                                 << QStringLiteral("1,50");
        QTest::newRow("British") << 1 << QStringLiteral("0.00") << QStringLiteral("1.5")
                                 << QStringLiteral("1.50");
    }
    void numberFieldsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, zero);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Vtl15CagTranslator& translator = *Vtl15CagTranslator::instance();
        // The main window is made before the language of the configuration is chosen.
        QVERIFY(translator.setLanguage(1));
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* open = new Vtl15CwgDoubleSpinBox(&window);
        layout->addWidget(open);
        window.show();
        QCOMPARE(open->text(), QStringLiteral("0.00"));

        QVERIFY(translator.setLanguage(language));
        QCOMPARE(open->text(), zero);
        auto* later = new Vtl15CwgDoubleSpinBox(&window);
        layout->addWidget(later);
        later->show();
        QCOMPARE(later->text(), zero);

        later->setFocus();
        later->selectAll();
        QTest::keyClicks(later, typed);
        QTest::keyClick(later, Qt::Key_Return);
        QCOMPARE(later->value(), 1.5);
        QCOMPARE(later->text(), shown);
        QVERIFY(translator.setLanguage(1));
    }
};

VTL_TEST_MAIN(TstTranslatedForms)
#include "tst_translatedforms.moc"
