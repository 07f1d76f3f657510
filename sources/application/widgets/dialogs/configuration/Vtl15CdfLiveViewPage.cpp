#include "Vtl15CdfLiveViewPage.h"

#include "EditedConfigurationSource.h"
#include "Vtl15CplHarmonicsUser.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"
#include "Vtl15CwgHtmlHeaderView.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTableWidget>

namespace Vtl15 {

namespace {

constexpr int kRowHeightPx = 30;
constexpr int kFormSpacing = 5;
constexpr int kTableMinimumHeightPx = 18;
constexpr int kActivityMaximumHeightPx = 100;
constexpr int kColorAutoScrollMarginPx = 20;

QGroupBox* addGroup(QWidget* parent, const char* name, const char* layoutName, QWidget* table)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* layout = new QGridLayout(group);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    table->setParent(group);
    layout->addWidget(table, 0, 0);
    return group;
}

} // namespace

Vtl15CdfLiveViewPage::Vtl15CdfLiveViewPage(const Form& form, QWidget* parent)
    : Vtl15CwgTableWidget(parent)
    , m_form(form)
{
    buildForm();
    QList<QTableWidget*> tables{m_tableVisibility, m_tableColor};
    if (m_tableActivity)
        tables.append(m_tableActivity);
    for (QTableWidget* table : tables) {
        if (m_form.richRowLabels)
            table->setVerticalHeader(new Vtl15CwgHtmlHeaderView(Qt::Vertical, table));
        setupRows(table, kRowHeightPx);
        setupColumns(table, m_form.columnWidthPx);
    }

    const int boundColorRows = m_form.colorRowCount - m_form.spanningColorRows;
    for (int row = 0; row < boundColorRows; ++row) {
        for (int column = 0; column < m_form.columnCount; ++column) {
            auto* button = new Vtl15CwgColorSelector;
            m_tableColor->setCellWidget(row, column, button);
            connect(button, &Vtl15CwgColorSelector::signalColorChanged, this,
                    &Vtl15CdfLiveViewPage::slotColorChanged);
        }
    }
    for (int row = boundColorRows; row < m_form.colorRowCount; ++row) {
        if (m_form.columnCount > 1)
            m_tableColor->setSpan(row, 0, 1, m_form.columnCount);
        auto* button = new Vtl15CwgColorSelector;
        m_tableColor->setCellWidget(row, 0, button);
        connect(button, &Vtl15CwgColorSelector::signalColorChanged, this,
                &Vtl15CdfLiveViewPage::slotColorChanged);
    }
    for (int row = 0; row < m_form.visibilityRowCount; ++row) {
        for (int column = 0; column < m_form.columnCount; ++column) {
            auto* selector = new Vtl15CwgBoolean;
            m_tableVisibility->setCellWidget(row, column, selector);
            connect(selector, &Vtl15CwgBoolean::signalToggled, this,
                    &Vtl15CdfLiveViewPage::slotVisibilityChanged);
        }
    }
    if (m_tableActivity) {
        m_activityGroup = new QButtonGroup(this);
        for (int column = 0; column < m_form.columnCount; ++column) {
            auto* selector = new Vtl15CwgBoolean;
            m_tableActivity->setCellWidget(0, column, selector);
            m_activityGroup->addButton(selector);
            connect(selector, &Vtl15CwgBoolean::signalToggled, this,
                    &Vtl15CdfLiveViewPage::slotActivityChanged);
        }
        m_activityGroup->setExclusive(true);
    }
    retranslate();
    for (QTableWidget* table : tables)
        table->installEventFilter(this);
}

