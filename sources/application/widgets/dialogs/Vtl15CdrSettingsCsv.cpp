#include "Vtl15CdrSettingsCsv.h"

#include "DialogsLogging.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CwgComboBox.h"

#include <QtCore/QtDebug>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

using Reports::ReportsModelSettingsCsv;

// The separator buttons: object name, text, button-group id (the separator kind), inner row.
struct SeparatorRow
{
    const char* name;
    const char* text;
    int id;
    int row;
};

const SeparatorRow kSeparators[] = {
    {"radioSeparatorComma", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrSettingsCsv", "Comma"),
     ReportsModelSettingsCsv::Comma, 0},
    {"radioSeparatorSpace", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrSettingsCsv", "Space"),
     ReportsModelSettingsCsv::Space, 1},
    {"radioSeparatorSemicolon", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrSettingsCsv", "Semicolon"),
     ReportsModelSettingsCsv::Semicolon, 2},
    {"radioSeparatorTab", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrSettingsCsv", "Tab"),
     ReportsModelSettingsCsv::Tab, 3},
    {"radioSeparatorOther", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrSettingsCsv", "Other"),
     ReportsModelSettingsCsv::Other, 4},
};

QSpinBox* perFileSpinBox(QWidget* parent, const char* name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(Vtl15CdrSettingsCsv::kMinimumPerFile, Vtl15CdrSettingsCsv::kMaximumPerFile);
    box->setGroupSeparatorShown(true);
    return box;
}

} // namespace

Vtl15CdrSettingsCsv::Vtl15CdrSettingsCsv(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    buildForm();
    m_separators = new QButtonGroup(this);
    for (const SeparatorRow& row : kSeparators)
        m_separators->addButton(findChild<QRadioButton*>(QLatin1String(row.name)), row.id);
    connect(m_separators, &QButtonGroup::idClicked, this, &Vtl15CdrSettingsCsv::slotFieldSelected);
    connect(m_splitRows, &QGroupBox::clicked, this, &Vtl15CdrSettingsCsv::slotSplitSelected);
    connect(m_rows, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &Vtl15CdrSettingsCsv::slotSplitValueChanged);
    connect(m_splitColumns, &QGroupBox::clicked, this,
            &Vtl15CdrSettingsCsv::slotSplitColumnSelected);
    connect(m_columns, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &Vtl15CdrSettingsCsv::slotSplitColumnValueChanged);
    connect(m_otherSeparator, &QLineEdit::textChanged, this,
            &Vtl15CdrSettingsCsv::slotOtherSeparatorChanged);
    connect(m_delimiter, QOverload<int>::of(&QComboBox::activated), this,
            &Vtl15CdrSettingsCsv::slotTextDelimiterChanged);
    retranslate();
    reloadFromPresenter();
}

