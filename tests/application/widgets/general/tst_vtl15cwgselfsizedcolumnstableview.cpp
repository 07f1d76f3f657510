// ctest-labels: gui
// The self-sizing table view and its column-width provider: widths by text length or size hint,
// raised to the header's hint, measured again only when the view shows new cells, interactive
// columns sized once, and unknown resize modes left alone.
#include "Vtl15CwgColumnsWidthProvider.h"
#include "Vtl15CwgSelfSizedColumnsTableView.h"
#include "VtlTest.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

using namespace Vtl15;

namespace {

// A model whose cells of column c hold the texts of the given lengths, one row each.
void fillLengths(QStandardItemModel& model, int column, const QList<int>& lengths)
{
    model.setRowCount(std::max(model.rowCount(), lengths.size()));
    for (int row = 0; row < lengths.size(); ++row)
        model.setData(model.index(row, column), QString(lengths.at(row), QLatin1Char('x')));
}

int headerMinimum(QTableView& view, int column)
{
    return view.horizontalHeader()->sectionSizeHint(column)
        + Vtl15CwgColumnsWidthProvider::kSizeHintMarginPx;
}

} // namespace

class TstSelfSizedColumnsTableView : public QObject
{
    Q_OBJECT

private slots:
    void textLengthWidth_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        const QList<QPair<int, int>> rows = {{0, 0},    {1, 80},   {7, 80},   {8, 96},   {9, 96},
                                             {10, 102}, {11, 110}, {12, 118}, {13, 122}, {14, 130},
                                             {15, 140}, {16, 150}, {17, 236}, {19, 236}, {20, 246},
                                             {21, 246}, {22, 280}, {500, 280}};
        for (const auto& row : rows)
            QTest::addRow("%d", row.first) << row.first << row.second;
    }

    void textLengthWidth()
    {
        QFETCH(int, length);
        QFETCH(int, width);
        QCOMPARE(Vtl15CwgColumnsWidthProvider::textLengthWidth(length), width);
    }

    // Fixed columns: the widest visible cell, at least the header's hint plus 10; a second pass
    // over the same cells finds nothing new.
    void fixedColumnsByTextLength()
    {
        QStandardItemModel model(0, 3);
        fillLengths(model, 0, {7, 3});
        fillLengths(model, 1, {2, 8});
        fillLengths(model, 2, {22, 1});
        QTableView view;
        view.setModel(&model);
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.resize(2000, 400);
        Vtl15CwgColumnsWidthProvider provider(Vtl15CwgColumnsWidthProvider::kPolicyTextLength,
                                              &view);
        const QVector<Vtl15CwgColumnWidth> changes = provider.update().changes();
        QCOMPARE(changes.size(), 3);
        const int expected[] = {80, 96, 280};
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(changes.at(column).column(), column);
            QCOMPARE(changes.at(column).width(),
                     std::max(expected[column], headerMinimum(view, column)));
            view.setColumnWidth(column, changes.at(column).width());
        }
        QVERIFY(provider.update().changes().isEmpty());
    }

    void nothingWithoutRows()
    {
        QStandardItemModel model(0, 2);
        QTableView view;
        view.setModel(&model);
        Vtl15CwgColumnsWidthProvider provider(Vtl15CwgColumnsWidthProvider::kPolicySizeHint, &view);
        QVERIFY(provider.update().changes().isEmpty());
    }

    // An interactive column is sized when first seen and then keeps the width the user gives it.
    void interactiveColumnSizedOnce()
    {
        QStandardItemModel model(0, 1);
        fillLengths(model, 0, {15});
        QTableView view;
        view.setModel(&model);
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        view.resize(800, 200);
        Vtl15CwgColumnsWidthProvider provider(Vtl15CwgColumnsWidthProvider::kPolicyTextLength,
                                              &view);
        const QVector<Vtl15CwgColumnWidth> first = provider.update().changes();
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first().width(), std::max(140, headerMinimum(view, 0)));
        view.setColumnWidth(0, 33);
        fillLengths(model, 0, {22});
        QVERIFY(provider.update().changes().isEmpty());
    }

    // A fixed column measured by size hint through the override; a stretched column is left
    // alone with a warning.
    void overrideAndUnknownMode()
    {
        QStandardItemModel model(0, 2);
        fillLengths(model, 0, {30});
        fillLengths(model, 1, {30});
        QTableView view;
        view.setModel(&model);
        view.horizontalHeader()->setStretchLastSection(false);
        view.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        view.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        view.resize(2000, 200);
        Vtl15CwgColumnsWidthProvider provider(Vtl15CwgColumnsWidthProvider::kPolicyTextLength,
                                              &view);
        provider.addModeOverride(0, QHeaderView::Fixed, QHeaderView::ResizeToContents);
        QTest::ignoreMessage(QtWarningMsg, "Niezidentyfikowany tryb szerokosci tabelii");
        const QVector<Vtl15CwgColumnWidth> changes = provider.update().changes();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().column(), 0);
        const int hinted = view.sizeHintForIndex(model.index(0, 0)).width()
            + Vtl15CwgColumnsWidthProvider::kSizeHintMarginPx;
        QCOMPARE(changes.first().width(), std::max(hinted, headerMinimum(view, 0)));
    }

    // The view applies the provider's widths when it paints; a new model brings a new provider.
    void viewAppliesWidthsWhenPainting()
    {
        QStandardItemModel model(0, 2);
        fillLengths(model, 0, {22});
        fillLengths(model, 1, {1});
        Vtl15CwgSelfSizedColumnsTableView view(Vtl15CwgColumnsWidthProvider::kPolicyTextLength);
        view.setModel(&model);
        view.horizontalHeader()->setStretchLastSection(false);
        view.resize(1200, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE_WITH_TIMEOUT(view.columnWidth(0), std::max(280, headerMinimum(view, 0)),
                                  VtlTest::kWaitTimeoutMs);
        QStandardItemModel other(0, 1);
        fillLengths(other, 0, {12});
        view.setModel(&other);
        view.viewport()->update();
        QTRY_COMPARE_WITH_TIMEOUT(view.columnWidth(0), std::max(118, headerMinimum(view, 0)),
                                  VtlTest::kWaitTimeoutMs);
    }
};

VTL_TEST_MAIN(TstSelfSizedColumnsTableView)
#include "tst_vtl15cwgselfsizedcolumnstableview.moc"
