// ctest-labels: gui
// The norm preview: which of its two tab widgets a norm shows, which tabs it offers by norm
// kind, that it keeps its own copy of the norm and name, and that it is the preview the norm
// report choice dialog makes once installed.
#include "Norm.h"
#include "NormParameters.h"
#include "Vtl15CwvStandardPreview.h"
#include "VtlTest.h"

#include <QtWidgets/QTabWidget>

Q_DECLARE_METATYPE(QList<Norms::NormParameters::Type>)

using namespace Vtl15;
using Norms::NormParameters;

namespace {

Norm normWith(const QList<NormParameters::Type>& parameters)
{
    Norm norm;
    for (NormParameters::Type type : parameters)
        norm.availability().setAvailable(type, true);
    return norm;
}

const QList<NormParameters::Type> kGost{
    NormParameters::UnbalanceNegativePartial, NormParameters::UnbalanceNegativeWeek,
    NormParameters::UnbalanceZeroPartial, NormParameters::UnbalanceZeroWeek};

} // namespace

class TstVtl15CwvStandardPreview : public QObject
{
    Q_OBJECT

private slots:
    void freshPreviewShowsTheGeneralTabs();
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
    QVERIFY(!preview.generalTabs()->isHidden());
    QVERIFY(preview.gostTabs()->isHidden());
    const QStringList general{"Basic", "Harmonics", "Events", "Additional"};
    const QStringList gost{"Basic", "Harmonics", "Interharmonics", "Events"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(preview.generalTabs()->tabText(i), general[i]);
        QCOMPARE(preview.gostTabs()->tabText(i), gost[i]);
        QVERIFY(preview.generalTabs()->isTabEnabled(i));
    }
}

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
    QCOMPARE(preview.minimumHeight(), Vtl15CwvStandardPreview::kGostMinimumHeightPx);
}

void TstVtl15CwvStandardPreview::keepsItsOwnCopy()
{
    Vtl15CwvStandardPreview preview;
    QCOMPARE(preview.minimumHeight(), 0);
    Norm norm = normWith({NormParameters::IEEE519});
    Vtl15IdrStandardPreview& choice = preview;
    choice.setNorm(QStringLiteral("IEEE519.xml"), norm);
    norm.availability().setAvailable(NormParameters::IEEE519, false);
    QVERIFY(preview.norm().isIeee519());
    QCOMPARE(preview.normName(), QStringLiteral("IEEE519.xml"));
    choice.setMicroinstallations(true);
    QVERIFY(preview.isMicroinstallations());
    QCOMPARE(choice.widget(), static_cast<QWidget*>(&preview));
}

void TstVtl15CwvStandardPreview::installedAsTheChoiceDialogPreview()
{
    Vtl15IdrStandardPreview::setFactory(Vtl15IdrStandardPreview::Factory());
    Vtl15CwvStandardPreview::installAsChoicePreview();
    QWidget parent;
    const Vtl15IdrStandardPreview::Factory factory = Vtl15IdrStandardPreview::factory();
    QVERIFY(bool(factory));
    Vtl15IdrStandardPreview* made = factory(&parent);
    QVERIFY(dynamic_cast<Vtl15CwvStandardPreview*>(made) != nullptr);
    QCOMPARE(made->widget()->parentWidget(), &parent);
    Vtl15IdrStandardPreview::setFactory(Vtl15IdrStandardPreview::Factory());
}

VTL_TEST_MAIN(TstVtl15CwvStandardPreview)
#include "tst_vtl15cwvstandardpreview.moc"
