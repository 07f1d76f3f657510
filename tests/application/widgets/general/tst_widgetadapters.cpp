// ctest-labels: gui
// The choice adapters of the settings controllers: a combo box whose items carry their codes,
// and exclusive radio buttons in columns (plain and with a decoration); how each selects, reads
// and reports a user's choice, and what a list controller owns.
#include "ButtonGroupWidgetAdapter.h"
#include "ComboBoxWidgetAdapter.h"
#include "SettingsWidgetController.h"
#include "VtlTest.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Vtl;

namespace {

// A list controller with nothing of its own, to reach the base's handler and ownership.
class PlainListController final : public ListSettingsWidgetController
{
public:
    using ListSettingsWidgetController::ListSettingsWidgetController;
    void load(int, Vtl15::Vtl15Cps&) override { }
    void store(Vtl15::Vtl15Cps&) override { }
    void populate(Vtl15::Vtl15Cps&) override { }
    QString summary() const override { return QString(); }
};

// Notes its own destruction, for the ownership test.
class NotingAdapter final : public ComboBoxWidgetAdapter
{
public:
    NotingAdapter(QComboBox* box, bool* destroyed)
        : ComboBoxWidgetAdapter(box)
        , m_destroyed(destroyed)
    {
    }
    ~NotingAdapter() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

QList<QString> buttonTexts(const QWidget* container)
{
    QList<QString> texts;
    const QList<QAbstractButton*> buttons = container->findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons)
        texts.append(button->text());
    return texts;
}

} // namespace

class TstWidgetAdapters : public QObject
{
    Q_OBJECT

private slots:
    void comboBoxSelectsByCode()
    {
        QComboBox box;
        ComboBoxWidgetAdapter adapter(&box);
        QCOMPARE(adapter.value(), 0); // empty box
        QCOMPARE(adapter.widget(), &box);

        adapter.addItem(QStringLiteral("first"), 7);
        adapter.addItem(QStringLiteral("twin"), 9);
        adapter.addItem(QStringLiteral("twin again"), 9);
        adapter.addItem(QStringLiteral("last"), 11);
        QCOMPARE(box.itemData(3, Qt::UserRole), QVariant(11));

        adapter.setValue(9); // the first of two items with the code
        QCOMPARE(box.currentIndex(), 1);
        QCOMPARE(adapter.value(), 9);
        QCOMPARE(adapter.text(), QStringLiteral("twin"));

        adapter.setValue(42); // unknown: the selection stays
        QCOMPARE(box.currentIndex(), 1);

        adapter.setDisabled(true);
        QVERIFY(!box.isEnabled());
    }

    void comboBoxReportsChangesButNotEmptying()
    {
        QComboBox box;
        ComboBoxWidgetAdapter adapter(&box);
        adapter.addItem(QStringLiteral("a"), 1);
        adapter.addItem(QStringLiteral("b"), 2);
        auto adapterOwner = std::make_unique<ComboBoxWidgetAdapter>(&box);
        PlainListController controller(std::move(adapterOwner));
        int calls = 0;
        controller.setChangeHandler([&calls]() { ++calls; });
        QCOMPARE(controller.widget(), &box);

        adapter.trigger(2); // a combo box reports by itself: trigger neither selects nor runs
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(calls, 0);

        box.setCurrentIndex(1);
        QCOMPARE(calls, 1);
        box.clear(); // index -1
        QCOMPARE(calls, 1);
    }

    void listControllerOwnsAdapterNotBox()
    {
        auto box = std::make_unique<QComboBox>();
        bool destroyed = false;
        {
            PlainListController controller(std::make_unique<NotingAdapter>(box.get(), &destroyed));
            controller.setChangeHandler([]() {});
        }
        QVERIFY(destroyed);
        // The box and its handler connection outlive the controller harmlessly.
        box->addItem(QStringLiteral("x"), 1);
        box->addItem(QStringLiteral("y"), 2);
        box->setCurrentIndex(1);
        QCOMPARE(box->count(), 2);
    }

