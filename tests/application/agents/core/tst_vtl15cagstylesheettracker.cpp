// ctest-labels: gui
#include "Vtl15CagStyleSheetTracker.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CesStyler.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

using namespace Vtl15;

namespace {

const QString kDefaultSheet = QStringLiteral("file:///:/styles/desktop/styles.qss");
const QString kChinaSheet = QStringLiteral("file:///:/styles/desktop/styles_china.qss");
const QString kDefaultFolder = QStringLiteral(":/styles/desktop/extra");
const QString kChinaFolder = QStringLiteral(":/styles/desktop/extraChina");

// Stands between the styler and the tracker and records which widgets were styled again.
class RestyledWidgets final : public Vtl15IesStyledWidgets
{
public:
    void registerWidget(QWidget* widget) override
    {
        restyled.append(widget);
        Vtl15CagStyleSheetTracker::instance()->registerWidget(widget);
    }
    QList<QWidget*> restyled;
};

} // namespace

class TstVtl15CagStyleSheetTracker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The tracker installs itself in the styler.
        QCOMPARE(Vtl15CesStyler::instance()->styledWidgets(),
                 static_cast<Vtl15IesStyledWidgets*>(Vtl15CagStyleSheetTracker::instance()));
    }

    void styleSheetByCountry_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("any") << int(QLocale::AnyCountry) << kDefaultSheet;
        QTest::newRow("Poland") << int(QLocale::Poland) << kDefaultSheet;
        QTest::newRow("China") << int(QLocale::China) << kChinaSheet;
        QTest::newRow("Macau") << int(QLocale::Macau) << kChinaSheet;
        QTest::newRow("Taiwan") << int(QLocale::Taiwan) << kDefaultSheet;
    }
    void styleSheetByCountry()
    {
        QFETCH(int, country);
        QFETCH(QString, sheet);
        QCOMPARE(Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Country(country)),
                 sheet);
    }

    // No duplicates; a deleted widget is dropped at the next registration, and a null widget only
    // drops the dead entries.
    void registration()
    {
        Vtl15CagStyleSheetTracker* tracker = Vtl15CagStyleSheetTracker::instance();
        QWidget first;
        QWidget third;
        auto* second = new QWidget;
        tracker->registerWidget(&first);
        tracker->registerWidget(second);
        tracker->registerWidget(&first);
        tracker->registerWidget(&third);
        QCOMPARE(tracker->registeredWidgets(), (QList<QWidget*>{&first, second, &third}));
        delete second;
        tracker->registerWidget(nullptr);
        QCOMPARE(tracker->registeredWidgets(), (QList<QWidget*>{&first, &third}));
        // Styling a widget registers it.
        QWidget styled;
        Vtl15CesStyler::instance()->applyStyleSheet(&styled);
        QCOMPARE(tracker->registeredWidgets(), (QList<QWidget*>{&first, &third, &styled}));
    }

    // English to Polish changes nothing; Chinese and Macanese switch sheet and folder and restyle
    // the living widgets in registration order; back to English applies the default pair again.
    void languageChanges()
    {
        Vtl15CagStyleSheetTracker* tracker = Vtl15CagStyleSheetTracker::instance();
        Vtl15CagTranslator* translator = Vtl15CagTranslator::instance();
        Vtl15CesStyler* styler = Vtl15CesStyler::instance();
        auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
        QVERIFY(application);

        QWidget first;
        auto* dead = new QWidget;
        QWidget last;
        tracker->registerWidget(&first);
        tracker->registerWidget(dead);
        tracker->registerWidget(&last);
        delete dead;

        RestyledWidgets restyled;
        styler->setStyledWidgets(&restyled);

        struct Step
        {
            QLocale::Language language;
            QLocale::Country country;
            bool applies;
            QString sheet;
            QString folder;
        };
        const Step steps[] = {
            {QLocale::English, QLocale::UnitedKingdom, true, kDefaultSheet, kDefaultFolder},
            {QLocale::Polish, QLocale::Poland, false, kDefaultSheet, kDefaultFolder},
            {QLocale::Chinese, QLocale::China, true, kChinaSheet, kChinaFolder},
            {QLocale::Chinese, QLocale::Macau, false, kChinaSheet, kChinaFolder},
            {QLocale::English, QLocale::UnitedKingdom, true, kDefaultSheet, kDefaultFolder},
        };
        // Nothing is applied before the first language change.
        QVERIFY(tracker->appliedStyleSheet().isEmpty());
        for (const Step& step : steps) {
            restyled.restyled.clear();
            const QStyle* styleBefore = application->style();
            translator->applyLocale(step.language, step.country);
            QCOMPARE(tracker->appliedStyleSheet(), step.sheet);
            QCOMPARE(application->styleSheet(), step.sheet);
            QCOMPARE(styler->styleSheetFolder(), step.folder);
            QCOMPARE(application->style() != styleBefore, step.applies);
            QCOMPARE(restyled.restyled,
                     step.applies ? (QList<QWidget*>{&first, &last}) : QList<QWidget*>());
        }
        QCOMPARE(tracker->registeredWidgets(), (QList<QWidget*>{&first, &last}));
        styler->setStyledWidgets(tracker);
    }

    // The program applies its locale's pair before the first window: sheet, folder and style are
    // in place, and the main window's language change to a country of the same sheet restyles
    // none of the widgets made in between; a change to another sheet still restyles them.
    void startSheetIsNotAppliedAgain()
    {
        Vtl15CagStyleSheetTracker* tracker = Vtl15CagStyleSheetTracker::instance();
        Vtl15CesStyler* styler = Vtl15CesStyler::instance();
        auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
        QVERIFY(application);
        QCOMPARE(tracker->appliedStyleSheet(), kDefaultSheet);

        const QStyle* styleBefore = application->style();
        tracker->applyAtStart(QLocale::China);
        QCOMPARE(tracker->appliedStyleSheet(), kChinaSheet);
        QCOMPARE(application->styleSheet(), kChinaSheet);
        QCOMPARE(styler->styleSheetFolder(), kChinaFolder);
        QVERIFY(application->style() != styleBefore);

        QWidget window;
        tracker->registerWidget(&window);
        RestyledWidgets restyled;
        styler->setStyledWidgets(&restyled);
        styleBefore = application->style();
        Vtl15CagTranslator::instance()->applyLocale(QLocale::Chinese, QLocale::Macau);
        QCOMPARE(application->style(), styleBefore);
        QVERIFY(restyled.restyled.isEmpty());
        Vtl15CagTranslator::instance()->applyLocale(QLocale::English, QLocale::UnitedKingdom);
        QCOMPARE(application->styleSheet(), kDefaultSheet);
        QCOMPARE(restyled.restyled, QList<QWidget*>{&window});
        styler->setStyledWidgets(tracker);
    }
};

VTL_TEST_MAIN(TstVtl15CagStyleSheetTracker)
#include "tst_vtl15cagstylesheettracker.moc"
