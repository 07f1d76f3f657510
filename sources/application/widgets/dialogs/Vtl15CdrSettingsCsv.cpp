/*
 * Ties the CSV editors to one settings record, m_csvSettings, in both directions. User edits
 * arrive through the slots, each of which writes one setting into the record. reloadFromPresenter
 * goes the other way: it replaces the record with the presenter's and then sets the editors from
 * it. Nothing here writes back to the presenter; the edited record is read through csvSettings().
 */
#include "Vtl15CdrSettingsCsv.h"

#include "DialogsLogging.h"
#include "Vtl15CagPresenterExport.h"

#include <QtCore/QtDebug>
#include <QtWidgets/QButtonGroup>

namespace Vtl15 {

using Reports::ReportsModelSettingsCsv;

Vtl15CdrSettingsCsv::Vtl15CdrSettingsCsv(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The buttons' ids are the separator kinds.
    m_separators = new QButtonGroup(this);
    m_separators->addButton(m_ui.radioSeparatorComma, ReportsModelSettingsCsv::Comma);
    m_separators->addButton(m_ui.radioSeparatorSpace, ReportsModelSettingsCsv::Space);
    m_separators->addButton(m_ui.radioSeparatorSemicolon, ReportsModelSettingsCsv::Semicolon);
    m_separators->addButton(m_ui.radioSeparatorTab, ReportsModelSettingsCsv::Tab);
    m_separators->addButton(m_ui.radioSeparatorOther, ReportsModelSettingsCsv::Other);
    // idClicked, clicked and activated report user actions only, while valueChanged and
    // textChanged also fire when reloadFromPresenter fills the editors.
    connect(m_separators, &QButtonGroup::idClicked, this, &Vtl15CdrSettingsCsv::slotFieldSelected);
    connect(m_ui.groupBoxSplit, &QGroupBox::clicked, this, &Vtl15CdrSettingsCsv::slotSplitSelected);
    connect(m_ui.spinBoxSplit, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &Vtl15CdrSettingsCsv::slotSplitValueChanged);
    connect(m_ui.groupBoxColumnSplit, &QGroupBox::clicked, this,
            &Vtl15CdrSettingsCsv::slotSplitColumnSelected);
    connect(m_ui.spinBoxColumnSplit, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &Vtl15CdrSettingsCsv::slotSplitColumnValueChanged);
    connect(m_ui.lineEditSeparator, &QLineEdit::textChanged, this,
            &Vtl15CdrSettingsCsv::slotOtherSeparatorChanged);
    connect(m_ui.comboBoxDelimiter, QOverload<int>::of(&QComboBox::activated), this,
            &Vtl15CdrSettingsCsv::slotTextDelimiterChanged);
    // Needs the button group filled, because it looks up the separator's button by id.
    reloadFromPresenter();
}

void Vtl15CdrSettingsCsv::setCsvSettings(const Reports::ReportsModelSettingsCsv& settings)
{
    m_csvSettings = settings;
}

void Vtl15CdrSettingsCsv::reloadFromPresenter()
{
    // The record is replaced before the editors are touched, so the slots that fire during loading
    // write into the new record and not into the old one.
    m_csvSettings = Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
    // Not blocked: the slots write the same values back.
    m_ui.groupBoxSplit->setChecked(m_csvSettings.splitRows());
    m_ui.spinBoxSplit->setValue(m_csvSettings.rowsPerFile());
    m_ui.groupBoxColumnSplit->setChecked(m_csvSettings.splitColumns());
    m_ui.spinBoxColumnSplit->setValue(m_csvSettings.columnsPerFile());
    QAbstractButton* separator = m_separators->button(int(m_csvSettings.separatorType()));
    // button() gives null for an id that no button was registered under; the Comma button then
    // stands in, so setChecked below has a button to work on.
    if (separator == nullptr) {
        qCDebug(lcWidgetsDialogs) << "Invalid field separator:"
                                  << int(m_csvSettings.separatorType());
        separator = m_separators->button(ReportsModelSettingsCsv::Comma);
    }
    separator->setChecked(true);
    m_ui.lineEditSeparator->setText(m_csvSettings.otherSeparator());
    const int delimiter = int(m_csvSettings.textDelimiterType());
    // The enum value doubles as the combo box index here and in slotTextDelimiterChanged, so the
    // entries of the form must keep the order of the enum.
    if (delimiter == ReportsModelSettingsCsv::QuotationMark
        || delimiter == ReportsModelSettingsCsv::Apostrophe) {
        m_ui.comboBoxDelimiter->setCurrentIndex(delimiter);
    } else {
        qCDebug(lcWidgetsDialogs) << "Invalid text delimiter:" << delimiter;
        m_ui.comboBoxDelimiter->setCurrentIndex(0);
    }
}

void Vtl15CdrSettingsCsv::retranslate()
{
    // m_ui starts zeroed, so this pointer is null until setupUi has run; a call before that has no
    // texts to set.
    if (m_ui.spinBoxSplit == nullptr)
        return;
    m_ui.retranslateUi(this);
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
    // An index outside the two known delimiters, such as -1, leaves the previous one in place.
    if (iValue != ReportsModelSettingsCsv::QuotationMark
        && iValue != ReportsModelSettingsCsv::Apostrophe) {
        qWarning("Invalid index for text delimiter");
        return;
    }
    m_csvSettings.setTextDelimiterType(ReportsModelSettingsCsv::TextDelimiter(iValue));
}

} // namespace Vtl15
