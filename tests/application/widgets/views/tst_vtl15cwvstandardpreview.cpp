// ctest-labels: gui
// The norm preview: which of its two tab widgets a norm shows, which tabs it offers by norm
// kind, that it keeps its own copy of the norm and name, that its tabs hold the norm pages
// read-only and show the norm with its title, and that it is the preview the norm report choice
// dialog makes once installed.
#include "Norm.h"
#include "NormParameters.h"
#include "NormTracker.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvStandardInterharmonics.h"
#include "Vtl15CwvStandardPreview.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

// Qt Test keeps the cells of a data table as variants, so this list type must be known to the meta
// type system before the column and the fetch use it. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(QList<Norms::NormParameters::Type>)

using namespace Vtl15;
using Norms::NormParameters;

namespace {

// Starts from a default norm and only switches parameters on. An empty list therefore yields the
// default norm, which the data table uses as its EN 50160 case.
Norm normWith(const QList<NormParameters::Type>& parameters)
{
    Norm norm;
    for (NormParameters::Type type : parameters)
        norm.availability().setAvailable(type, true);
    return norm;
}

// These four together make a norm count as GOST; the table also takes the first three alone to
// show that a partial set does not.
const QList<NormParameters::Type> kGost{
    NormParameters::UnbalanceNegativePartial, NormParameters::UnbalanceNegativeWeek,
    NormParameters::UnbalanceZeroPartial, NormParameters::UnbalanceZeroWeek};

} // namespace

// Each test builds its own preview and hands it a norm, then looks at the tabs, the pages or the
// stored copy. The norm tracker and the preview factory are process-wide, so the tests that touch
// them set their own starting state first.
class TstVtl15CwvStandardPreview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // The tracker is a singleton and gets a temporary folder before any test runs, so the norm
    // files of the user's own folder are not involved.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        NormTracker::instance()->initialise(m_folder.path());
    }
    void freshPreviewShowsTheGeneralTabs();
    void pagesStandInTheirTabs();
    void basicPageFillsItsTab();
    void reloadShowsTheNormAndWritesNothing();
    void tabsFollowTheNormKind_data();
    void tabsFollowTheNormKind();
    void keepsItsOwnCopy();
    void installedAsTheChoiceDialogPreview();
};

void TstVtl15CwvStandardPreview::freshPreviewShowsTheGeneralTabs()
{
    Vtl15CwvStandardPreview preview;
    QCOMPARE(preview.generalTabs()->currentIndex(), 0);
    QCOMPARE(preview.gostTabs()->currentIndex(), 0);
    // isHidden() and not isVisible() is asked because the preview itself is not shown here:
    // isVisible() would be false for both tab widgets, whereas isHidden() tells which one was
    // hidden on purpose.
    QVERIFY(!preview.generalTabs()->isHidden());
    QVERIFY(preview.gostTabs()->isHidden());
    // The two sets agree in the first two tabs only. Events, for instance, is index 2 in the
    // general set and index 3 in the GOST set, so an index of one set must not be used for the
    // other.
    const QStringList general{"Basic", "Harmonics", "Events", "Additional"};
    const QStringList gost{"Basic", "Harmonics", "Interharmonics", "Events"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(preview.generalTabs()->tabText(i), general[i]);
        QCOMPARE(preview.gostTabs()->tabText(i), gost[i]);
        QVERIFY(preview.generalTabs()->isTabEnabled(i));
    }
}

