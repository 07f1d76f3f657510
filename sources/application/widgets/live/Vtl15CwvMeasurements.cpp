/*
 * Turns the live values into formatted table rows and feeds the user's THD, energy, colour and
 * visibility choices back to the presentation. Each row is read as one list of eight values, from
 * which both its unit label and its cell texts are made. A choice made in a combo box or in the
 * table goes to the presenter and then returns through updateAll, which rewrites units, appearance
 * and cells in that order. Signals are blocked while the widgets are being filled, since their
 * handlers would otherwise store values and start another redraw.
 */
#include "Vtl15CwvMeasurements.h"

#include "ComboChoiceWidth.h"
#include "FirmwareCapabilities.h"
#include "LivePresentation.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15CegTextFormater.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgTariffCalculatorTable.h"
#include "Vtl15CwpTableMeasurements.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableView>

namespace Vtl15 {

namespace {

constexpr int kRows = 64;
constexpr int kColumns = 8;
constexpr int kNeutralColumn = 3;
constexpr int kPrecision = 4;
constexpr int kPrecisionModePrecision = 8;
// Also compared with the finished cell texts, so it has to equal what the formatter writes for a
// missing value.
const QString kNoValueText = QStringLiteral("---");
// The measure types that decide the TID and the K-factor rows.
constexpr quint8 kInterharmonicsMeasure = 29;
constexpr quint8 kKFactorMeasure = 24;
// The N column of the current rows carries "*" while the N current is calculated.
const QList<int> kCurrentRows = {3, 4, 41, 43, 45, 47, 49, 52};

// The unit and notation of the rows first to last; translated units go through the view's
// context.
struct FormatRow
{
    // Both ends belong to the range; a single row has first equal to last.
    int first;
    int last;
    const char* unit;
    // False for "%" and for rows without a unit, whose text is used as it stands.
    bool translated;
    int mode;
};

// The ranges run from row 0 to row 63 without gap or overlap, so each table row finds exactly one
// entry. Row 12, for example, falls into 11 to 12 and is shown in Wh. A new row needs an entry
// here as well as a larger kRows.
const FormatRow kFormats[] = {
    {0, 1, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "V"), true, 2},
    {2, 2, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "Hz"), true, 2},
    {3, 4, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "A"), true, 2},
    {5, 5, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "W"), true, 2},
    {6, 7, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "var"), true, 2},
    {8, 8, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "VA"), true, 2},
    {9, 9, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "var"), true, 2},
    {10, 10, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "VA"), true, 2},
    {11, 12, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "Wh"), true, 2},
    {13, 24, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "varh"), true, 2},
    {25, 25, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "VAh"), true, 2},
    {26, 27, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "Wh"), true, 2},
    {28, 31, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "varh"), true, 2},
    {32, 32, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "VAh"), true, 2},
    {33, 39, "", false, 3},
    {40, 47, "%", false, 3},
    {48, 52, "", false, 3},
    {53, 55, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "V"), true, 2},
    {56, 57, "%", false, 3},
    {58, 60, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "A"), true, 2},
    {61, 62, "%", false, 3},
    {63, 63, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvMeasurements", "__TRANSLATE_CELSIUS_DEGREE__"), true,
     3},
};

// Built anew on each call, so that a change of precision mode or language shows at the next
// redraw. Row 5 gives the unit W with precision 4, or 8 in precision mode. A row outside the
// ranges logs a warning and gets a default formatter.
Vtl15CegTextFormater formatterOf(int row)
{
    const int precision =
        Vtl15CagPresenterAppState::instance()->applicationState()->isPrecisionMode()
        ? kPrecisionModePrecision
        : kPrecision;
    for (const FormatRow& f : kFormats) {
        if (row < f.first || row > f.last)
            continue;
        // The table holds only marked source texts, so the translation has to be looked up here,
        // under the same context as in the marks.
        const QString unit = f.translated
            ? QCoreApplication::translate("Vtl15::Vtl15CwvMeasurements", f.unit)
            : QString::fromLatin1(f.unit);
        return Vtl15CegTextFormater(QString(), unit, precision, f.mode);
    }
    qWarning() << "invalid measure type";
    return Vtl15CegTextFormater();
}

