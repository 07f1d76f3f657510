// ctest-labels: gui
// The self-sizing table view and its column-width provider: the widths of the text-length
// policy, a model without rows, columns that follow the data in view, and interactive columns
// that keep a width the user gave them.
#include "Vtl15CwgColumnsWidthProvider.h"
#include "Vtl15CwgSelfSizedColumnsTableView.h"
#include "VtlTest.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>

using namespace Vtl15;

namespace {

constexpr int kRows = 3;

void fill(QStandardItemModel& model, int column, const QString& text)
{
    for (int row = 0; row < model.rowCount(); ++row)
        model.setItem(row, column, new QStandardItem(text));
}

} // namespace

class TstVtl15CwgSelfSizedColumnsTableView : public QObject
{
    Q_OBJECT

private slots:
    void textLengthWidths_data();
    void textLengthWidths();
    void withoutRowsNothingChanges();
    void fixedColumnsFollowTheData();
    void interactiveColumnKeepsTheUsersWidth();
};

void TstVtl15CwgSelfSizedColumnsTableView::textLengthWidths_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    const QVector<QPair<int, int>> rows{{0, 0},    {1, 80},   {7, 80},   {8, 96},   {9, 96},
                                        {10, 102}, {11, 110}, {12, 118}, {13, 122}, {14, 130},
                                        {15, 140}, {16, 150}, {17, 236}, {19, 236}, {20, 246},
                                        {21, 246}, {22, 280}, {300, 280}};
    for (const auto& row : rows)
        QTest::addRow("%d", row.first) << row.first << row.second;
}

void TstVtl15CwgSelfSizedColumnsTableView::textLengthWidths()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QCOMPARE(Vtl15CwgColumnsWidthProvider::textLengthWidth(length), width);
}

void TstVtl15CwgSelfSizedColumnsTableView::withoutRowsNothingChanges()
{
    QTableView view;
    QStandardItemModel model(0, 2);
    view.setModel(&model);
    Vtl15CwgColumnsWidthProvider provider(Vtl15CwgColumnsWidthProvider::kPolicyTextLength, &view);
    QVERIFY(provider.update().changes().isEmpty());

    // A view that never had a model paints without a provider.
    Vtl15CwgSelfSizedColumnsTableView self(Vtl15CwgColumnsWidthProvider::kPolicySizeHint);
    self.resize(200, 100);
    self.show();
    QVERIFY(QTest::qWaitForWindowExposed(&self));
    QVERIFY(!self.hasWidthProvider());
}

void TstVtl15CwgSelfSizedColumnsTableView::fixedColumnsFollowTheData()
{
    QStandardItemModel model(kRows, 2);
    fill(model, 0, QStringLiteral("short"));
    fill(model, 1, QString(22, QLatin1Char('x')));
    Vtl15CwgSelfSizedColumnsTableView view(Vtl15CwgColumnsWidthProvider::kPolicyTextLength);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.horizontalHeader()->setStretchLastSection(false);
    view.setModel(&model);
    view.resize(800, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE(view.columnWidth(1), 280);
    const int header = view.horizontalHeader()->sectionSizeHint(0) + 10;
    QCOMPARE(view.columnWidth(0), std::max(80, header));

    // Shorter texts narrow the column once a new model brings a fresh provider.
    fill(model, 1, QStringLiteral("abc"));
    view.setModel(&model);
    view.viewport()->update();
    QTRY_COMPARE(view.columnWidth(1),
                 std::max(80, view.horizontalHeader()->sectionSizeHint(1) + 10));
}

void TstVtl15CwgSelfSizedColumnsTableView::interactiveColumnKeepsTheUsersWidth()
{
    QStandardItemModel model(kRows, 1);
    fill(model, 0, QString(22, QLatin1Char('x')));
    QTableView view;
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view.setModel(&model);
    view.resize(800, 200);
    Vtl15CwgColumnsWidthProvider provider(Vtl15CwgColumnsWidthProvider::kPolicyTextLength, &view);
    const QVector<Vtl15CwgColumnWidth> first = provider.update().changes();
    QCOMPARE(first.size(), 1);
    QCOMPARE(first.first().column(), 0);
    QCOMPARE(first.first().width(), 280);
    view.setColumnWidth(0, 55);
    QVERIFY(provider.update().changes().isEmpty());
    QCOMPARE(view.columnWidth(0), 55);
}

VTL_TEST_MAIN(TstVtl15CwgSelfSizedColumnsTableView)
#include "tst_vtl15cwgselfsizedcolumnstableview.moc"
