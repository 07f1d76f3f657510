// ctest-labels: gui
// The contract of the recording-configuration pages, shown by a page derived here that edits
// the clamps type of the current point: a user change stores at once and the reload shows what
// the document made of it without storing again; a refresh while storing does nothing; signals
// are unblocked after every refresh; the source picks the presenter's document and only the
// local one is editable.
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15IwvSettings.h"
#include "VtlTest.h"

#include <QtWidgets/QSpinBox>

using namespace Vtl15;

namespace {

class ClampsPage final : public Vtl15IwvSettings
{
public:
    explicit ClampsPage(QWidget* parent = nullptr)
        : Vtl15IwvSettings(parent)
        , box(new QSpinBox(this))
    {
        box->setRange(0, 100);
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                QOverload<int>::of(&ClampsPage::slotChanged));
        connect(this, &Vtl15IwvSettings::signalDataChanged, this,
                QOverload<>::of(&ClampsPage::slotChanged));
    }

    void retranslate() override { }
    using Vtl15IwvSettings::isStoring;

    QSpinBox* box = nullptr;
    int stores = 0;
    int populates = 0;
    int loads = 0;
    bool blockedWhilePopulating = false;
    // Reloads from inside store, as a document signal reaching the page might.
    bool refreshWhileStoring = false;

protected:
    void store() override
    {
        ++stores;
        document().currentMeasurementPoint().general().setClampsType(quint8(box->value()));
        if (refreshWhileStoring)
            refresh();
    }
    void populate() override
    {
        ++populates;
        blockedWhilePopulating = signalsBlocked();
    }
    void load() override
    {
        ++loads;
        box->setValue(document().currentMeasurementPoint().general().clampsType());
    }
    void updateEditable() override { box->setReadOnly(!isEditable()); }
};

} // namespace

class TstVtl15IwvSettings : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer; // clamps types 0, 1 and 2

    static Vtl15CpsGeneral& general(int source)
    {
        return Vtl15CagPresenterSettings::instance()
            ->settings(source)
            .currentMeasurementPoint()
            .general();
    }

private slots:
    void init()
    {
        for (int source = 0; source < 3; ++source) {
            general(source).setAnalyzer(&m_analyzer);
            general(source).setClampsType(0);
        }
    }

    void editStoresAndShowsCorrection()
    {
        ClampsPage page;
        page.refresh();
        QCOMPARE(page.stores, 0);
        QCOMPARE(page.box->value(), 0);

        page.box->setValue(2); // the user's change
        QCOMPARE(page.stores, 1);
        QCOMPARE(general(0).clampsType(), quint8(2));
        QCOMPARE(page.box->value(), 2);

        // 7 is no clamps type of the model: the document keeps it but offers 0, which shows at
        // once, and the reload that moved the box stored nothing.
        page.box->setValue(7);
        QCOMPARE(page.stores, 2);
        QCOMPARE(general(0).clampsTypeStored(), quint8(7));
        QCOMPARE(page.box->value(), 0);
        QVERIFY(!page.signalsBlocked());
        QVERIFY(!page.isStoring());
    }

    void refreshWhileStoringDoesNothing()
    {
        ClampsPage page;
        page.refresh();
        page.refreshWhileStoring = true;
        const int populates = page.populates;
        const int loads = page.loads;
        page.box->setValue(1);
        // One reload after the store, none from inside it.
        QCOMPARE(page.stores, 1);
        QCOMPARE(page.populates, populates + 1);
        QCOMPARE(page.loads, loads + 1);
        QCOMPARE(page.box->value(), 1);
    }

    void refreshBlocksOnlyWhileItRuns()
    {
        ClampsPage page;
        page.blockSignals(true);
        page.refresh();
        QVERIFY(page.blockedWhilePopulating);
        QVERIFY(!page.signalsBlocked()); // unblocked whatever it was before

        const int loads = page.loads;
        page.repopulate();
        QVERIFY(!page.blockedWhilePopulating);
        QCOMPARE(page.loads, loads);

        // A change while the page's signals are blocked stores nothing.
        page.blockSignals(true);
        page.box->setValue(2);
        page.blockSignals(false);
        QCOMPARE(page.stores, 0);
        QCOMPARE(general(0).clampsType(), quint8(0));
    }

    void sourcePicksDocument_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("editable");
        QTest::newRow("local") << 0 << true;
        QTest::newRow("analyzer") << 1 << false;
        QTest::newRow("recording") << 2 << false;
    }

    void sourcePicksDocument()
    {
        QFETCH(int, source);
        QFETCH(bool, editable);
        general(source).setClampsType(1);
        ClampsPage page;
        {
            const QSignalBlocker blocker(page.box); // not the user's change
            page.box->setValue(2);
        }
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        QCOMPARE(page.isEditable(), editable);
        QCOMPARE(page.box->isReadOnly(), !editable);
        QCOMPARE(page.box->value(), 2); // setEditable reloads nothing
        QCOMPARE(&page.document(), &Vtl15CagPresenterSettings::instance()->settings(source));
        page.refresh();
        QCOMPARE(page.box->value(), 1);
    }

    void invalidSourceIsNotEditable_data()
    {
        QTest::addColumn<int>("source");
        QTest::newRow("past the last") << 5;
        QTest::newRow("negative") << -1;
    }

    void invalidSourceIsNotEditable()
    {
        QFETCH(int, source);
        ClampsPage page;
        QTest::ignoreMessage(QtWarningMsg, "Invalid source type");
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        QVERIFY(page.box->isReadOnly());
    }
};

VTL_TEST_MAIN(TstVtl15IwvSettings)
#include "tst_vtl15iwvsettings.moc"
