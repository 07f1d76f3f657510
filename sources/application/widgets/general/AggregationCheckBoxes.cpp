/*
 * Builds a column of check boxes from an enumeration and keeps "All" and the aggregate boxes in
 * agreement. The enumerator value is both the key of a box and its bit in the masks. A box's new
 * state enters through stateChanged, which applies the rules with signals blocked and then
 * reports; setCheckedMask and setVisibleMask also block, but report only a difference.
 * combinedState condenses a group of boxes into one state, on which both the display of "All" and
 * its click rule rest.
 */
#include "AggregationCheckBoxes.h"

#include "Vtl15CwgCheckBox.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

AggregationCheckBoxes::AggregationCheckBoxes(QFrame* frame, const QMetaEnum& checks,
                                             StateReport report)
    : m_frame(frame)
    , m_report(std::move(report))
{
    m_layout = new QVBoxLayout(frame);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The map is sorted by value, so m_checks keeps the declaration order that boxes() and
    // setTexts() need. The enumeration must contain the value 1, because the "All" box is later
    // used without a null test.
    for (int index = 0; index < checks.keyCount(); ++index) {
        auto* box = new Vtl15CwgCheckBox(frame);
        const int check = checks.value(index);
        m_boxes.insert(check, box);
        m_checks.append(check);
        box->setObjectName(QString::fromLatin1(checks.key(index)));
        m_layout->addWidget(box);
    }
    m_separator = new QFrame(frame);
    m_separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // Index 1 is the place below the first box, so "All" must be declared first for the line to
    // stand under it.
    m_layout->insertWidget(1, m_separator);
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setTristate(it.key() == kAll);
}

QList<Vtl15CwgCheckBox*> AggregationCheckBoxes::boxes() const
{
    QList<Vtl15CwgCheckBox*> boxes;
    for (int check : m_checks)
        boxes.append(m_boxes.value(check));
    return boxes;
}

bool AggregationCheckBoxes::counts(const Vtl15CwgCheckBox* box) const
{
    // Not isVisible(): a frame that is not on screen (a page not shown yet, a hidden tab) must
    // report and show the same choice as one on screen.
    return box->isVisibleTo(m_frame);
}

// Hidden boxes are included: with 2 and 4 checked and box 4 hidden this gives 6, while
// reportedMask gives 2.
int AggregationCheckBoxes::checkedMask() const
{
    int mask = 0;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.key() != kAll && it.value()->isChecked())
            mask |= it.key();
    }
    return mask;
}

int AggregationCheckBoxes::visibleMask() const
{
    int mask = 0;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (counts(it.value()))
            mask |= it.key();
    }
    return mask;
}

int AggregationCheckBoxes::enabledMask() const
{
    int mask = 0;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.value()->isEnabled())
            mask |= it.key();
    }
    return mask;
}

void AggregationCheckBoxes::setEnabledMask(int mask)
{
    // Forcing wins over the mask: mask 7 with forced mask 2 enables boxes 1 and 4 only.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setEnabled((mask & it.key()) != 0 && (m_forcedMask & it.key()) == 0);
}

// Enables every box that is not forced, which overrides an earlier setEnabledMask; a narrower
// enabled mask has to be set after this call. Checked states are left alone.
void AggregationCheckBoxes::setForcedMask(int mask)
{
    mask &= ~kAll;
    m_forcedMask = 0;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        const bool forced = (mask & it.key()) != 0;
        it.value()->setEnabled(!forced);
        if (forced)
            m_forcedMask |= it.key();
    }
}

void AggregationCheckBoxes::setCheckedMask(int mask)
{
    const int before = checkedMask();
    // Blocked so that the boxes emit nothing one by one; the outcome is reported once at the end.
    blockBoxes(true);
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.key() != kAll)
            it.value()->setChecked((mask & it.key()) != 0);
    }
    showAllForAggregates();
    const int after = checkedMask();
    blockBoxes(false);
    // The comparison covers hidden boxes too, the reported value does not, so a change of a hidden
    // box alone reports the same value again.
    if (after != before)
        m_report(after & visibleMask());
}

void AggregationCheckBoxes::setVisibleMask(int mask)
{
    // Only what "All" shows follows the boxes now counted. Running the click rule of "All" here
    // would rewrite the choice: a fully checked column would be cleared, a column with only its
    // forced boxes checked would get every free box checked.
    const int before = reportedMask();
    blockBoxes(true);
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setVisible((mask & it.key()) != 0);
    showAllForAggregates();
    blockBoxes(false);
    // With 2 and 4 checked, hiding box 4 takes the mask from 6 to 2 and is reported; showing an
    // unchecked box is not.
    const int after = reportedMask();
    if (after != before)
        m_report(after);
}

void AggregationCheckBoxes::setSeparatorVisible(bool visible)
{
    m_separator->setVisible(visible);
}

bool AggregationCheckBoxes::isSeparatorVisible() const
{
    return m_separator->isVisibleTo(m_frame);
}

void AggregationCheckBoxes::setInteractive(bool interactive)
{
    for (Vtl15CwgCheckBox* box : qAsConst(m_boxes))
        box->setInteractive(interactive);
}

