// ctest-labels: gui
// The flow layout: items wrap into rows at the width with the spacings and margins, an item wider
// than the layout gets a row of its own, the height follows the width; and its sections keep
// several lists of widgets apart in one layout, also when a section goes.
#include "FlowLayout.h"
#include "FlowLayoutPositioner.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QWidget>

#include <memory>

using Vtl::FlowLayout;
using Vtl::FlowLayoutPositioner;

namespace {

constexpr int kMarginPx = 2;
constexpr int kSpacingPx = 2;

QWidget* addFixed(FlowLayout& layout, const QSize& size)
{
    auto* widget = new QWidget;
    widget->setFixedSize(size);
    layout.addWidget(widget);
    return widget;
}

// The widgets of the layout, in layout order.
QList<QWidget*> order(const FlowLayout& layout)
{
    QList<QWidget*> widgets;
    for (int i = 0; i < layout.count(); ++i)
        widgets.append(layout.itemAt(i)->widget());
    return widgets;
}

QWidget* named(const QString& name)
{
    auto* widget = new QWidget;
    widget->setObjectName(name);
    return widget;
}

QStringList names(const FlowLayout& layout)
{
    QStringList result;
    for (QWidget* widget : order(layout))
        result.append(widget->objectName());
    return result;
}

} // namespace

Q_DECLARE_METATYPE(QList<QSize>)
Q_DECLARE_METATYPE(QList<QPoint>)

class TstFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void emptyLayoutIsItsMargins_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 1;
        QTest::newRow("wide") << 500;
    }
    void emptyLayoutIsItsMargins()
    {
        QFETCH(int, width);
        QWidget host;
        FlowLayout layout(&host, kMarginPx, kSpacingPx, kSpacingPx);
        QCOMPARE(layout.minimumSize(), QSize(3, 3));
        QCOMPARE(layout.sizeHint(), QSize(3, 3));
        QVERIFY(layout.hasHeightForWidth());
        QCOMPARE(layout.heightForWidth(width), 2 * kMarginPx);
        QCOMPARE(layout.expandingDirections(), Qt::Orientations());
    }

    void itemsWrapAtTheWidth_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPoint>>("places");
        QTest::addColumn<int>("height");
        const QSize item(50, 20);
        QTest::newRow("third wraps") << QList<QSize>{item, item, item} << 110
                                     << QList<QPoint>{{2, 2}, {54, 2}, {2, 24}} << 46;
        QTest::newRow("one row") << QList<QSize>{item, item, item} << 200
                                 << QList<QPoint>{{2, 2}, {54, 2}, {106, 2}} << 24;
        // The second ends at 104: it fits up to the right edge 104 of width 107, not 103 of 106.
        QTest::newRow("row filled exactly")
            << QList<QSize>{item, item} << 107 << QList<QPoint>{{2, 2}, {54, 2}} << 24;
        QTest::newRow("one pixel short")
            << QList<QSize>{item, item} << 106 << QList<QPoint>{{2, 2}, {2, 24}} << 46;
        QTest::newRow("row as high as its highest")
            << QList<QSize>{{50, 10}, {50, 30}, {50, 20}} << 110
            << QList<QPoint>{{2, 2}, {54, 2}, {2, 34}} << 56;
        QTest::newRow("wide item alone in its row")
            << QList<QSize>{item, {150, 30}, item} << 110 << QList<QPoint>{{2, 2}, {2, 24}, {2, 56}}
            << 78;
        QTest::newRow("wide first item")
            << QList<QSize>{{150, 20}, item} << 110 << QList<QPoint>{{2, 2}, {2, 24}} << 46;
    }
    void itemsWrapAtTheWidth()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, width);
        QFETCH(QList<QPoint>, places);
        QFETCH(int, height);
        QWidget host;
        FlowLayout layout(&host, kMarginPx, kSpacingPx, kSpacingPx);
        QList<QWidget*> widgets;
        for (const QSize& size : sizes)
            widgets.append(addFixed(layout, size));
        QCOMPARE(layout.heightForWidth(width), height);
        layout.setGeometry(QRect(0, 0, width, height));
        for (int i = 0; i < widgets.size(); ++i) {
            QCOMPARE(widgets.at(i)->pos(), places.at(i));
            QCOMPARE(widgets.at(i)->size(), sizes.at(i));
        }
        // The same pass over a rectangle elsewhere moves everything by its corner.
        layout.setGeometry(QRect(10, 5, width, height));
        QCOMPARE(widgets.first()->pos(), places.first() + QPoint(10, 5));
        QCOMPARE(widgets.last()->pos(), places.last() + QPoint(10, 5));
    }

    void hostFollowsTheHeightForItsWidth()
    {
        QWidget host;
        auto* layout = new FlowLayout(&host, kMarginPx, kSpacingPx, kSpacingPx);
        QList<QWidget*> widgets;
        for (int i = 0; i < 3; ++i)
            widgets.append(addFixed(*layout, QSize(50, 20)));
        QVERIFY(host.hasHeightForWidth());
        QCOMPARE(host.heightForWidth(110), 46);
        QCOMPARE(host.heightForWidth(200), 24);
        host.resize(110, 46);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(widgets.last()->pos(), QPoint(2, 24));
        // A hidden widget takes no room: the third moves up into its place.
        widgets.at(1)->hide();
        layout->activate();
        QCOMPARE(widgets.last()->pos(), QPoint(54, 2));
    }

    void spacingComesFromTheStyleWhenNotGiven()
    {
        QWidget host;
        FlowLayout given(&host, 0, 5, 7);
        QCOMPARE(given.horizontalSpacing(), 5);
        QCOMPARE(given.verticalSpacing(), 7);

        FlowLayout free(0, -1, -1);
        QCOMPARE(free.horizontalSpacing(), -1);
        QCOMPARE(free.verticalSpacing(), -1);

        QWidget styled;
        FlowLayout onWidget(&styled, 0, -1, -1);
        QCOMPARE(onWidget.horizontalSpacing(),
                 styled.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &styled));
        QCOMPARE(onWidget.verticalSpacing(),
                 styled.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &styled));

        QWidget outer;
        auto* box = new QHBoxLayout(&outer);
        box->setSpacing(9);
        auto* inner = new FlowLayout(0, -1, -1);
        box->addLayout(inner);
        QCOMPARE(inner->horizontalSpacing(), 9);
        QCOMPARE(inner->verticalSpacing(), 9);
    }

    void minimumSizeIsTheLargestItemWithMargins()
    {
        QWidget host;
        FlowLayout layout(&host, 3, kSpacingPx, kSpacingPx);
        addFixed(layout, QSize(40, 25));
        addFixed(layout, QSize(60, 10));
        QCOMPARE(layout.minimumSize(), QSize(66, 31));
        QCOMPARE(layout.sizeHint(), layout.minimumSize());
    }

    void itemsAreReachedByIndexOnly()
    {
        QWidget host;
        FlowLayout layout(&host, 0, 0, 0);
        QWidget* first = addFixed(layout, QSize(10, 10));
        QVERIFY(!layout.itemAt(-1));
        QVERIFY(!layout.itemAt(1));
        QVERIFY(!layout.takeAt(1));
        QVERIFY(!layout.takeAt(-1));
        QCOMPARE(layout.count(), 1);

        auto* loose = new QWidget;
        layout.insertWidget(0, loose);
        QCOMPARE(loose->parentWidget(), &host);
        QCOMPARE(order(layout), (QList<QWidget*>{loose, first}));
        auto* beyond = new QWidget;
        layout.insertWidget(7, beyond);
        QCOMPARE(order(layout), (QList<QWidget*>{loose, first, beyond}));
        delete layout.takeAt(2);

        std::unique_ptr<QLayoutItem> taken(layout.takeAt(0));
        QCOMPARE(taken->widget(), loose);
        QCOMPARE(order(layout), QList<QWidget*>{first});
    }

    void sectionsKeepTheirWidgetsApart()
    {
        QWidget host;
        auto layout = std::make_shared<FlowLayout>(&host, 0, 0, 0);
        auto second = std::make_shared<FlowLayoutPositioner>(layout);
        auto first = std::make_shared<FlowLayoutPositioner>(layout, second);
        second->addWidget(named(QStringLiteral("second-1")));
        first->addWidget(named(QStringLiteral("first-1")));
        first->addWidget(named(QStringLiteral("first-2")));
        second->addWidget(named(QStringLiteral("second-2")));
        first->addWidget(named(QStringLiteral("first-3")));
        QCOMPARE(names(*layout),
                 (QStringList{"first-1", "first-2", "first-3", "second-1", "second-2"}));
        QCOMPARE(second->start(), 3);
        QCOMPARE(second->end(), 5);

        // Removing from the first section moves the second back by one.
        first->removeWidget(order(*layout).at(1));
        QCOMPARE(names(*layout), (QStringList{"first-1", "first-3", "second-1", "second-2"}));
        QCOMPARE(first->end(), 2);
        QCOMPARE(second->start(), 2);

        // A widget of another section, or of none, is left where it is.
        first->removeWidget(order(*layout).at(2));
        first->removeWidget(&host);
        QCOMPARE(layout->count(), 4);
        QCOMPARE(first->end(), 2);

        // An insertion stays within the section whatever the index.
        first->insertWidget(0, named(QStringLiteral("first-0")));
        first->insertWidget(99, named(QStringLiteral("first-4")));
        second->insertWidget(0, named(QStringLiteral("second-0")));
        QCOMPARE(names(*layout),
                 (QStringList{"first-0", "first-1", "first-3", "first-4", "second-0", "second-1",
                              "second-2"}));

        // The first section gone, its run leaves the layout and the second moves back by its
        // length, so that it still finds its own widgets; the first's widgets stay with the host.
        QWidget* firstWidget = order(*layout).first();
        first.reset();
        QCOMPARE(second->start(), 0);
        QCOMPARE(second->end(), 3);
        QCOMPARE(names(*layout), (QStringList{"second-0", "second-1", "second-2"}));
        QCOMPARE(firstWidget->parentWidget(), &host);
        second->removeWidget(order(*layout).at(0));
        second->addWidget(named(QStringLiteral("second-3")));
        QCOMPARE(names(*layout), (QStringList{"second-1", "second-2", "second-3"}));
    }

    void sectionOutlivingItsLayoutDoesNothing()
    {
        auto host = std::make_unique<QWidget>();
        auto layout = std::make_shared<FlowLayout>(host.get(), 0, 0, 0);
        auto second = std::make_shared<FlowLayoutPositioner>(layout);
        FlowLayoutPositioner first(layout, second);
        first.addWidget(new QWidget(host.get()));
        layout.reset();
        QWidget orphan;
        first.addWidget(&orphan);
        first.removeWidget(&orphan);
        QCOMPARE(first.end(), 1);
        QCOMPARE(second->start(), 1);
        QCOMPARE(orphan.parentWidget(), nullptr);
    }
};

VTL_TEST_MAIN(TstFlowLayout)
#include "tst_flowlayout.moc"
