// ctest-labels: gui
// The norm logging page over the presenter's documents with the built-in norms: it lists the
// model's norms, switches norm recording on only once the user confirms, rewrites the averaging,
// mains type and passive power method for the norms that fix them (and only when the norm
// changes), drives the RVC events from the norm and keeps the clamps type one the model allows.
#include "FakeRecordingAnalyzer.h"
#include "NormFamilies.h"
#include "NormTracker.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CwvStandardBaseNew.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

// Drives the norm logging page through its own widgets and reads the outcome back from the
// measurement point. init() first puts the points of all three sources into a known state, since
// they belong to one presenter instance that outlives each test. A test then changes what it
// needs, makes a Page, calls refresh() to load the point and clicks the box or calls choose().
// Page answers the confirmation itself and counts the questions and norm changes, while NormModel
// and the fake analyzer settle what the point may offer.
const QString kMicro = QStringLiteral("microinstallations_50kW.xml");
const QString kIeee = QStringLiteral("ieee519_lv.xml");

// The fake analyzer's answers, with the norm families and additional averaging a test gives.
class NormModel final : public Vtl15IpsRecordingCapabilities
{
public:
    // The norms the tests use come from these families; choose() and the list test need their
    // files to appear in norms().
    QList<int> families{NormFamily_En50160Default, NormFamily_Microinstallations,
                        NormFamily_Ieee519};

    // Answers the tests do not depend on are passed to m_base, so only the overrides with literal
    // values matter to the expectations below.
    QList<int> thdCalculations() const override { return m_base.thdCalculations(); }
    QList<int> transientsSamplingFrequencies() const override
    {
        return m_base.transientsSamplingFrequencies();
    }
    QString aggregationFirmwareVersionA() const override { return QString(); }
    QString aggregationFirmwareVersionB() const override { return QString(); }
    QString additionalCurrentFirmwareVersion() const override { return QString(); }
    QString additionalPowerFirmwareVersion() const override { return QString(); }
    QList<int> periodNumbers() const override { return m_base.periodNumbers(); }
    QList<quint8> mainsTypes(bool dc, bool clamps) const override
    {
        return m_base.mainsTypes(dc, clamps);
    }
    // Holds both the 4 that init() stores and the 13 that the micro-installations and IEEE 519
    // norms are expected to write.
    QList<quint8> averagingTimes() const override { return {4, 10, 13}; }
    // Holds the starting 5 and the 7 expected for micro-installations.
    QList<quint8> additionalAveragingTimes() const override { return {5, 7, 9}; }
    QList<quint8> startModes() const override { return {0}; }
    QList<int> normFamilies() const override { return families; }
    bool isPagePermittedWithNorm(int item) const override
    {
        return m_base.isPagePermittedWithNorm(item);
    }
    bool areEventPeriodsConfigurable() const override { return true; }
    int fixedEventLength(int type) const override { return m_base.fixedEventLength(type); }
    int fixedEventPretrigger(int type) const override { return m_base.fixedEventPretrigger(type); }
    QPair<int, int> eventLengthLimits(int type, bool dc) const override
    {
        return m_base.eventLengthLimits(type, dc);
    }
    QPair<int, int> rmsPretriggerLimits(int length, bool dc) const override
    {
        return m_base.rmsPretriggerLimits(length, dc);
    }
    double transientSamplePeriod(int frequency) const override
    {
        return m_base.transientSamplePeriod(frequency);
    }
    double controlSignalStep() const override { return m_base.controlSignalStep(); }
    bool isPeriodicWaveformSupported() const override { return true; }

private:
    // Separate from the analyzer of the test class: changing the clamps there leaves the answers
    // of this model as they are.
    FakeRecordingAnalyzer m_base;
};

// Makes the page's widgets reachable through using-declarations and replaces its two virtual
// hooks, so a test runs without a user.
class Page final : public Vtl15CwvStandardBaseNew
{
public:
    using Vtl15CwvStandardBaseNew::m_additionalAveraging;
    using Vtl15CwvStandardBaseNew::m_averagingGroup;
    using Vtl15CwvStandardBaseNew::m_basicAveraging;
    using Vtl15CwvStandardBaseNew::m_normVersion;
    using Vtl15CwvStandardBaseNew::m_registrationEnabled;

    // Set to false before the click to play a user who declines.
    bool answer = true;
    // Both counters belong to one Page, so they start at zero in each test that makes one.
    int questions = 0;
    int hooks = 0;