    void buttonGroupColumns_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("five per column, seven items") << 5 << 7 << QList<int>{5, 2};
        QTest::newRow("five per column, five items") << 5 << 5 << QList<int>{5};
        QTest::newRow("one past a full column") << 5 << 6 << QList<int>{5, 1};
        QTest::newRow("one per column") << 1 << 3 << QList<int>{1, 1, 1};
        QTest::newRow("no limit") << 0 << 7 << QList<int>{7};
        QTest::newRow("empty") << 5 << 0 << QList<int>{};
    }

    void buttonGroupColumns()
    {
        QFETCH(int, maximum);
        QFETCH(int, items);
        QFETCH(QList<int>, columns);
        ButtonGroupWidgetAdapter adapter(maximum);
        for (int i = 0; i < items; ++i)
            adapter.addItem(QString::number(i), i + 1);
        QList<int> counts;
        for (int column = 0; column < adapter.columnCount(); ++column)
            counts.append(adapter.buttonCount(column));
        QCOMPARE(counts, columns);
    }

    void buttonGroupSelectsAndClicks()
    {
        ButtonGroupWidgetAdapter adapter(5);
        QCOMPARE(adapter.value(), -1);
        QCOMPARE(adapter.text(), QString());
        adapter.addItem(QStringLiteral("one"), 1);
        adapter.addItem(QStringLiteral("two"), 2);
        adapter.addItem(QStringLiteral("three"), 3);
        QList<int> handled;
        adapter.setChangeHandler([&handled](int id) { handled.append(id); });

        adapter.setValue(7); // no such button
        QCOMPARE(adapter.value(), -1);
        adapter.setValue(2); // checks without a click
        QCOMPARE(adapter.value(), 2);
        QCOMPARE(adapter.text(), QStringLiteral("two"));
        QVERIFY(handled.isEmpty());

        adapter.trigger(3); // a click, as the user's
        QCOMPARE(adapter.value(), 3);
        QCOMPARE(handled, QList<int>{3});
        adapter.trigger(8);
        QCOMPARE(handled, QList<int>{3});

        // A replaced handler runs alone, once per click.
        QList<int> replaced;
        adapter.setChangeHandler([&replaced](int id) { replaced.append(id); });
        adapter.trigger(1);
        QCOMPARE(replaced, QList<int>{1});
        QCOMPARE(handled, QList<int>{3});

        adapter.setDisabled(true);
        QVERIFY(!adapter.widget()->isEnabled());
    }

    void buttonGroupClearStartsAfresh()
    {
        ButtonGroupWidgetAdapter adapter(2);
        for (int id = 1; id <= 5; ++id)
            adapter.addItem(QString::number(id), id);
        adapter.setValue(4);
        adapter.clear();
        QCOMPARE(adapter.value(), -1);
        QCOMPARE(adapter.columnCount(), 0);
        QVERIFY(buttonTexts(adapter.widget()).isEmpty());

        adapter.addItem(QStringLiteral("again"), 9);
        QCOMPARE(adapter.columnCount(), 1);
        QCOMPARE(adapter.buttonCount(0), 1);
        adapter.setValue(4); // the old buttons are gone
        QCOMPARE(adapter.value(), -1);
        adapter.setValue(9);
        QCOMPARE(adapter.value(), 9);
    }

    void decoratedLabels()
    {
        DecoratedButtonGroupWidgetAdapter adapter(QStringLiteral("[Hz]"));
        adapter.addItem(QStringLiteral("50"), 0);
        adapter.addItem(QStringLiteral("60"), 1);
        QCOMPARE(buttonTexts(adapter.widget()),
                 (QList<QString>{QStringLiteral("50 [Hz]"), QStringLiteral("60 [Hz]")}));
        adapter.setValue(1);
        QCOMPARE(adapter.text(), QStringLiteral("60 [Hz]"));
    }

    void adapterOutlivesOrPrecedesItsPage()
    {
        // Placed on a page that goes first: the adapter must not delete the container again.
        auto adapter = std::make_unique<ButtonGroupWidgetAdapter>();
        adapter->addItem(QStringLiteral("a"), 1);
        {
            QWidget page;
            auto* layout = new QVBoxLayout(&page);
            layout->addWidget(adapter->widget());
            QCOMPARE(adapter->widget()->parent(), &page);
        }
        QCOMPARE(adapter->widget(), nullptr);
        adapter->addItem(QStringLiteral("b"), 2);
        adapter->clear();
        adapter.reset();

        // The usual order: the adapter goes while its page still stands.
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto second = std::make_unique<ButtonGroupWidgetAdapter>();
        second->addItem(QStringLiteral("c"), 3);
        layout->addWidget(second->widget());
        second.reset();
        QVERIFY(page.findChildren<QAbstractButton*>().isEmpty());
    }
};

VTL_TEST_MAIN(TstWidgetAdapters)
#include "tst_widgetadapters.moc"