void AggregationCheckBoxes::setTexts(const QStringList& texts, const QString& missingText)
{
    for (int index = 0; index < m_checks.size(); ++index)
        m_boxes.value(m_checks.at(index))
            ->setText(index < texts.size() ? texts.at(index) : missingText);
}

void AggregationCheckBoxes::stateChanged(QObject* sender, int state)
{
    // A sender that is none of the boxes leaves 0 here and takes the aggregate branch, which only
    // brings "All" up to date.
    int check = 0;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.value() == sender)
            check = it.key();
    }
    blockBoxes(true);
    if (check == kAll) {
        applyAllRule(state);
    } else {
        showAllForAggregates();
        m_boxes.value(kAll)->update();
    }
    blockBoxes(false);
    m_report(reportedMask());
}

bool AggregationCheckBoxes::isInGroup(int check, Group group) const
{
    // "All" belongs to no group, otherwise its own state would enter the combination it is meant
    // to show.
    if (check == kAll)
        return false;
    switch (group) {
    case Group_All: return true;
    case Group_Forced: return (m_forcedMask & check) != 0;
    case Group_Free: return (m_forcedMask & check) == 0;
    }
    return false;
}

// Takes the state of the first counted box and stops at the first that differs. The results match
// Qt's values 0, 1 and 2, so they compare directly with Qt::CheckState. With box 2 forced and
// checked and boxes 4 and 8 free and unchecked, the forced group gives 2, the free group 0 and all
// together 1.
int AggregationCheckBoxes::combinedState(Group group) const
{
    int combined = kNone;
    for (int check : m_checks) {
        const Vtl15CwgCheckBox* box = m_boxes.value(check);
        if (!isInGroup(check, group) || !counts(box))
            continue;
        const int state = box->checkState();
        if (combined == kNone)
            combined = state;
        else if (combined != state)
            return kMixed;
    }
    return combined;
}

bool AggregationCheckBoxes::blockBoxes(bool block) const
{
    bool previous = false;
    // The state of the last box stands for all of them, as this class blocks and unblocks them
    // only together.
    for (Vtl15CwgCheckBox* box : m_boxes)
        previous = box->blockSignals(block);
    return previous;
}

void AggregationCheckBoxes::setFreeBoxes(Qt::CheckState state)
{
    // Restores the earlier block instead of simply lifting it: applyAllRule calls this in the
    // middle of its work and must not have "All" emit afterwards.
    const bool previous = blockBoxes(true);
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (isInGroup(it.key(), Group_Free))
            it.value()->setCheckState(state);
    }
    blockBoxes(previous);
}

void AggregationCheckBoxes::showAllForAggregates()
{
    Vtl15CwgCheckBox* all = m_boxes.value(kAll);
    switch (combinedState(Group_All)) {
    case Qt::Checked: all->setChecked(true); break;
    case Qt::Unchecked: all->setChecked(false); break;
    // Covers differing boxes and also kNone, when no aggregate box is counted.
    default: all->setCheckState(Qt::PartiallyChecked); break;
    }
}

void AggregationCheckBoxes::applyAllRule(int state)
{
    // "All" is tri-state, so a click moves it unchecked -> partially checked -> checked ->
    // unchecked; the state it arrives at tells what it showed before the click.
    Vtl15CwgCheckBox* all = m_boxes.value(kAll);
    const bool previous = blockBoxes(true);
    switch (state) {
    case Qt::PartiallyChecked: {
        // Was unchecked: turn the free boxes over when they agree.
        const int free = combinedState(Group_Free);
        if (free == Qt::Unchecked)
            setFreeBoxes(Qt::Checked);
        else if (free == Qt::Checked)
            setFreeBoxes(Qt::Unchecked);
        // With nothing forced and every free box just checked, both groups give 2 and "All" moves
        // on to checked. A forced box left unchecked makes the groups differ, and "All" stays
        // partially checked.
        const int freeNow = combinedState(Group_Free);
        if (freeNow == combinedState(Group_All)) {
            if (freeNow == Qt::Unchecked)
                all->setChecked(false);
            else if (freeNow == Qt::Checked)
                all->setChecked(true);
        }
        break;
    }
    case Qt::Checked: {
        // Was mixed: complete the column when the forced boxes are all on, else clear it.
        const int forced = combinedState(Group_Forced);
        if (forced == Qt::Checked) {
            setFreeBoxes(Qt::Checked);
        } else {
            setFreeBoxes(Qt::Unchecked);
            all->setCheckState(forced == kMixed ? Qt::PartiallyChecked : Qt::Unchecked);
        }
        break;
    }
    case Qt::Unchecked:
        // Was checked: clear the free boxes; checked forced boxes keep "All" mixed.
        setFreeBoxes(Qt::Unchecked);
        // With nothing forced combinedState gives kNone, which also differs from unchecked; the
        // test of the forced mask keeps "All" unchecked then.
        if (combinedState(Group_Forced) != Qt::Unchecked && m_forcedMask != 0)
            all->setCheckState(Qt::PartiallyChecked);
        break;
    default: break;
    }
    blockBoxes(previous);
    all->update();
}

} // namespace Vtl15
