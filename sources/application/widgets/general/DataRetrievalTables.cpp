#include "DataRetrievalTables.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
#include <QtWidgets/QWidget>

namespace Vtl15 {

namespace {

constexpr int kFrameWidth = 960;
constexpr int kFrameHeight = 260;

} // namespace

void setupDataRetrievalTableFrame(QWidget* frame, QTableView* view, const QString& objectName)
{
    if (frame->objectName().isEmpty())
        frame->setObjectName(objectName);
    frame->setEnabled(true);
    frame->resize(kFrameWidth, kFrameHeight);
    frame->setStyleSheet(QString());
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    view->setObjectName(QStringLiteral("tableView"));
    grid->addWidget(view, 0, 0, 1, 1);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
}

void setupDataRetrievalTableLook(QTableView* view)
{
    view->setAlternatingRowColors(true);
    QHeaderView* vertical = view->verticalHeader();
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setStretchLastSection(false);
    vertical->setContextMenuPolicy(Qt::NoContextMenu);
    QHeaderView* horizontal = view->horizontalHeader();
    horizontal->setHighlightSections(false);
    horizontal->setContextMenuPolicy(Qt::NoContextMenu);
    horizontal->setSectionsClickable(false);
    // The view sizes the columns itself, to the cells in view.
    horizontal->setSectionResizeMode(QHeaderView::Fixed);
}

} // namespace Vtl15