void TstVtl15CwvStandardPreview::pagesStandInTheirTabs()
{
    Vtl15CwvStandardPreview preview;
    // Each row names the tab widget, the tab in it, the page in that tab and the page's class with
    // its namespace.
    const QList<QStringList> places = {
        {"tabWidget", "basic_settings", "base", "Vtl15::Vtl15CwvStandardBase"},
        {"tabWidget", "harmonics_settings", "harmonics", "Vtl15::Vtl15CwvStandardHarmonics"},
        {"tabWidget", "events_settings", "events", "Vtl15::Vtl15CwvStandardEvents"},
        {"tabWidget", "additional_settings", "additional", "Vtl15::Vtl15CwvStandardAdditional"},
        {"tabWidget_gost", "basic_settings_gost", "base_gost", "Vtl15::Vtl15CwvStandardBase"},
        {"tabWidget_gost", "harmonics_settings_gost", "harmonics_gost",
         "Vtl15::Vtl15CwvStandardHarmonics"},
        {"tabWidget_gost", "interharmonics_settings_gost", "interharmonics_gost",
         "Vtl15::Vtl15CwvStandardInterharmonics"},
        {"tabWidget_gost", "events_settings_gost", "events_gost", "Vtl15::Vtl15CwvStandardEvents"},
    };
    // The count catches a page that was added to the preview but not to the list above.
    QCOMPARE(int(preview.pages().size()), places.size());
    for (const QStringList& place : places) {
        auto* tabs = preview.findChild<QTabWidget*>(place[0]);
        QVERIFY(tabs);
        QWidget* tab = tabs->findChild<QWidget*>(place[1]);
        // findChild() looks at every depth, so indexOf() is needed to prove that the widget found
        // is a tab of its own and not something nested inside one.
        QVERIFY2(tab && tabs->indexOf(tab) >= 0, qPrintable(place[1]));
        QWidget* page = tab->findChild<QWidget*>(place[2], Qt::FindDirectChildrenOnly);
        QVERIFY2(page, qPrintable(place[2]));
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), place[3]);
        // Either state will do, as a disabled box takes no input even when it is not marked
        // read-only. The message names page and box, since a page may hold many.
        for (Vtl15CwgDoubleSpinBox* box : page->findChildren<Vtl15CwgDoubleSpinBox*>())
            QVERIFY2(box->isReadOnly() || !box->isEnabled(),
                     qPrintable(place[2] + "/" + box->objectName()));
    }
}

// The basic page scrolls within itself and takes its tab's whole room, rather than standing as a
// small box with its own scroll bar in the middle of it.
void TstVtl15CwvStandardPreview::basicPageFillsItsTab()
{
    Vtl15CwvStandardPreview preview;
    // A layout gets its real sizes only when the window has a size and is shown, hence the wait
    // for exposure before anything is measured.
    preview.resize(1000, 700);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto* tab = preview.findChild<QWidget*>(QStringLiteral("basic_settings"));
    auto* page = preview.findChild<QWidget*>(QStringLiteral("base"));
    QVERIFY(tab && page);
    // Retried because the layout may settle some event rounds after the window appears. The
    // margins and two spacings are allowed for: with a tab 600 high, margins of 9 and a spacing of
    // 6 the page must reach 600 - 12 - 18 = 570.
    QTRY_VERIFY(page->height() >= tab->contentsRect().height() - 2 * tab->layout()->spacing()
                    - tab->layout()->contentsMargins().top()
                    - tab->layout()->contentsMargins().bottom());
    QVERIFY(page->width() >= tab->contentsRect().width() - tab->layout()->contentsMargins().left()
                - tab->layout()->contentsMargins().right());
}

// The pages show the preview's copy with the norm's title; the norm tracker's current norm,
// which the pages write into when edited, stays as it was.
void TstVtl15CwvStandardPreview::reloadShowsTheNormAndWritesNothing()
{
    NormTracker* tracker = NormTracker::instance();
    const QString file = QStringLiteral("gost32144_lv_ru.xml");
    // Another norm is made current, so a page that wrote the GOST values into the tracker would
    // change it. The copy taken next is what the last check compares with.
    tracker->setCurrentItem(&tracker->itemDefinitionForFile(QStringLiteral("en50160_lv_pl.xml")));
    const Norm current = tracker->currentNormProperties();
    Norm norm = NormTracker::builtInNorm(file);
    QVERIFY(norm.isGost());
    // One changed tolerance serves two checks: the value must appear in the first table cell, and
    // the title must mark the norm as modified against the built-in one.
    norm.tolerances().setInterharmonicTolerance(Vtl15CwvStandardInterharmonics::kFirstOrder, 0.5);
    Vtl15CwvStandardPreview preview;
    preview.setNorm(file, norm);
    preview.reloadPages();
    QVERIFY(!preview.gostTabs()->isHidden());
    auto* table = preview.findChild<QWidget*>("interharmonics_gost")->findChild<QTableWidget*>();
    QVERIFY(table && table->item(0, 0));
    // The expected text is formatted with the default locale, so the test passes with a decimal
    // comma, "0,50", as well as with a point.
    QCOMPARE(table->item(0, 0)->text(), QLocale().toString(0.5, 'f', 2));
    auto* title = preview.findChild<QWidget*>("base_gost")->findChild<QLabel*>("normName");
    QVERIFY(title);
    QCOMPARE(title->text(), tracker->normTitle(file, norm));
    QVERIFY(title->text().contains(QStringLiteral("MODIFIED")));
    QVERIFY(tracker->currentNormProperties() == current);
}