// The unit label and the cell texts of a row are both made from this list. As the row shares one
// prefix, they have to be given the same values, or the label could name another prefix than the
// numbers use.
QList<float> rowValues(int row)
{
    QList<float> values;
    for (int column = 0; column < kColumns; ++column)
        values.append(Vtl15CalMeasurements::value(row, column));
    return values;
}

} // namespace

Vtl15CwvMeasurements::Vtl15CwvMeasurements(QWidget* parent)
    : Vtl15IwvLivemode(parent)
{
    m_ui.setupUi(this);
    // Each choice whole in the language shown: the table beside them gives way.
    for (QComboBox* combo : {m_ui.comboBox_2, m_ui.comboBox_3})
        fitToWidestChoice(combo);
    connect(m_ui.table, &Vtl15Iwp::signalColor, this, &Vtl15CwvMeasurements::slotSetColor);
    connect(m_ui.table, &Vtl15Iwp::signalVisibility, this,
            &Vtl15CwvMeasurements::slotSetVisibility);
    connect(m_ui.comboBox_2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwvMeasurements::slotTHDChanged);
    connect(m_ui.comboBox_3, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwvMeasurements::slotEnergyChanged);
    connect(m_ui.table, &Vtl15Iwp::signalAutoScale, this, &Vtl15CwvMeasurements::slotAutoScale);
    connect(m_ui.toolButton, &QToolButton::toggled, this,
            &Vtl15CwvMeasurements::slotButtonCalculator);
    // toggled is emitted only on a change, so the state the button starts with has to be applied
    // by hand.
    m_ui.frame_tariffCalculator->setVisible(m_ui.toolButton->isChecked());
    retranslate();
}

void Vtl15CwvMeasurements::retranslate()
{
    // Replacing the texts of the choices must not pass for a choice by the user, which would write
    // a mode to the presenter.
    const Vtl15CegSignalBlocker thdBlocker(m_ui.comboBox_2);
    const Vtl15CegSignalBlocker energyBlocker(m_ui.comboBox_3);
    m_ui.retranslateUi(this);
    m_ui.frame_tariffCalculator->retranslateUi();
}

void Vtl15CwvMeasurements::updateAll()
{
    if (!isVisible())
        return;
    QTableView* view = m_ui.table->tableView();
    // The table's colour and visibility signals lead to slots that call updateAll again, so they
    // stay silent while the table is written.
    const Vtl15CegSignalBlocker blocker(m_ui.table);
    // Up to 64 x 8 cells are written below; painting is held back so that they appear together,
    // and the viewport update at the end requests that single repaint.
    view->setUpdatesEnabled(false);
    updateTexts();
    updateAppearance();
    updateValues();
    // Comes after updateValues because the widths depend on the new cell texts.
    m_ui.table->fitColumnsToContents();
    view->setUpdatesEnabled(true);
    view->viewport()->update();
}

void Vtl15CwvMeasurements::updateTexts()
{
    for (int row = 0; row < kRows; ++row)
        m_ui.table->setUnitText(row, formatterOf(row).label(rowValues(row)));
}

