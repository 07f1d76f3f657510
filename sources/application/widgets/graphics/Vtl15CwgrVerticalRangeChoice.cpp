/*
 * Offers one list of ranges in two combo boxes and reports a choice in either as a bank and a
 * range. refill rebuilds both boxes and m_indexes together, so a row number means the same range
 * in both; the change slots and setCurrentRange translate between row and range through that map.
 * Changes to the list are made with the boxes' signals blocked and so announce no selection. A
 * language change rewrites the texts in place and leaves the rows as they are.
 */
#include "Vtl15CwgrVerticalRangeChoice.h"

#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CwgHtmlComboBox.h"

#include <QtCore/QEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

#include <mutex>

// The scale button's picture lives in this static library; it is registered once, before the
// first range choice loads it.
static void initChartScaleResources()
{
    // Q_INIT_RESOURCE does not link from inside a namespace, so this helper stands outside Vtl15.
    Q_INIT_RESOURCE(chartscale);
}

namespace Vtl15 {

namespace {

const char* const kScaleButtonIcon = ":/pixmaps/dialogs/generals/icon_chart_set_scale.png";

QSpacerItem* flexibleSpacer(int width)
{
    // The vertical policy is Ignored, so a spacer only shares out the bar's width and has no say
    // in its height.
    return new QSpacerItem(width, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
}

// The ranges are named after their waveforms, whose names carry subscripts as HTML.
QComboBox* rangeComboBox(QWidget* parent, int maxVisibleItems)
{
    auto* box = new Vtl15CwgHtmlComboBox(parent);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMaxVisibleItems(maxVisibleItems);
    return box;
}

} // namespace

Vtl15CwgrVerticalRangeChoice::Vtl15CwgrVerticalRangeChoice(QWidget* parent)
    : QFrame(parent)
{
    // The controls have to exist before retranslateUi, which sets the button's text and minimum
    // width.
    setupLayout();
    retranslateUi();
}

Vtl15CwgrVerticalRangeChoice::~Vtl15CwgrVerticalRangeChoice() = default;

void Vtl15CwgrVerticalRangeChoice::setupLayout()
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(kMarginPx, kMarginPx, kMarginPx, kMarginPx);
    m_layout->setSpacing(kSpacingPx);

    m_left = rangeComboBox(this, kLeftMaxVisibleItems);
    connect(m_left, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Vtl15CwgrVerticalRangeChoice::slotLeftRangeChanged);
    m_layout->addWidget(m_left);
    m_leftSpacer = flexibleSpacer(0);
    m_layout->addItem(m_leftSpacer);

    static std::once_flag registered;
    std::call_once(registered, initChartScaleResources);
    m_scaleButton = new QPushButton(this);
    m_scaleButton->setCheckable(true);
    m_scaleButton->setObjectName(QStringLiteral("ButtonSetScale"));
    m_scaleButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_scaleButton->setMinimumWidth(kScaleButtonMinimumWidthPx);
    m_scaleButton->setIcon(QIcon(QString::fromLatin1(kScaleButtonIcon)));
    connect(m_scaleButton, &QPushButton::toggled, this,
            &Vtl15CwgrVerticalRangeChoice::signalRangeModifierVisible);
    m_layout->addWidget(m_scaleButton);

    // The layout owns the spacer once it is added; the pointer is kept so that
    // setMiddleChoiceVisible can resize it.
    m_middleSpacer = flexibleSpacer(kMiddleSpacerWidthPx);
    m_layout->addItem(m_middleSpacer);
    m_middle = new Vtl15CwgHtmlComboBox(this);
    m_layout->addWidget(m_middle);
    m_rightSpacer = flexibleSpacer(0);
    m_layout->addItem(m_rightSpacer);