    // The user's choice of a norm in the list.
    void choose(const QString& file)
    {
        // The position in norms() serves as the list index; this holds because the page lists the
        // norms in the same order, which listsNormsAndSelectsStored() checks for one norm.
        const int index = document().currentMeasurementPoint().choice().norms().indexOf(file);
        // On a missing file QVERIFY records the failure and leaves choose() only; the calling test
        // runs on.
        QVERIFY(index >= 0);
        m_normVersion->setCurrentIndex(index);
        // Emitted by hand so that picking the norm already selected also reaches the page: setting
        // a combo box to its current index is no change.
        emit m_normVersion->signalChanged();
    }

protected:
    // Counts before answering, so a declined question is counted too.
    bool confirmNormSettings() override
    {
        ++questions;
        return answer;
    }
    void normChanged() override { ++hooks; }
};

// Returns a reference into the shared settings: writes through it are what the page sees at its
// next refresh(), and they last until init() overwrites them.
Vtl15CpsMeasurementPoint& point(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
}

} // namespace

// The fakes are members because the points are given their addresses and use them from one test to
// the next.
class TstVtl15CwvStandardBaseNew : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    FakeRecordingAnalyzer m_analyzer;
    NormModel m_model;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Done once, before any test asks for norms or their titles.
        NormTracker::instance()->initialise(m_folder.path());
    }

    void init()
    {
        // Starting values differ from what a norm writes, so a rewrite is visible: with
        // micro-installations, averaging goes from 4 to 13, additional averaging from 5 to 7,
        // mains type from 1 to 3 and power method from 0 to 1.
        for (int source = 0; source < 3; ++source) {
            Vtl15CpsMeasurementPoint& p = point(source);
            p.general().setAnalyzer(&m_analyzer);
            p.choice().setRecordingCapabilities(&m_model);
            p.general().setEn50160(false);
            p.general().setNormName(QString());
            p.general().setAveragingTime(4);
            p.general().setAdditionalAveragingTime(5);
            p.general().setMainsType(1);
            p.general().setPassivePowerMethod(0);
            p.general().setClampsType(0);
            // Event 37 is the RVC event the tests watch; it starts off so that switching it on can
            // be seen.
            p.event().setEventChecked(37, false);
        }
    }

    void listsNormsAndSelectsStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("selected"); // -1: the stored one
        QTest::newRow("listed") << kIeee << -1;
        QTest::newRow("unknown") << QStringLiteral("no_such_norm.xml") << 0;
        QTest::newRow("none") << QString() << 0;
    }

    void listsNormsAndSelectsStored()
    {
        QFETCH(QString, stored);
        QFETCH(int, selected);
        point(0).general().setNormName(stored);
        Page page;
        page.refresh();
        const QStringList norms = point(0).choice().norms();
        QVERIFY(norms.contains(kMicro));
        QVERIFY(norms.contains(kIeee));
        QCOMPARE(page.m_normVersion->count(), norms.size());
        QCOMPARE(page.m_normVersion->itemText(norms.indexOf(kMicro)),
                 NormTracker::instance()->normTitle(kMicro, QLocale()));
        // For "listed" the expected index is looked up in norms(); an unknown or empty name falls
        // back to entry 0.
        QCOMPARE(page.m_normVersion->currentIndex(),
                 selected < 0 ? norms.indexOf(stored) : selected);
        // Norm recording off: nothing to choose.
        QVERIFY(!page.m_registrationEnabled->isChecked());
        QVERIFY(!page.m_normVersion->isEnabled());
        QVERIFY(!page.m_basicAveraging->isEnabled());
        // One entry only, although the model offers three averaging times.
        QCOMPARE(page.m_basicAveraging->count(), 1);
    }

    void declinedQuestionChangesNothing()
    {
        point(0).general().setNormName(kMicro);
        Page page;
        page.answer = false;
        page.refresh();
        page.m_registrationEnabled->click();
        QCOMPARE(page.questions, 1);
        QCOMPARE(page.hooks, 0);
        QVERIFY(!page.m_registrationEnabled->isChecked());
        const Vtl15CpsGeneral& general = point(0).general();
        // Micro-installations would have changed each of these values, so finding those of init()
        // proves that nothing was written.
        QVERIFY(!general.isEn50160());
        QCOMPARE(general.averagingTime(0), quint8(4));
        QCOMPARE(general.mainsType(), quint8(1));
        QCOMPARE(general.passivePowerMethod(), 0);
        QVERIFY(!point(0).event().isEventCheckedStored(37));
    }

    void confirmedNormRewritesPoint_data()
    {
        QTest::addColumn<QString>("norm");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<int>("additional");
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("averagingShown");
        QTest::addColumn<bool>("rvc");
        QTest::newRow("micro-installations") << kMicro << 13 << 7 << 3 << true << true;
        // Additional averaging stays at the 5 of init() and the RVC event stays off, unlike in the
        // row above.
        QTest::newRow("IEEE 519") << kIeee << 13 << 5 << 3 << false << false;
        // A norm that fixes no averaging changes only the passive power method; its
        // frequency-without-synchronisation parameters switch the RVC events on.
        QTest::newRow("EN 50160 LV")
            << QStringLiteral("en50160_lv_default.xml") << 4 << 5 << 1 << false << true;
    }

    void confirmedNormRewritesPoint()
    {
        QFETCH(QString, norm);
        QFETCH(int, averaging);
        QFETCH(int, additional);
        QFETCH(int, mains);
        QFETCH(bool, averagingShown);
        QFETCH(bool, rvc);
        point(0).general().setNormName(norm);
        Page page;
        page.refresh();
        page.m_registrationEnabled->click();
        QCOMPARE(page.questions, 1);
        QCOMPARE(page.hooks, 1);
        const Vtl15CpsGeneral& general = point(0).general();
        QVERIFY(general.isEn50160());
        QCOMPARE(general.normName(), norm);
        QCOMPARE(general.passivePowerMethod(), 1);
        QCOMPARE(int(general.averagingCode()), averaging);
        QCOMPARE(int(general.additionalAveragingTime()), additional);
        QCOMPARE(int(general.mainsType()), mains);
        QCOMPARE(point(0).event().isEventCheckedStored(37), rvc);
        QVERIFY(page.m_registrationEnabled->isChecked());
        QVERIFY(page.m_normVersion->isEnabled());
        // The page is never shown, so isVisible() would be false in any case; isVisibleTo() tells
        // whether the group would appear along with the page.
        QCOMPARE(page.m_averagingGroup->isVisibleTo(&page), averagingShown);

        // A later store of the same norm keeps the additional averaging, shown or not.
        page.choose(norm);
        QCOMPARE(int(general.additionalAveragingTime()), additional);
    }

    void sameNormKeepsSettings()
    {
        point(0).general().setNormName(kMicro);
        Page page;
        page.refresh();
        page.m_registrationEnabled->click();
        Vtl15CpsGeneral& general = point(0).general();
        // Values the norm would not write (it sets 3 and 1), stored behind the page's back; the
        // refresh() below lets the page load them before the norm is chosen again.
        general.setMainsType(2);
        general.setPassivePowerMethod(0);
        page.refresh();

        page.choose(kMicro); // the same norm again
        QCOMPARE(general.mainsType(), quint8(2));
        QCOMPARE(general.passivePowerMethod(), 0);

        page.choose(kIeee); // another norm is a change
        QCOMPARE(general.mainsType(), quint8(3));
        QCOMPARE(general.passivePowerMethod(), 1);
        QVERIFY(!point(0).event().isEventCheckedStored(37));

        // Unchecking needs no question and switches the RVC events off with the norm.
        page.choose(kMicro);
        // Confirms the event is on again after IEEE 519 switched it off, so the unchecking below
        // has something to switch off.
        QVERIFY(point(0).event().isEventCheckedStored(37));
        page.m_registrationEnabled->click();
        // Still the one question of the first click: neither the norm changes nor the unchecking
        // asked again.
        QCOMPARE(page.questions, 1);
        QVERIFY(!general.isEn50160());
        QVERIFY(!point(0).event().isEventCheckedStored(37));
    }

    void clampsTypeFitsModel()
    {
        m_analyzer.clamps = {1, 2};
        // 7 is not among the clamps just given, so the page has to replace it with the first
        // allowed type.
        point(0).general().setClampsType(7);
        Page page;
        page.refresh();
        page.m_registrationEnabled->click();
        const QList<quint8> allowed = point(0).choice().clampsTypes();
        QVERIFY(!allowed.isEmpty());
        QCOMPARE(point(0).general().clampsTypeStored(), allowed.first());

        // init() does not reset the clamps, so the wider list is set here for the tests that
        // follow.
        m_analyzer.clamps = {0, 1, 2};
    }

    void otherSourcesAreReadOnly_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("editable");
        QTest::newRow("local") << 0 << true;
        QTest::newRow("analyzer") << 1 << false;
        QTest::newRow("recording") << 2 << false;
    }

    void otherSourcesAreReadOnly()
    {
        QFETCH(int, source);
        QFETCH(bool, editable);
        // Recording is switched on in the point itself, because a read-only page offers no click
        // to do it.
        point(source).general().setEn50160(true);
        point(source).general().setNormName(kMicro);
        Page page;
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();
        QVERIFY(page.m_registrationEnabled->isChecked());
        QCOMPARE(page.m_registrationEnabled->isInteractive(), editable);
        QCOMPARE(page.m_normVersion->isInteractive(), editable);
        QCOMPARE(page.m_additionalAveraging->isInteractive(), editable);
        // Holds for the editable local source as well: with this norm the basic averaging is not
        // the user's to choose.
        QVERIFY(!page.m_basicAveraging->isInteractive());
        QVERIFY(page.m_averagingGroup->isVisibleTo(&page));
    }
};

VTL_TEST_MAIN(TstVtl15CwvStandardBaseNew)
#include "tst_vtl15cwvstandardbasenew.moc"