void Vtl15CwvMeasurements::updateAppearance()
{
    for (int group = 0; group < Vtl15CplMeasurementsUser::kGroupCount; ++group) {
        m_ui.table->setGroupColor(m_presenter.color(group), uint(group));
        m_ui.table->setGroupVisibility(m_presenter.isVisible(group), uint(group));
    }
    // Without the blockers, setting the index would run the change slots, which store the mode and
    // call updateAll from within itself.
    const Vtl15CegSignalBlocker thdBlocker(m_ui.comboBox_2);
    const Vtl15CegSignalBlocker energyBlocker(m_ui.comboBox_3);
    // A mode other than 0 or 1 has no entry to select and leaves the combo box as it is; the table
    // is still given the mode below.
    if (m_presenter.thdMode() == 0 || m_presenter.thdMode() == 1)
        m_ui.comboBox_2->setCurrentIndex(m_presenter.thdMode());
    if (m_presenter.energyMode() == 0 || m_presenter.energyMode() == 1)
        m_ui.comboBox_3->setCurrentIndex(m_presenter.energyMode());
    m_ui.table->setReactivePowerMethod(m_presenter.isIeee1459() ? 1 : 0);
    m_ui.table->setThdMode(m_presenter.thdMode());
    m_ui.table->setEnergyMode(m_presenter.energyMode());
}

void Vtl15CwvMeasurements::updateValues()
{
    const Vtl15CpsGeneral& general = liveCurrentPointGeneral();
    const bool nCalculated = general.isNCurrentCalculationEnabled();
    for (int row = 0; row < kRows; ++row) {
        const QStringList texts = formatterOf(row).formatValues(rowValues(row));
        // Bounded by the number of texts too, so a shorter list from the formatter leaves the
        // remaining cells unchanged.
        for (int column = 0; column < kColumns && column < texts.size(); ++column) {
            QString text = texts.at(column);
            // With a calculated N current, "12.50" in row 3 becomes "12.50*" in the N column. The
            // voltage in row 0 gets no mark, and neither does a missing value.
            if (column == kNeutralColumn && nCalculated && kCurrentRows.contains(row)
                && text != kNoValueText)
                text += QLatin1Char('*');
            m_ui.table->setCellText(row, column, text);
        }
    }
    // The rows the analyzer's model has: TID (from the interharmonics), K factor, and the four
    // quadrants' energies and coefficients in place of the two directions.
    const QSet<quint8> measures = liveAnalyzerMeasures();
    const bool fourQuadrant = analyzerSupportsCapability(
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module());
    m_ui.table->setTidAvailable(measures.contains(kInterharmonicsMeasure));
    m_ui.table->setKFactorAvailable(measures.contains(kKFactorMeasure));
    m_ui.table->setFourQuadrantMode(fourQuadrant);
    // The table shows the quadrants separately in that mode, so the choice between energies and
    // its label are hidden.
    const bool energyChoice = !fourQuadrant;
    m_ui.comboBox_3->setVisible(energyChoice);
    m_ui.label_3->setVisible(energyChoice);
    m_ui.frame_tariffCalculator->updateTable();
}

void Vtl15CwvMeasurements::slotSetColor(QColor color, uint uiIndex)
{
    m_presenter.setColor(color, int(uiIndex));
    updateAll();
}

void Vtl15CwvMeasurements::slotSetVisibility(bool bVisibility, uint uiIndex)
{
    m_presenter.setVisible(bVisibility, int(uiIndex));
    updateAll();
}

void Vtl15CwvMeasurements::slotTHDChanged(int iIndex)
{
    // QComboBox reports -1 when nothing is selected; such an index must not reach the presenter as
    // a mode.
    if (iIndex < 0 || iIndex > 1)
        return;
    m_presenter.setThdMode(iIndex);
    updateAll();
}

void Vtl15CwvMeasurements::slotEnergyChanged(int iIndex)
{
    if (iIndex < 0 || iIndex > 1)
        return;
    m_presenter.setEnergyMode(iIndex);
    updateAll();
}

void Vtl15CwvMeasurements::slotAutoScale(bool bChecked)
{
    // Only stored; unlike the other slots this one starts no redraw.
    m_presenter.setAutoScale(bChecked);
}

void Vtl15CwvMeasurements::slotButtonCalculator(bool bChecked)
{
    // The redraw that follows also refills the calculator, by way of updateValues.
    m_ui.frame_tariffCalculator->setVisible(bChecked);
    updateAll();
}

} // namespace Vtl15
