// ctest-labels: gui
// ctest-links: vtl_testcuttexts
// Choice boxes with choices longer than their form's width (norm names): one kept at its widest
// choice shows each choice whole in its field, also after its texts change as a language change
// changes them; one that cannot have the room opens a list that holds every choice whole and
// gives the chosen one whole as its tooltip while it is cut, and no tooltip while it fits.
#include "ComboChoiceWidth.h"
#include "CutTexts.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

using namespace Vtl15;

namespace {

const QString kShort = QStringLiteral("EN 50160");
const QString kLong = QStringLiteral("Chile medium voltage, medium and high density");
const QString kLonger = QStringLiteral("Чили, среднее напряжение, средняя и высокая плотность");
// Narrower than either long name in any font the tests meet.
constexpr int kNarrowPx = 120;

} // namespace

class TstComboChoiceWidth : public QObject
{
    Q_OBJECT

private slots:
    // The box beside a label in a window at its least size: kept at its widest choice it holds
    // the long name, and the longer one its texts change to; left to the toolkit it keeps the
    // width of the texts it first showed and cuts the longer one.
    void widestChoiceShowsWhole_data()
    {
        QTest::addColumn<bool>("fitted");
        QTest::newRow("kept at its widest choice") << true;
        QTest::newRow("left to the toolkit") << false;
    }
    void widestChoiceShowsWhole()
    {
        QFETCH(bool, fitted);
        QWidget form;
        auto* layout = new QHBoxLayout(&form);
        layout->addWidget(new QLabel(QStringLiteral("Norm:")));
        auto* combo = new QComboBox;
        combo->addItems({kShort, kLong});
        layout->addWidget(combo);
        if (fitted)
            fitToWidestChoice(combo);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        combo->setCurrentIndex(1);
        QVERIFY(VtlTest::settle(&form, &form));
        QCOMPARE(VtlTest::cutChoicesAndEntries(&form, &form), QStringList());

        combo->setItemText(1, kLonger);
        QVERIFY(VtlTest::settle(&form, &form));
        const QStringList cut = VtlTest::cutChoicesAndEntries(&form, &form);
        QCOMPARE(cut.isEmpty(), fitted);
        if (fitted)
            QVERIFY(combo->width() >= widestChoiceWidth(combo));
    }

    // A box of a fixed narrow width with the long name chosen, then the short one.
    void longChoicesShowInTheListAndTooltip_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<bool>("cut");
        QTest::newRow("long name, list and tooltip") << true << 1 << kLong << false;
        QTest::newRow("short name, no tooltip") << true << 0 << QString() << false;
        QTest::newRow("long name, left to the toolkit") << false << 1 << QString() << true;
    }
    void longChoicesShowInTheListAndTooltip()
    {
        QFETCH(bool, shown);
        QFETCH(int, choice);
        QFETCH(QString, tooltip);
        QFETCH(bool, cut);
        QWidget form;
        auto* layout = new QHBoxLayout(&form);
        auto* combo = new QComboBox;
        combo->addItems({kShort, kLong});
        combo->setFixedWidth(kNarrowPx);
        layout->addWidget(combo);
        if (shown)
            showLongChoices(combo);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        combo->setCurrentIndex(1);
        combo->setCurrentIndex(choice);
        QVERIFY(VtlTest::settle(&form, &form));
        QCOMPARE(combo->toolTip(), tooltip);
        if (shown)
            QVERIFY(combo->view()->minimumWidth() > combo->fontMetrics().horizontalAdvance(kLong));
        QCOMPARE(!VtlTest::cutChoicesAndEntries(&form, &form).isEmpty(), cut);
    }
};

VTL_TEST_MAIN(TstComboChoiceWidth)
#include "tst_combochoicewidth.moc"