// The columns harmonics and eventsAndAdditional speak of the general tab widget alone. The GOST
// row expects them enabled too, although that widget is hidden then.
void TstVtl15CwvStandardPreview::tabsFollowTheNormKind_data()
{
    QTest::addColumn<QList<NormParameters::Type>>("parameters");
    QTest::addColumn<bool>("gost");
    QTest::addColumn<bool>("harmonics");
    QTest::addColumn<bool>("eventsAndAdditional");
    QTest::newRow("EN 50160") << QList<NormParameters::Type>() << false << true << true;
    QTest::newRow("IEEE 519") << QList<NormParameters::Type>{NormParameters::IEEE519} << false
                              << true << false;
    QTest::newRow("NEC 220.87") << QList<NormParameters::Type>{NormParameters::Nec22087} << false
                                << false << false;
    QTest::newRow("Ecuadorian") << QList<NormParameters::Type>{NormParameters::EcuadorianEn50160}
                                << false << true << false;
    QTest::newRow("three unbalances are no GOST") << kGost.mid(0, 3) << false << true << true;
    QTest::newRow("GOST") << kGost << true << true << true;
}

void TstVtl15CwvStandardPreview::tabsFollowTheNormKind()
{
    QFETCH(QList<NormParameters::Type>, parameters);
    QFETCH(bool, gost);
    QFETCH(bool, harmonics);
    QFETCH(bool, eventsAndAdditional);
    Vtl15CwvStandardPreview preview;
    // A GOST norm before leaves nothing behind but the minimum height.
    preview.setNorm(normWith(kGost));
    preview.setNorm(normWith(parameters));
    QCOMPARE(preview.gostTabs()->isHidden(), !gost);
    QCOMPARE(preview.generalTabs()->isHidden(), gost);
    QCOMPARE(preview.generalTabs()->isTabEnabled(Vtl15CwvStandardPreview::kTabHarmonics),
             harmonics);
    QCOMPARE(preview.generalTabs()->isTabEnabled(Vtl15CwvStandardPreview::kTabEvents),
             eventsAndAdditional);
    QCOMPARE(preview.generalTabs()->isTabEnabled(Vtl15CwvStandardPreview::kTabAdditional),
             eventsAndAdditional);
    // Holds for every row because the GOST norm came first: the height it sets is not taken back
    // by a later norm. A fresh preview has 0, as keepsItsOwnCopy() checks.
    QCOMPARE(preview.minimumHeight(), Vtl15CwvStandardPreview::kGostMinimumHeightPx);
}

void TstVtl15CwvStandardPreview::keepsItsOwnCopy()
{
    Vtl15CwvStandardPreview preview;
    QCOMPARE(preview.minimumHeight(), 0);
    Norm norm = normWith({NormParameters::IEEE519});
    Vtl15IdrStandardPreview& choice = preview;
    choice.setNorm(QStringLiteral("IEEE519.xml"), norm);
    // The caller's norm is altered after the hand-over; the preview must still report IEEE 519,
    // which it could not if it referred to this object.
    norm.availability().setAvailable(NormParameters::IEEE519, false);
    QVERIFY(preview.norm().isIeee519());
    QCOMPARE(preview.normName(), QStringLiteral("IEEE519.xml"));
    choice.setMicroinstallations(true);
    QVERIFY(preview.isMicroinstallations());
    QCOMPARE(choice.widget(), static_cast<QWidget*>(&preview));
}

void TstVtl15CwvStandardPreview::installedAsTheChoiceDialogPreview()
{
    // The factory is emptied first, so the one found afterwards can only come from
    // installAsChoicePreview().
    Vtl15IdrStandardPreview::setFactory(Vtl15IdrStandardPreview::Factory());
    Vtl15CwvStandardPreview::installAsChoicePreview();
    QWidget parent;
    const Vtl15IdrStandardPreview::Factory factory = Vtl15IdrStandardPreview::factory();
    QVERIFY(bool(factory));
    // The preview becomes a child of the parent widget and is deleted with it at the end of the
    // test, so there is no delete here.
    Vtl15IdrStandardPreview* made = factory(&parent);
    QVERIFY(dynamic_cast<Vtl15CwvStandardPreview*>(made) != nullptr);
    QCOMPARE(made->widget()->parentWidget(), &parent);
    Vtl15IdrStandardPreview::setFactory(Vtl15IdrStandardPreview::Factory());
}

VTL_TEST_MAIN(TstVtl15CwvStandardPreview)
#include "tst_vtl15cwvstandardpreview.moc"
