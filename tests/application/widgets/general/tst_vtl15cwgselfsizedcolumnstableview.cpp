// ctest-labels: gui
// The self-sizing table view and its column-width provider: the widths of the text-length
// policy, a model without rows (its columns as wide as their titles), columns that follow the
// data in view, and interactive columns that keep a width the user gave them.
#include "Vtl15CwgColumnsWidthProvider.h"
#include "Vtl15CwgSelfSizedColumnsTableView.h"
#include "VtlTest.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <algorithm>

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
    void withoutRowsColumnsHoldTheirTitles();
    void fixedColumnsFollowTheData();
    void interactiveColumnKeepsTheUsersWidth();
    void eachColumnIsMeasuredByItsMode();
    void onlyANewRangeMeasuresAgain();
    void aColumnSizedToItsContents();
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

void TstVtl15CwgSelfSizedColumnsTableView::withoutRowsColumnsHoldTheirTitles()
{
    // Each column as wide as its title needs (the header's size for it and the 10 px the
    // measured cells get), and measured once.
    QTableView view;
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("U"), QStringLiteral("A title far wider than a default column")});
    view.setModel(&model);
    Vtl15CwgColumnsWidthProvider provider(Vtl15CwgColumnsWidthProvider::kPolicyTextLength, &view);
    const QVector<Vtl15CwgColumnWidth> changes = provider.update().changes();
    QCOMPARE(changes.size(), 2);
    for (const Vtl15CwgColumnWidth& change : changes)
        QCOMPARE(change.width(), view.horizontalHeader()->sectionSizeHint(change.column()) + 10);
    for (const Vtl15CwgColumnWidth& change : changes)
        view.setColumnWidth(change.column(), change.width());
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

void TstVtl15CwgSelfSizedColumnsTableView::eachColumnIsMeasuredByItsMode()
{
    QStandardItemModel model(kRows, 3);
    for (int column = 0; column < 3; ++column)
        fill(model, column, QString(22, QLatin1Char('x')));
    QTableView view;
    view.horizontalHeader()->setStretchLastSection(false);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.setModel(&model);
    view.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    view.resize(1200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Vtl15CwgColumnsWidthProvider provider(Vtl15CwgColumnsWidthProvider::kPolicyTextLength, &view);
    // A fixed column the owner wants sized by its contents is measured by the view's size hints.
    provider.addModeOverride(1, QHeaderView::Fixed, QHeaderView::ResizeToContents);
    QTest::ignoreMessage(QtWarningMsg, "Niezidentyfikowany tryb szerokosci tabelii");
    const QVector<Vtl15CwgColumnWidth> changes = provider.update().changes();
    int byHint = view.horizontalHeader()->sectionSizeHint(1) + 10;
    for (int row = 0; row < kRows; ++row)
        byHint = std::max(byHint, view.sizeHintForIndex(model.index(row, 1)).width() + 10);
    // The stretched column is left alone; the others change in ascending order.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).column(), 1);
    QCOMPARE(changes.at(0).width(), byHint);
    QCOMPARE(changes.at(1).column(), 2);
    QCOMPARE(changes.at(1).width(), 280);
}

void TstVtl15CwgSelfSizedColumnsTableView::onlyANewRangeMeasuresAgain()
{
    QStandardItemModel model(100, 1);
    fill(model, 0, QStringLiteral("abc"));
    // Only the first row is long: it widens the column while it is in view.
    model.setItem(0, 0, new QStandardItem(QString(22, QLatin1Char('x'))));
    QTableView view;
    view.horizontalHeader()->setStretchLastSection(false);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.setModel(&model);
    view.resize(300, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Vtl15CwgColumnsWidthProvider provider(Vtl15CwgColumnsWidthProvider::kPolicyTextLength, &view);
    const QVector<Vtl15CwgColumnWidth> first = provider.update().changes();
    QCOMPARE(first.size(), 1);
    QCOMPARE(first.first().width(), 280);

    // A taller view still shows the rows measured before: nothing is measured again.
    view.setColumnWidth(0, 33);
    view.resize(300, 400);
    QTRY_COMPARE(view.height(), 400);
    QVERIFY(provider.update().changes().isEmpty());

    // One row further down the long first row is out of view and the column narrows.
    view.setColumnWidth(0, 280);
    view.verticalScrollBar()->setValue(1);
    QCOMPARE(view.rowAt(0), 1);
    const QVector<Vtl15CwgColumnWidth> scrolled = provider.update().changes();
    QCOMPARE(scrolled.size(), 1);
    QCOMPARE(scrolled.first().width(),
             std::max(80, view.horizontalHeader()->sectionSizeHint(0) + 10));
}

void TstVtl15CwgSelfSizedColumnsTableView::aColumnSizedToItsContents()
{
    QStandardItemModel model(kRows, 3);
    for (int column = 0; column < 3; ++column)
        fill(model, column, QString(22, QLatin1Char('x')));
    Vtl15CwgSelfSizedColumnsTableView view(Vtl15CwgColumnsWidthProvider::kPolicyTextLength);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.horizontalHeader()->setStretchLastSection(false);
    // Before a model, and past the last column, nothing is overridden.
    view.setColumnSizedToContents(0);
    view.setModel(&model);
    view.setColumnSizedToContents(3);
    view.setColumnSizedToContents(2);
    view.resize(1200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    int byHint = view.horizontalHeader()->sectionSizeHint(2) + 10;
    for (int row = 0; row < kRows; ++row)
        byHint = std::max(byHint, view.sizeHintForIndex(model.index(row, 2)).width() + 10);
    QTRY_COMPARE(view.columnWidth(2), byHint);
    QCOMPARE(view.columnWidth(0), 280);
    QCOMPARE(view.columnWidth(1), 280);
}

VTL_TEST_MAIN(TstVtl15CwgSelfSizedColumnsTableView)
#include "tst_vtl15cwgselfsizedcolumnstableview.moc"