void Vtl15CdrSettingsCsv::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CdrSettingsCsv"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setSpacing(5);
    grid->setContentsMargins(2, 2, 2, 2);

    const auto splitGroup = [this](const char* name, const char* layoutName, const char* labelName,
                                   const char* spinName, QLabel** label, QSpinBox** spin) {
        auto* group = new QGroupBox(this);
        group->setObjectName(QLatin1String(name));
        group->setCheckable(true);
        group->setChecked(false);
        auto* layout = new QVBoxLayout(group);
        layout->setObjectName(QLatin1String(layoutName));
        *label = new QLabel(group);
        (*label)->setObjectName(QLatin1String(labelName));
        layout->addWidget(*label);
        *spin = perFileSpinBox(group, spinName);
        layout->addWidget(*spin);
        return group;
    };
    m_splitRows = splitGroup("groupBoxSplit", "verticalLayout", "labelSplit", "spinBoxSplit",
                             &m_rowsLabel, &m_rows);
    grid->addWidget(m_splitRows, 0, 0);
    m_splitColumns = splitGroup("groupBoxColumnSplit", "verticalLayout_2", "labelColumnSplit",
                                "spinBoxColumnSplit", &m_columnsLabel, &m_columns);
    grid->addWidget(m_splitColumns, 1, 0);

    m_separatorGroup = new QGroupBox(this);
    m_separatorGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto* inner = new QGridLayout(m_separatorGroup);
    inner->setObjectName(QStringLiteral("gridLayout"));
    inner->setSpacing(2);
    inner->setContentsMargins(2, 2, 2, 2);
    for (const SeparatorRow& row : kSeparators) {
        auto* button = new QRadioButton(m_separatorGroup);
        button->setObjectName(QLatin1String(row.name));
        if (row.id == ReportsModelSettingsCsv::Other) {
            button->setFixedWidth(100);
        } else {
            button->setMinimumWidth(100);
            button->setMaximumWidth(150);
        }
        inner->addWidget(button, row.row, 0);
    }
    m_otherSeparator = new QLineEdit(m_separatorGroup);
    m_otherSeparator->setObjectName(QStringLiteral("lineEditSeparator"));
    m_otherSeparator->setFixedWidth(150);
    inner->addWidget(m_otherSeparator, 4, 1);
    auto* line = new QFrame(m_separatorGroup);
    line->setObjectName(QStringLiteral("line_2"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    inner->addWidget(line, 0, 2, 6, 1);
    m_delimiterLabel = new QLabel(m_separatorGroup);
    m_delimiterLabel->setObjectName(QStringLiteral("labelDelimiter"));
    m_delimiterLabel->setFixedWidth(150);
    inner->addWidget(m_delimiterLabel, 0, 3);
    m_delimiter = new Vtl15CwgComboBox(m_separatorGroup);
    m_delimiter->setObjectName(QStringLiteral("comboBoxDelimiter"));
    m_delimiter->setMinimumWidth(107);
    m_delimiter->setMaximumWidth(150);
    m_delimiter->addItem(QStringLiteral("\""));
    m_delimiter->addItem(QStringLiteral("'"));
    inner->addWidget(m_delimiter, 1, 3);
    grid->addWidget(m_separatorGroup, 2, 0, 1, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
}

void Vtl15CdrSettingsCsv::setCsvSettings(const Reports::ReportsModelSettingsCsv& settings)
{
    m_csvSettings = settings;
}

void Vtl15CdrSettingsCsv::reloadFromPresenter()
{
    m_csvSettings = Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
    // Not blocked: the slots write the same values back.
    m_splitRows->setChecked(m_csvSettings.splitRows());
    m_rows->setValue(m_csvSettings.rowsPerFile());
    m_splitColumns->setChecked(m_csvSettings.splitColumns());
    m_columns->setValue(m_csvSettings.columnsPerFile());
    QAbstractButton* separator = m_separators->button(int(m_csvSettings.separatorType()));
    if (separator == nullptr) {
        qCDebug(lcWidgetsDialogs) << "Invalid field separator:"
                                  << int(m_csvSettings.separatorType());
        separator = m_separators->button(ReportsModelSettingsCsv::Comma);
    }
    separator->setChecked(true);
    m_otherSeparator->setText(m_csvSettings.otherSeparator());
    const int delimiter = int(m_csvSettings.textDelimiterType());
    if (delimiter == ReportsModelSettingsCsv::QuotationMark
        || delimiter == ReportsModelSettingsCsv::Apostrophe) {
        m_delimiter->setCurrentIndex(delimiter);
    } else {
        qCDebug(lcWidgetsDialogs) << "Invalid text delimiter:" << delimiter;
        m_delimiter->setCurrentIndex(0);
    }
}

void Vtl15CdrSettingsCsv::retranslate()
{
    if (m_rows == nullptr)
        return;
    m_splitRows->setTitle(tr("Split file"));
    m_rowsLabel->setText(tr("Rows per file:"));
    m_splitColumns->setTitle(tr("Split file"));
    m_columnsLabel->setText(tr("Columns per file:"));
    m_separatorGroup->setTitle(tr("Separator options"));
    for (const SeparatorRow& row : kSeparators)
        findChild<QRadioButton*>(QLatin1String(row.name))->setText(tr(row.text));
    m_delimiterLabel->setText(tr("Text delimiter:"));
}

void Vtl15CdrSettingsCsv::showEvent(QShowEvent* event)
{
    reloadFromPresenter();
    Vtl15CwgWidget::showEvent(event);
}

void Vtl15CdrSettingsCsv::slotFieldSelected(int iId)
{
    m_csvSettings.setSeparatorType(ReportsModelSettingsCsv::FieldSeparator(iId));
}

void Vtl15CdrSettingsCsv::slotSplitSelected(bool bState)
{
    m_csvSettings.setSplitRows(bState);
}

void Vtl15CdrSettingsCsv::slotSplitValueChanged(int iValue)
{
    m_csvSettings.setRowsPerFile(iValue);
}

void Vtl15CdrSettingsCsv::slotSplitColumnSelected(bool bState)
{
    m_csvSettings.setSplitColumns(bState);
}

void Vtl15CdrSettingsCsv::slotSplitColumnValueChanged(int iValue)
{
    m_csvSettings.setColumnsPerFile(iValue);
}

void Vtl15CdrSettingsCsv::slotOtherSeparatorChanged(const QString& rSeparator)
{
    m_csvSettings.setOtherSeparator(rSeparator);
}

void Vtl15CdrSettingsCsv::slotTextDelimiterChanged(int iValue)
{
    if (iValue != ReportsModelSettingsCsv::QuotationMark
        && iValue != ReportsModelSettingsCsv::Apostrophe) {
        qWarning("Invalid index for text delimiter");
        return;
    }
    m_csvSettings.setTextDelimiterType(ReportsModelSettingsCsv::TextDelimiter(iValue));
}

} // namespace Vtl15