    m_right = rangeComboBox(this, kRightMaxVisibleItems);
    connect(m_right, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Vtl15CwgrVerticalRangeChoice::slotRightRangeChanged);
    m_layout->addWidget(m_right);
}

void Vtl15CwgrVerticalRangeChoice::setRanges(const QList<Vtl15CmgrVerticalRange*>& ranges)
{
    m_ranges = ranges;
    refill();
}

void Vtl15CwgrVerticalRangeChoice::clearRanges()
{
    m_ranges.clear();
    refill();
}

void Vtl15CwgrVerticalRangeChoice::addRange(Vtl15CmgrVerticalRange* range)
{
    if (!range)
        return;
    m_ranges.append(range);
    refill();
}

void Vtl15CwgrVerticalRangeChoice::removeRange(Vtl15CmgrVerticalRange* range)
{
    if (!range)
        return;
    // Drops every occurrence, since addRange appends without looking for duplicates.
    m_ranges.removeAll(range);
    refill();
}

QComboBox* Vtl15CwgrVerticalRangeChoice::comboBox(Bank bank) const
{
    if (bank == Bank_Left)
        return m_left;
    if (bank == Bank_Right)
        return m_right;
    return nullptr;
}

void Vtl15CwgrVerticalRangeChoice::setCurrentRange(Bank bank, Vtl15CmgrVerticalRange* range)
{
    // The map is searched by value: the first row holding the range is taken, and a range that is
    // null or not listed gives -1, which clears the selection. Setting the row that is already
    // current emits nothing, so no signalRangeSelected follows then.
    if (QComboBox* box = comboBox(bank))
        box->setCurrentIndex(m_indexes.key(range, -1));
}

void Vtl15CwgrVerticalRangeChoice::setMiddleChoiceVisible(bool visible)
{
    m_middle->setVisible(visible);
    // The gap belongs to the middle choice: with the box hidden the spacer shrinks to a fixed
    // width of 0, so that it no longer takes a share of the bar.
    if (visible)
        m_middleSpacer->changeSize(kMiddleSpacerWidthPx, 0, QSizePolicy::MinimumExpanding,
                                   QSizePolicy::Ignored);
    else
        m_middleSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Ignored);
    // A spacer does not tell its layout about a new size, so the layout's cached sizes have to be
    // dropped here or the change would not show.
    m_layout->invalidate();
}

void Vtl15CwgrVerticalRangeChoice::setScaleButtonVisible(bool visible)
{
    m_scaleButton->setVisible(visible);
}

void Vtl15CwgrVerticalRangeChoice::slotLeftRangeChanged(int index)
{
    // A row without an entry in m_indexes, such as -1 after the selection is cleared, yields a
    // null range.
    emit signalRangeSelected(Bank_Left, m_indexes.value(index, nullptr));
}

void Vtl15CwgrVerticalRangeChoice::slotRightRangeChanged(int index)
{
    emit signalRangeSelected(Bank_Right, m_indexes.value(index, nullptr));
}

// Goes over m_ranges twice, first for ranges with a waveform and then for those without. index
// counts combo box rows, including the separator, which gets no map entry. With A and C having a
// waveform and B none, the list A, B, C gives A row 0, C row 1, the separator row 2 and B row 3.
void Vtl15CwgrVerticalRangeChoice::refill()
{
    if (!m_left || !m_right)
        return;
    // Clearing a box and adding its first item both change the current row; blocked, they do not
    // reach the listeners as choices. The previous block state is kept and put back at the end, so
    // a caller's own block outlasts the refill.
    const bool leftBlocked = m_left->blockSignals(true);
    const bool rightBlocked = m_right->blockSignals(true);
    m_left->clear();
    m_right->clear();
    m_indexes.clear();
    int index = 0;
    for (Vtl15CmgrVerticalRange* range : qAsConst(m_ranges)) {
        if (!range || !range->waveform())
            continue;
        m_left->addItem(range->name());
        m_right->addItem(range->name());
        m_indexes.insert(index++, range);
    }
    bool separated = false;
    for (Vtl15CmgrVerticalRange* range : qAsConst(m_ranges)) {
        if (!range || range->waveform())
            continue;
        if (!separated) {
            m_left->insertSeparator(index);
            m_right->insertSeparator(index);
            ++index;
            separated = true;
        }
        m_left->addItem(range->name());
        m_right->addItem(range->name());
        m_indexes.insert(index++, range);
    }
    m_left->blockSignals(leftBlocked);
    m_right->blockSignals(rightBlocked);
}

void Vtl15CwgrVerticalRangeChoice::retranslateUi()
{
    if (m_scaleButton) {
        // Set before the size hint is read, because the hint depends on the text. A hint of 95 px
        // gives a minimum of 95, one of 60 px leaves it at 80.
        m_scaleButton->setText(tr("Set scale"));
        // At least 80 px, and never narrower than its text in the language shown: a bar short
        // of room gives way in its choices.
        m_scaleButton->setMinimumWidth(
            qMax(kScaleButtonMinimumWidthPx, m_scaleButton->sizeHint().width()));
    }
    for (Vtl15CmgrVerticalRange* range : qAsConst(m_ranges)) {
        if (!range)
            continue;
        // The row is looked up rather than counted, because skipped null ranges, the separator and
        // the two-pass order make it differ from the position in m_ranges. setItemText leaves the
        // current row alone, so a new language does not change the selection.
        const int index = m_indexes.key(range, -1);
        if (index < 0)
            continue;
        m_left->setItemText(index, range->name());
        m_right->setItemText(index, range->name());
    }
}

void Vtl15CwgrVerticalRangeChoice::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange)
        retranslateUi();
}

} // namespace Vtl15