QTableWidget* Vtl15CdfLiveViewPage::addTable(QWidget* parent, const char* name, int rows) const
{
    auto* table = new QTableWidget(rows, m_form.columnCount, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setMinimumSize(m_form.scrolled ? m_form.columnWidthPx : 0,
                          m_form.scrolled ? kTableMinimumHeightPx : 0);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(m_form.scrolled ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    for (int column = 0; column < m_form.columnCount; ++column)
        table->setHorizontalHeaderItem(column, new QTableWidgetItem);
    for (int row = 0; row < rows; ++row)
        table->setVerticalHeaderItem(row, new QTableWidgetItem);
    return table;
}

void Vtl15CdfLiveViewPage::buildForm()
{
    setObjectName(QString::fromLatin1(m_form.context));
    setStyleSheet(QString());
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(kFormSpacing);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* contents = this;
    QScrollArea* scroll = nullptr;
    if (m_form.scrolled) {
        scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("scrollArea"));
        scroll->setWidgetResizable(true);
        scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        contents = new QWidget;
        contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    }
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setSpacing(kFormSpacing);
    grid->setContentsMargins(0, 0, 0, 0);
    if (scroll)
        contents->setLayout(grid);

    int row = 0;
    if (m_form.activity) {
        m_tableActivity = addTable(contents, "tableActivity", 1);
        m_tableActivity->setMaximumHeight(kActivityMaximumHeightPx);
        grid->addWidget(addGroup(contents, "groupBox_2", "gridLayout_6", m_tableActivity), row++, 0,
                        1, 2);
    }
    m_tableVisibility = addTable(contents, "tableVisibility", m_form.visibilityRowCount);
    QGroupBox* visibilityGroup =
        addGroup(contents, "groupBox_3", "gridLayout_3", m_tableVisibility);
    m_tableColor = addTable(contents, "tableColor", m_form.colorRowCount);
    if (m_form.activity) {
        // The spectrum pages' colour table is the long one: it scrolls vertically.
        m_tableColor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_tableColor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_tableColor->setAutoScrollMargin(kColorAutoScrollMarginPx);
    }
    QGroupBox* colorGroup = addGroup(contents, "groupBox_1", "gridLayout", m_tableColor);
    if (!m_form.scrolled) {
        // Without a scroll area the groups take the height and keep their tables at the top.
        for (QGroupBox* group : {visibilityGroup, colorGroup}) {
            group->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
            static_cast<QGridLayout*>(group->layout())
                ->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1,
                          0);
        }
        grid->addWidget(visibilityGroup, row, 0, 2, 1);
        grid->addWidget(colorGroup, row, 1, 2, 1);
    } else {
        if (!m_form.activity) {
            // The short tables of a scrolled page keep their height; the spacers take the rest.
            for (QWidget* widget : std::initializer_list<QWidget*>{visibilityGroup, colorGroup,
                                                                   m_tableVisibility, m_tableColor})
                widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
        }
        grid->addWidget(visibilityGroup, row, 0);
        grid->addWidget(colorGroup, row, 1);
        ++row;
        grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), row,
                      0);
        grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), row,
                      1);
    }
    if (scroll) {
        scroll->setWidget(contents);
        outer->addWidget(scroll, 0, 0);
    } else {
        outer->addLayout(grid, 0, 0);
    }
}

void Vtl15CdfLiveViewPage::retranslate()
{
    const char* context = m_form.context;
    setWindowTitle(QCoreApplication::translate(context, m_form.title));
    const struct
    {
        const char* name;
        const char* title;
    } groups[] = {{"groupBox_2", m_form.activityTitle},
                  {"groupBox_3", m_form.visibilityTitle},
                  {"groupBox_1", m_form.colorTitle}};
    for (const auto& group : groups) {
        auto* box = findChild<QGroupBox*>(QString::fromLatin1(group.name));
        if (box && group.title)
            box->setTitle(QCoreApplication::translate(context, group.title));
    }
    const struct
    {
        QTableWidget* table;
        const char* const* columns;
        const char* const* rows;
    } tables[] = {{m_tableVisibility, m_form.visibilityColumns, m_form.visibilityRows},
                  {m_tableColor, m_form.colorColumns, m_form.colorRows},
                  {m_tableActivity, m_form.visibilityColumns, nullptr}};
    for (const auto& entry : tables) {
        if (!entry.table)
            continue;
        for (int column = 0; column < m_form.columnCount; ++column)
            entry.table->horizontalHeaderItem(column)->setText(
                QCoreApplication::translate(context, entry.columns[column]));
        for (int row = 0; entry.rows && row < entry.table->rowCount(); ++row) {
            QTableWidgetItem* item = entry.table->verticalHeaderItem(row);
            item->setText(QCoreApplication::translate(context, entry.rows[row]));
            if (m_form.richRowLabels)
                item->setFont(Vtl15CplHarmonicsUser::headerFont());
        }
    }
    if (m_tableActivity) {
        QTableWidgetItem* item = m_tableActivity->verticalHeaderItem(0);
        item->setText(QCoreApplication::translate(context, m_form.activeLabel));
        if (m_form.richRowLabels)
            item->setFont(Vtl15CplHarmonicsUser::headerFont());
    }
}

