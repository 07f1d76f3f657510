/*
 * Fills a table of installed models from the settings-path entries of the edited configuration and
 * writes the user's changes back. The constructor makes the rows once from the module factory's
 * list; refresh, run on each show, copies the entries into them. A toggled switch or a
 * double-clicked path cell then changes one field of one entry. The text of column 0 is the key
 * between a row and its entry, because sorting can move rows at run time.
 */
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

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

namespace Vtl15 {

namespace {

constexpr int kModelColumnWidthPx = 200;

// Null when no source is installed or the source has no edited configuration, so callers test it
// before use. The pointer leads into that configuration and is therefore fetched per call and not
// kept.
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
    m_ui.setupUi(this);

    // One row per installed model.
    QTableWidget* table = m_ui.tableWidget;
    const QList<Vtl15IcgMainModule*> modules = Vtl15CagModuleFactory::instance()->modules();
    table->setRowCount(modules.size());
    for (int row = 0; row < modules.size(); ++row) {
        const Vtl15ImgModuleDescription* description = modules.at(row)->moduleDescription();
        auto* model = new QTableWidgetItem(moduleIdOf(modules.at(row)));
        // A module without a description or picture still gets its row, with the name alone.
        if (description && !description->picture().isEmpty())
            model->setIcon(QIcon(QPixmap(description->picture())));
        table->setItem(row, 0, model);
        table->setItem(row, kFromFileColumn, new QTableWidgetItem);
        auto* fromFile = new Vtl15CwgBoolean(table);
        table->setCellWidget(row, kFromFileColumn, fromFile);
        connect(fromFile, &Vtl15CwgBoolean::signalToggled, this,
                &Vtl15CdfSettingsAnalyzer::slotChanged);
        // The empty item is needed: refresh and the double-click slot set its text without a null
        // test.
        table->setItem(row, kPathColumn, new QTableWidgetItem);
    }
    // Sorting on only after the rows are in: sorting while they are added would move the rows
    // under the indexes being filled. The models show by name, last first.
    table->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    table->setSortingEnabled(true);
    table->setColumnWidth(0, kModelColumnWidthPx);
    connect(table, &QTableWidget::cellDoubleClicked, this,
            &Vtl15CdfSettingsAnalyzer::slotCellDoubleClicked);
}

void Vtl15CdfSettingsAnalyzer::retranslate()
{
    m_ui.retranslateUi(this);
}

bool Vtl15CdfSettingsAnalyzer::acceptsSettingsFile(const QString& model)
{
    // The Linux meters keep their recording settings on the device only.
    return !isLinuxMeterModel(model);
}

QString Vtl15CdfSettingsAnalyzer::modelOfRow(int row) const
{
    const QTableWidgetItem* item = m_ui.tableWidget->item(row, 0);
    return item ? item->text() : QString();
}

Vtl15CwgBoolean* Vtl15CdfSettingsAnalyzer::switchOfRow(int row) const
{
    // Null when the cell holds no widget or one of another class.
    return qobject_cast<Vtl15CwgBoolean*>(m_ui.tableWidget->cellWidget(row, kFromFileColumn));
}

void Vtl15CdfSettingsAnalyzer::refresh()
{
    Vtl15CpcSettingsDefault* group = workingGroup();
    if (!group)
        return;
    for (int row = 0; row < m_ui.tableWidget->rowCount(); ++row) {
        if (!m_ui.tableWidget->item(row, 0))
            continue;
        const QString model = modelOfRow(row);
        int index = group->indexOfType(model);
        // A model new to the group gets an entry with no path and the flag off, so showing the
        // page can add to the working copy. The index is looked up again, which leaves open where
        // the group puts the entry.
        if (index < 0) {
            group->appendPathItem(Vtl15CpcSettingsPathItem(model, QString(), false));
            index = group->indexOfType(model);
        }
        // A copy, because setChecked can run slotChanged, which replaces this entry in the group
        // before the path is read below.
        const Vtl15CpcSettingsPathItem item = group->pathItem(index);
        // The switch's signal stores the same flag again.
        switchOfRow(row)->setChecked(item.usePath());
        m_ui.tableWidget->item(row, kPathColumn)->setText(item.path());
    }
}

void Vtl15CdfSettingsAnalyzer::slotChanged(Vtl15CwgBoolean* pSource)
{
    // The row is searched by its switch, since sorting may have moved it after the connect. With
    // three rows and a switch found in none, row ends at 3 and nothing is stored.
    int row = 0;
    while (row < m_ui.tableWidget->rowCount() && (!pSource || switchOfRow(row) != pSource))
        ++row;
    Vtl15CpcSettingsDefault* group = workingGroup();
    if (row >= m_ui.tableWidget->rowCount() || !group)
        return;
    const QString model = modelOfRow(row);
    // The whole entry is read and only its flag changed, so the path survives switching off and
    // on.
    Vtl15CpcSettingsPathItem item = group->pathItem(group->indexOfType(model));
    item.setType(model);
    item.setUsePath(pSource->isChecked());
    store(*group, item);
}

void Vtl15CdfSettingsAnalyzer::slotCellDoubleClicked(int iRow, int iColumn)
{
    if (iColumn != kPathColumn || iRow < 0 || iRow >= m_ui.tableWidget->rowCount())
        return;
    // Read before the path text is set: when the table is sorted by path, the new text can move
    // the row and iRow would then mean another model.
    const QString model = modelOfRow(iRow);
    if (!acceptsSettingsFile(model))
        return;
    OptionFileChoice* choice = OptionFileChoice::installed();
    const QString path =
        choice ? choice->chooseFile(OptionFileChoice::kOpenSettingsFile) : QString();
    // An empty path, as without an installed chooser, leaves both the cell and the entry as they
    // were.
    if (path.isEmpty())
        return;
    m_ui.tableWidget->item(iRow, kPathColumn)->setText(path);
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
