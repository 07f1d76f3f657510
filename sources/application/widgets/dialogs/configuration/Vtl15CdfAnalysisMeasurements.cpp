#include "Vtl15CdfAnalysisMeasurements.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// The form's texts are translated in the context of its class name.
const char kContext[] = "Vtl15CdfAnalysisMeasurements";

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

constexpr int kHeaderWidthPx = 300;

} // namespace

Vtl15CdfAnalysisMeasurements::Vtl15CdfAnalysisMeasurements(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfAnalysisMeasurements"));
    setWindowTitle(QStringLiteral("Form"));
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* inner = new QVBoxLayout(group);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_view = new QTableView(group);
    m_view->setObjectName(QStringLiteral("tableView"));
    inner->addWidget(m_view);
    outer->addWidget(group, 0, 0);

    m_view->setModel(&m_model);
    connect(m_view, &QTableView::clicked, this, &Vtl15CdfAnalysisMeasurements::slotTableClicked);
    m_view->verticalHeader()->setMinimumSize(kHeaderWidthPx, 0);
    retranslate();
}

void Vtl15CdfAnalysisMeasurements::retranslate()
{
    findChild<QGroupBox*>(QStringLiteral("groupBox"))->setTitle(translated("Colors"));
}

void Vtl15CdfAnalysisMeasurements::slotTableClicked(const QModelIndex& index)
{
    QColorDialog dialog;
    const QVariant value = m_model.data(index, Qt::BackgroundRole);
    const QColor shown = value.canConvert<QColor>() ? value.value<QColor>() : QColor();
    dialog.setOption(QColorDialog::ShowAlphaChannel);
    dialog.setCurrentColor(shown);
    dialog.setWindowTitle(translated("Select color"));
    if (dialog.exec() != QDialog::Accepted || dialog.currentColor() == shown)
        return;
    m_model.setData(index, dialog.currentColor(), Qt::BackgroundRole);
}

} // namespace Vtl15