Vtl15CwgBoolean* Vtl15CdfLiveViewPage::visibilityCell(int row, int column) const
{
    return qobject_cast<Vtl15CwgBoolean*>(m_tableVisibility->cellWidget(row, column));
}

Vtl15CwgColorSelector* Vtl15CdfLiveViewPage::colorCell(int row, int column) const
{
    return qobject_cast<Vtl15CwgColorSelector*>(m_tableColor->cellWidget(row, column));
}

Vtl15CwgBoolean* Vtl15CdfLiveViewPage::activityCell(int column) const
{
    return m_tableActivity ? qobject_cast<Vtl15CwgBoolean*>(m_tableActivity->cellWidget(0, column))
                           : nullptr;
}

Vtl15Cpl* Vtl15CdfLiveViewPage::workingCopy()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    return source ? source->editedLiveMode() : nullptr;
}

void Vtl15CdfLiveViewPage::showActivity(const QList<bool>& states)
{
    if (!m_activityGroup)
        return;
    // An exclusive group refuses to turn its checked button off; the model may have no active
    // wire, so the group is opened while the states are set.
    m_activityGroup->setExclusive(false);
    for (int column = 0; column < m_form.columnCount && column < states.size(); ++column)
        activityCell(column)->setChecked(states.at(column));
    m_activityGroup->setExclusive(true);
}

void Vtl15CdfLiveViewPage::storeActivity(Vtl15Cpl&, int, bool) { }

void Vtl15CdfLiveViewPage::slotColorChanged()
{
    auto* button = qobject_cast<Vtl15CwgColorSelector*>(sender());
    Vtl15Cpl* model = workingCopy();
    int column = 0;
    int row = 0;
    if (!button || !model
        || !cellPosition(button, m_form.columnCount, m_form.colorRowCount, column, row))
        return;
    storeColor(*model, column, row, button->color());
}

void Vtl15CdfLiveViewPage::slotVisibilityChanged(Vtl15CwgBoolean* pSelector)
{
    Vtl15Cpl* model = workingCopy();
    int column = 0;
    int row = 0;
    if (!pSelector || !model
        || !cellPosition(pSelector, m_form.columnCount, m_form.visibilityRowCount, column, row)
        || visibilityCell(row, column) != pSelector)
        return;
    storeVisibility(*model, column, row, pSelector->isChecked());
}

void Vtl15CdfLiveViewPage::slotActivityChanged(Vtl15CwgBoolean* pSelector)
{
    Vtl15Cpl* model = workingCopy();
    int column = 0;
    int row = 0;
    if (!pSelector || !model || !m_tableActivity
        || !cellPosition(pSelector, m_form.columnCount, 1, column, row)
        || activityCell(column) != pSelector)
        return;
    storeActivity(*model, column, pSelector->isChecked());
}

bool Vtl15CdfLiveViewPage::cellPosition(const QWidget* widget, int columns, int rows, int& column,
                                        int& row) const
{
    return findCell(widget, {m_tableColor, m_tableVisibility, m_tableActivity}, columns, rows,
                    column, row);
}

void Vtl15CdfLiveViewPage::showEvent(QShowEvent* event)
{
    Vtl15CwgTableWidget::showEvent(event);
    refresh();
}

} // namespace Vtl15
