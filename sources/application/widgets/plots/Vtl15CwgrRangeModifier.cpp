/*
 * Edits a borrowed list of vertical ranges through rows of widgets, row i standing for the range
 * at position i of the list. A change in a row arrives in a slot, which writes it to the range,
 * has refresh() bring ranges and rows up to date and emits signalRangeChanged() last. The
 * separate-graphs display takes another path: calculators give the new bounds and applyRange()
 * puts them into row and range. Changing a row while that display is on ends the display first.
 */
#include "Vtl15CwgrRangeModifier.h"

#include "Vtl15CwgrRangeModifierPrivate.h"
#include "Vtl15IwgrSeparateGraphCalc.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CmgrVerticalCommonRange.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"

#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <array>

namespace Vtl15 {

namespace {

// Only marked for translation here; tr() looks the text up at run time, so the context must stay
// the full class name.
const char* const kTitle = QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgrRangeModifier", "Graph scale sets");

// The header labels over a column group, by column offset from the group's label column.
struct Header
{
    // Added to column 0 or 6: "Maximum" with offset 3 stands in columns 3 and 9.
    int offset;
    const char* text;
};

const std::array<Header, 3> kHeaders{{
    {1, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgrRangeModifier", "Auto")},
    {2, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgrRangeModifier", "Minimum")},
    {3, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgrRangeModifier", "Maximum")},
}};

constexpr int kSecondGroupColumn = 6;
constexpr int kSpacerColumn = 5;
constexpr int kMinimumSizePx = 100;

int firstColumn(int index)
{
    // Even indexes go left, odd ones right: index 2 gives column 0, index 3 column 6.
    return index % 2 == 0 ? 0 : kSecondGroupColumn;
}

void removeItemAt(QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    if (!item)
        return;
    // The grid gives up the item here, and deleting an item does not delete its widget, so both
    // are deleted. For the spacer widget() is null.
    grid->removeItem(item);
    delete item->widget();
    delete item;
}

} // namespace

Vtl15CwgrRangeModifier::Vtl15CwgrRangeModifier(QWidget* parent)
    : QGroupBox(parent)
{
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
    setTitle(tr(kTitle));
    m_layout = new QGridLayout(this);
}

Vtl15CwgrRangeModifier::~Vtl15CwgrRangeModifier() = default;

QSize Vtl15CwgrRangeModifier::minimumSizeHint() const
{
    // Independent of the number of rows, so more rows do not raise the hint.
    return {kMinimumSizePx, kMinimumSizePx};
}

QList<Vtl15CmgrVerticalRange*> Vtl15CwgrRangeModifier::ranges() const
{
    // m_rangesOwner is null both when no owner was given and when it has been destroyed; the flag
    // tells the two apart. Without an owner the caller must keep the list alive or call
    // setRanges() again.
    if (!m_ranges || (m_hasRangesOwner && !m_rangesOwner))
        return {};
    return *m_ranges;
}

void Vtl15CwgrRangeModifier::removeRows()
{
    for (int i = 0; i < m_rows.size(); ++i) {
        Vtl15CwgrRangeModifierPrivate* row = m_rows.at(i);
        for (QWidget* widget : row->widgets())
            m_layout->removeWidget(widget);
        // Rows 0 and 1 brought the header labels of their column groups, and row 0 the spacer, so
        // these go with them.
        if (i == 0) {
            for (const Header& header : kHeaders)
                removeItemAt(m_layout, 0, header.offset);
            removeItemAt(m_layout, 0, kSpacerColumn);
        } else if (i == 1) {
            for (const Header& header : kHeaders)
                removeItemAt(m_layout, 0, kSecondGroupColumn + header.offset);
        }
        // The row's destructor destroys its widgets.
        row->hide();
        // Deferred, so a row whose own signal led here still exists when that signal returns. Once
        // out of m_rows it counts as unknown to senderRow().
        row->deleteLater();
    }
    m_rows.clear();
}

void Vtl15CwgrRangeModifier::setRanges(const QList<Vtl15CmgrVerticalRange*>* ranges, QObject* owner)
{
    removeRows();
    // The pointer is kept, not a copy: later changes to the list show through ranges(), but rows
    // are only added or removed here.
    m_ranges = ranges;
    m_rangesOwner = owner;
    m_hasRangesOwner = owner != nullptr;
    if (!m_layout)
        return;
    const QList<Vtl15CmgrVerticalRange*> list = this->ranges();
    // A null entry gets a row too, so that row and range indexes stay equal.
    for (int i = 0; i < list.size(); ++i) {
        auto* row = new Vtl15CwgrRangeModifierPrivate(this);
        row->hide();
        m_rows.append(row);
        // Filled before the connections below, so the first values cannot come back as edits.
        fillRow(i);
        placeRow(i, row);
        connect(row, &Vtl15CwgrRangeModifierPrivate::signalChanged, this,
                &Vtl15CwgrRangeModifier::slotValueChanged);
        connect(row, &Vtl15CwgrRangeModifierPrivate::signalChangedAuto, this,
                &Vtl15CwgrRangeModifier::slotChangedAuto);
        connect(row->setButton(), &QAbstractButton::clicked, this,
                &Vtl15CwgrRangeModifier::signalSetRangeButtonClicked);
    }
    // Gives the header labels their text; placeRow() creates them empty.
    retranslate();
}

void Vtl15CwgrRangeModifier::placeRow(int index, Vtl15CwgrRangeModifierPrivate* row)
{
    // Grid row 0 holds the headers, so indexes 0 and 1 share row 1, and index 5 lands in row 3.
    const int gridRow = index / 2 + 1;
    const int column = firstColumn(index);
    const QList<QWidget*> widgets = row->widgets();
    for (int i = 0; i < widgets.size(); ++i)
        m_layout->addWidget(widgets.at(i), gridRow, column + i);
    // Later rows stand under the headers made for the first two.
    if (index > 1)
        return;
    for (const Header& header : kHeaders)
        m_layout->addWidget(new QLabel(this), 0, column + header.offset);
    if (index == 0)
        m_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
                          kSpacerColumn);
}

void Vtl15CwgrRangeModifier::retranslate()
{
    setTitle(tr(kTitle));
    for (int column : {0, kSecondGroupColumn}) {
        for (const Header& header : kHeaders) {
            // With fewer than two rows a column group has no labels, and its positions are empty.
            QLayoutItem* item = m_layout->itemAtPosition(0, column + header.offset);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            if (!label)
                continue;
            label->setText(tr(header.text));
            label->setObjectName(
                QStringLiteral("LabelTitle%1%2").arg(0).arg(column + header.offset));
        }
    }
    const QList<Vtl15CmgrVerticalRange*> list = ranges();
    // Both sizes are checked because the rows outlast a list whose owner was destroyed.
    for (int i = 0; i < m_rows.size() && i < list.size(); ++i)
        if (list.at(i))
            m_rows.at(i)->setName(list.at(i)->name());
}

void Vtl15CwgrRangeModifier::fillRow(int index)
{
    const QList<Vtl15CmgrVerticalRange*> list = ranges();
    Vtl15CwgrRangeModifierPrivate* row = m_rows.value(index);
    Vtl15CmgrVerticalRange* range = list.value(index);
    // value() gives null for an index outside either list, so a row without a range keeps what it
    // shows.
    if (!row || !range)
        return;
    row->setName(range->name());
    row->setAutomatic(range->isAutoScale());
    row->setMinimum(range->range().from());
    row->setMaximum(range->range().to());
}

// The counterpart of fillRow(): the bounds come from the row, so they are only as exact as its
// boxes.
void Vtl15CwgrRangeModifier::writeRow(int index)
{
    const QList<Vtl15CmgrVerticalRange*> list = ranges();
    Vtl15CwgrRangeModifierPrivate* row = m_rows.value(index);
    Vtl15CmgrVerticalRange* range = list.value(index);
    if (!row || !range)
        return;
    range->setAutoScale(row->isAutomatic());
    range->setRange(Vtl15CmgrDoubleRange(row->minimum(), row->maximum()));
}

// Common ranges are updated a second time because one listed before its members would have used
// their old bounds in the first pass. The rows are filled last, from the final values.
void Vtl15CwgrRangeModifier::refresh()
{
    const QList<Vtl15CmgrVerticalRange*> list = ranges();
    for (Vtl15CmgrVerticalRange* range : list)
        if (range)
            range->update();
    // The common ranges span their members, which are up to date only now.
    for (Vtl15CmgrVerticalRange* range : list)
        if (auto* common = dynamic_cast<Vtl15CmgrVerticalCommonRange*>(range))
            common->update();
    for (int i = 0; i < m_rows.size() && i < list.size(); ++i)
        fillRow(i);
}

int Vtl15CwgrRangeModifier::senderRow() const
{
    // Valid only in a slot called by a row's signal; otherwise, or for a row already removed, the
    // result is -1 and the slots do nothing.
    return m_rows.indexOf(qobject_cast<Vtl15CwgrRangeModifierPrivate*>(sender()));
}

void Vtl15CwgrRangeModifier::slotChangedAuto(bool bAuto)
{
    const int index = senderRow();
    if (index < 0)
        return;
    // Stretched ranges were set to manual, so the display is left before the range becomes
    // automatic. If bAuto is true, the comparison further down then finds the flag already set and
    // does not refresh or signal again.
    if (m_separateGraphs) {
        applySeparateGraphs(false);
        emit signalSetRangeButtonClicked();
        if (Vtl15CmgrVerticalRange* range = ranges().value(index))
            range->setAutoScale(true);
        refresh();
        emit signalRangeChanged();
    }
    Vtl15CmgrVerticalRange* range = ranges().value(index);
    // A toggle that matches the range's state causes no refresh and no signal.
    if (range && range->isAutoScale() != bAuto) {
        range->setAutoScale(bAuto);
        refresh();
        emit signalRangeChanged();
    }
}

void Vtl15CwgrRangeModifier::slotValueChanged()
{
    const int index = senderRow();
    if (index < 0)
        return;
    Vtl15CwgrRangeModifierPrivate* row = m_rows.at(index);
    if (m_separateGraphs) {
        // Leaving the display rewrites the rows; what the user typed in this one wins.
        const double minimum = row->minimum();
        const double maximum = row->maximum();
        const bool automatic = row->isAutomatic();
        applySeparateGraphs(false);
        row->setMinimum(minimum);
        row->setMaximum(maximum);
        row->setAutomatic(automatic);
    }
    // Write, refresh, signal: listeners find the ranges already updated.
    writeRow(index);
    refresh();
    emit signalRangeChanged();
}

void Vtl15CwgrRangeModifier::setSeparateGraphs(bool separate)
{
    // The signal follows even if the state was already the wanted one.
    applySeparateGraphs(separate);
    emit signalRangeChanged();
}

void Vtl15CwgrRangeModifier::rememberAutomaticFlags(bool separate)
{
    // Only entering the display records the flags. On leaving, the stretched ranges are manual,
    // and reading them then would lose the flags to be restored.
    if (!separate || !m_commander)
        return;
    Vtl15CmgrVerticalRange* left = m_commander->selectedRange(Bank_Left);
    Vtl15CmgrVerticalRange* right = m_commander->selectedRange(Bank_Right);
    m_leftWasAutomatic = left && left->isAutoScale();
    m_rightWasAutomatic = right && right->isAutoScale();
}

// Keeps only the automatic flags, not the old bounds: on leaving, calculators created with
// separate false work the bounds out from the ranges as they are then.
void Vtl15CwgrRangeModifier::applySeparateGraphs(bool separate)
{
    // Stretching twice (or stretching back what was never stretched) would lose the ranges.
    if (separate == m_separateGraphs)
        return;
    m_separateGraphs = separate;
    // Has to come before the loop, which turns the automatic flags off.
    rememberAutomaticFlags(separate);
    int leftIndex = -1;
    for (int side : {0, 1}) {
        const std::unique_ptr<Vtl15IwgrSeparateGraphCalc> calc = createScaleCalc(side, separate);
        // Both scales on one range: it is stretched once, as the left scale's.
        if (side == 1 && calc->index() >= 0 && calc->index() == leftIndex)
            continue;
        // If both scales use range 2, side 0 stores 2 here and side 1 is skipped.
        if (side == 0)
            leftIndex = calc->index();
        const bool wasAutomatic = side == 0 ? m_leftWasAutomatic : m_rightWasAutomatic;
        // A negative index matches no row, so applyRange() then changes nothing.
        applyRange(calc->index(), calc->calculate(), separate ? false : wasAutomatic);
    }
}

void Vtl15CwgrRangeModifier::setCommander(Vtl15CmgrVerticalRangeCommander* commander)
{
    m_commander = commander;
}

std::unique_ptr<Vtl15IwgrSeparateGraphCalc>
Vtl15CwgrRangeModifier::createScaleCalc(int side, bool separate) const
{
    // Read anew on each call, so the right scale's calculator is given the list after the left
    // scale's range was changed.
    const QList<Vtl15CmgrVerticalRange*> list = ranges();
    if (side == 1)
        return std::make_unique<Vtl15CwgrSeparateGraphCalcRightScale>(separate, list, m_commander);
    return std::make_unique<Vtl15CwgrSeparateGraphCalcLeftScale>(separate, list, m_commander);
}

void Vtl15CwgrRangeModifier::applyRange(int index, const Vtl15CmgrDoubleRange& range,
                                        bool automatic)
{
    Vtl15CwgrRangeModifierPrivate* row = m_rows.value(index);
    // Without a row the range is left alone too.
    if (!row)
        return;
    row->setAutomatic(automatic);
    row->setMinimum(range.from());
    row->setMaximum(range.to());
    // The range takes the exact bounds: the boxes show two decimals, and a small range read
    // back from them would collapse.
    if (Vtl15CmgrVerticalRange* target = ranges().value(index)) {
        // For example, 0.001 to 0.004 would come back as 0.00 to 0.00.
        target->setAutoScale(automatic);
        target->setRange(range);
    }
}

void Vtl15CwgrRangeModifier::showEvent(QShowEvent* event)
{
    const QList<Vtl15CmgrVerticalRange*> list = ranges();
    // Catches up with changes made to the ranges while the box was hidden. If the list has another
    // length by now, the rows no longer match it and are left as they are.
    if (m_rows.size() == list.size())
        for (int i = 0; i < m_rows.size(); ++i)
            fillRow(i);
    QGroupBox::showEvent(event);
}

void Vtl15CwgrRangeModifier::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange)
        retranslate();
}

} // namespace Vtl15
