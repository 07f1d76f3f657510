#include "Vtl15CdfSettingsAnalyzer.h"

#include "EditedConfigurationSource.h"
#include "ModelFacts.h"
#include "ModuleNames.h"
#include "OptionFileChoice.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcSettingsDefault.h"
#include "Vtl15CpcSettingsPathItem.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

namespace Vtl15 {

namespace {

constexpr int kColumnCount = 3;
constexpr int kModelColumnWidthPx = 200;
constexpr int kIconWidthPx = 80;
constexpr int kIconHeightPx = 40;
const char kContext[] = "Vtl15CdfSettingsAnalyzer";

const char* const kHeaders[kColumnCount] = {
    QT_TRANSLATE_NOOP("Vtl15CdfSettingsAnalyzer", "Analyzer type"),
    QT_TRANSLATE_NOOP("Vtl15CdfSettingsAnalyzer", "From file"),
    QT_TRANSLATE_NOOP("Vtl15CdfSettingsAnalyzer", "File path")};

Vtl15CpcSettingsDefault* workingGroup()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    Vtl15Cpc* configuration = source ? source->editedConfiguration() : nullptr;
    return configuration ? &configuration->settingsDefault() : nullptr;
}

// Replaces the entry of the item's type in place, or appends it when the group has none.
void store(Vtl15CpcSettingsDefault& group, const Vtl15CpcSettingsPathItem& item)
{
    group.setPathItem(group.indexOfType(item.type()), item);
}

} // namespace

Vtl15CdfSettingsAnalyzer::Vtl15CdfSettingsAnalyzer(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QString::fromLatin1(kContext));
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(0, kColumnCount, this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    for (int column = 0; column < kColumnCount; ++column)
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setGridStyle(Qt::SolidLine);
    m_table->setIconSize(QSize(kIconWidthPx, kIconHeightPx));
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 0, 0);
    retranslate();

    const QList<Vtl15IcgMainModule*> modules = Vtl15CagModuleFactory::instance()->modules();
    m_table->setRowCount(modules.size());
    for (int row = 0; row < modules.size(); ++row) {
        const Vtl15ImgModuleDescription* description = modules.at(row)->moduleDescription();
        auto* model = new QTableWidgetItem(moduleIdOf(modules.at(row)));
        if (description && !description->picture().isEmpty())
            model->setIcon(QIcon(QPixmap(description->picture())));
        m_table->setItem(row, 0, model);
        m_table->setItem(row, kFromFileColumn, new QTableWidgetItem);
        auto* fromFile = new Vtl15CwgBoolean(m_table);
        m_table->setCellWidget(row, kFromFileColumn, fromFile);
        connect(fromFile, &Vtl15CwgBoolean::signalToggled, this,
                &Vtl15CdfSettingsAnalyzer::slotChanged);
        m_table->setItem(row, kPathColumn, new QTableWidgetItem);
    }
    // Sorting on only after the rows are in: sorting while they are added would move the rows
    // under the indexes being filled.
    m_table->setSortingEnabled(true);
    m_table->setColumnWidth(0, kModelColumnWidthPx);
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            &Vtl15CdfSettingsAnalyzer::slotCellDoubleClicked);
}

void Vtl15CdfSettingsAnalyzer::retranslate()
{
    for (int column = 0; column < kColumnCount; ++column)
        m_table->horizontalHeaderItem(column)->setText(
            QCoreApplication::translate(kContext, kHeaders[column]));
}

bool Vtl15CdfSettingsAnalyzer::acceptsSettingsFile(const QString& model)
{
    // The Linux meters keep their recording settings on the device only.
    return !isLinuxMeterModel(model);
}

QString Vtl15CdfSettingsAnalyzer::modelOfRow(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, 0);
    return item ? item->text() : QString();
}

Vtl15CwgBoolean* Vtl15CdfSettingsAnalyzer::switchOfRow(int row) const
{
    return qobject_cast<Vtl15CwgBoolean*>(m_table->cellWidget(row, kFromFileColumn));
}

void Vtl15CdfSettingsAnalyzer::refresh()
{
    Vtl15CpcSettingsDefault* group = workingGroup();
    if (!group)
        return;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (!m_table->item(row, 0))
            continue;
        const QString model = modelOfRow(row);
        int index = group->indexOfType(model);
        if (index < 0) {
            group->appendPathItem(Vtl15CpcSettingsPathItem(model, QString(), false));
            index = group->indexOfType(model);
        }
        const Vtl15CpcSettingsPathItem item = group->pathItem(index);
        // The switch's signal stores the same flag again.
        switchOfRow(row)->setChecked(item.usePath());
        m_table->item(row, kPathColumn)->setText(item.path());
    }
}

void Vtl15CdfSettingsAnalyzer::slotChanged(Vtl15CwgBoolean* pSource)
{
    int row = 0;
    while (row < m_table->rowCount() && (!pSource || switchOfRow(row) != pSource))
        ++row;
    Vtl15CpcSettingsDefault* group = workingGroup();
    if (row >= m_table->rowCount() || !group)
        return;
    const QString model = modelOfRow(row);
    Vtl15CpcSettingsPathItem item = group->pathItem(group->indexOfType(model));
    item.setType(model);
    item.setUsePath(pSource->isChecked());
    store(*group, item);
}

void Vtl15CdfSettingsAnalyzer::slotCellDoubleClicked(int iRow, int iColumn)
{
    if (iColumn != kPathColumn || iRow < 0 || iRow >= m_table->rowCount())
        return;
    const QString model = modelOfRow(iRow);
    if (!acceptsSettingsFile(model))
        return;
    OptionFileChoice* choice = OptionFileChoice::installed();
    const QString path =
        choice ? choice->chooseFile(OptionFileChoice::kOpenSettingsFile) : QString();
    if (path.isEmpty())
        return;
    m_table->item(iRow, kPathColumn)->setText(path);
    Vtl15CpcSettingsDefault* group = workingGroup();
    if (!group)
        return;
    // The file is used only while "From file" is on; the flag stays as it is.
    Vtl15CpcSettingsPathItem item = group->pathItem(group->indexOfType(model));
    item.setType(model);
    item.setPath(path);
    store(*group, item);
}

void Vtl15CdfSettingsAnalyzer::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    refresh();
}

} // namespace Vtl15
