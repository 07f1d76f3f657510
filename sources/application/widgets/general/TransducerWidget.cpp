/*
 * Lays out a checkable group with three number boxes and a calculator button for each, and hands
 * out a primary and a secondary rating. The checked button decides which quantity is derived: its
 * box is disabled, and values() works from the other two when asked. Edits in the boxes and the
 * group's check mark are passed on as one valueChanged signal, which setValues holds back while it
 * fills the boxes. Ranges should be set before values, as the values are bounded by them.
 */
#include "TransducerWidget.h"

#include "Vtl15CwgDoubleSpinBox.h"

#include "DiscreteRange.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <cmath>

namespace Vtl {

namespace {

constexpr int kBoxMinimumWidth = 104;
// The group's least width, the room of the rows in English.
constexpr int kLeastWidth = 242;

// The weight is on QFont's integer scale, where 50 is normal and 75 is bold.
QFont tahoma(int weight)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setWeight(weight);
    return font;
}

QFrame* horizontalLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

TransducerWidget::TransducerWidget(QWidget* parent)
    : Vtl15CwgGroupBox(parent)
{
    setCheckable(true);
    setChecked(true);
    setFont(tahoma(75));

    // Children inherit the group's font, so without one of their own the rows would turn bold
    // along with the title.
    const QFont childFont = tahoma(50);
    const QIcon calculator(
        QStringLiteral(":/pixmaps/modules/configuration/defaults/icon_calculator.png"));
    // Radio buttons with the same parent exclude one another, so making this widget the parent of
    // all three keeps a single quantity computed without a button group.
    auto makeButton = [this, &childFont, &calculator]() {
        auto* button = new QRadioButton(this);
        button->setIcon(calculator);
        button->setFont(childFont);
        return button;
    };
    auto makeBox = [this, &childFont]() {
        auto* box = new Vtl15::Vtl15CwgDoubleSpinBox(this);
        box->setMinimumWidth(kBoxMinimumWidth);
        box->setFont(childFont);
        return box;
    };
    auto makeLabel = [this, &childFont]() {
        auto* label = new QLabel(this);
        label->setFont(childFont);
        return label;
    };

    // Qt's default tab order follows construction, so the calculator buttons come before the
    // number boxes.
    m_primaryName = makeLabel();
    m_secondaryName = makeLabel();
    m_ratioName = makeLabel();
    m_primaryUnit = makeLabel();
    m_secondaryUnit = makeLabel();
    m_computePrimary = makeButton();
    m_computeSecondary = makeButton();
    m_computeRatio = makeButton();
    m_primary = makeBox();
    m_secondary = makeBox();
    m_ratio = makeBox();
    m_secondary->setDecimals(2);
    m_ratio->setDecimals(2);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(9);
    grid->setVerticalSpacing(2);
    grid->addWidget(m_primaryName, 0, 0);
    grid->addWidget(m_computePrimary, 0, 1);
    grid->addWidget(m_primary, 0, 2, 1, 2);
    grid->addWidget(m_primaryUnit, 0, 4);
    grid->addWidget(horizontalLine(this), 1, 0, 1, 5);
    // The secondary rating spans grid rows 2 and 3, which is why the next line sits in row 4 and
    // the ratio in row 5.
    grid->addWidget(m_secondaryName, 2, 0, 2, 1);
    grid->addWidget(m_computeSecondary, 2, 1, 2, 1);
    grid->addWidget(m_secondary, 2, 2, 2, 2);
    grid->addWidget(m_secondaryUnit, 2, 4, 2, 1);
    grid->addWidget(horizontalLine(this), 4, 0, 1, 5);
    grid->addWidget(m_ratioName, 5, 0);
    grid->addWidget(m_computeRatio, 5, 1);
    grid->addWidget(m_ratio, 5, 2, 1, 2);

    m_computeRatio->setChecked(true);
    // The buttons are not connected yet, so checking one above does not disable its box; this call
    // does.
    setComputed(Quantity_Ratio);
    setUnit(QStringLiteral("A"));
    retranslate();

    // A switch toggles two buttons, the one released and the one pressed. Only the pressed one
    // acts, so setComputed runs once with the new quantity.
    const auto computeOn = [this](QRadioButton* button, int quantity) {
        connect(button, &QRadioButton::toggled, this, [this, quantity](bool checked) {
            if (checked)
                setComputed(quantity);
        });
    };
    computeOn(m_computePrimary, Quantity_Primary);
    computeOn(m_computeSecondary, Quantity_Secondary);
    computeOn(m_computeRatio, Quantity_Ratio);
    // These signals also fire when code changes a box, so a caller filling the widget has to block
    // its signals, as setValues does.
    for (Vtl15::Vtl15CwgDoubleSpinBox* box : {m_primary, m_secondary, m_ratio})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &TransducerWidget::valueChanged);
    connect(this, &QGroupBox::toggled, this, &TransducerWidget::valueChanged);
}

TransducerWidget::TransducerWidget(const QString& title, const QString& unit, QWidget* parent)
    : TransducerWidget(parent)
{
    setTitle(title);
    setUnit(unit);
}

void TransducerWidget::setUnit(const QString& unit)
{
    m_primaryUnit->setText(unit);
    m_secondaryUnit->setText(unit);
}

QString TransducerWidget::unit() const
{
    // The label is the only place the unit is kept; setUnit gives both labels the same text, so
    // either could answer.
    return m_primaryUnit->text();
}

void TransducerWidget::retranslate()
{
    // The names are looked up in the "QObject" translation context, not this class's own. The
    // title and the unit stay as the caller set them.
    m_primaryName->setText(QCoreApplication::translate("QObject", "Primary"));
    m_secondaryName->setText(QCoreApplication::translate("QObject", "Secondary"));
    m_ratioName->setText(QCoreApplication::translate("QObject", "Ratio"));
}

QSize TransducerWidget::minimumSizeHint() const
{
    QSize hint = Vtl15CwgGroupBox::minimumSizeHint();
    // A hint of 200 is raised to 242, while one of 260 stays.
    hint.setWidth(qMax(hint.width(), kLeastWidth));
    return hint;
}

void TransducerWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed, which renews the row names
    // while the widget is open.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}

void TransducerWidget::setComputed(int quantity)
{
    // Only the boxes' enabled state changes here. Which quantity values() derives is read from the
    // buttons, so a caller who wants another one computed has to check its button.
    m_primary->setEnabled(quantity != Quantity_Primary);
    m_secondary->setEnabled(quantity != Quantity_Secondary);
    m_ratio->setEnabled(quantity != Quantity_Ratio);
}

int TransducerWidget::computedQuantity() const
{
    if (m_computePrimary->isChecked())
        return Quantity_Primary;
    if (m_computeSecondary->isChecked())
        return Quantity_Secondary;
    return Quantity_Ratio;
}

QPair<double, double> TransducerWidget::values() const
{
    switch (computedQuantity()) {
    case Quantity_Primary:
        // A secondary of 5 and a ratio of 20 give a primary of 100. The product is returned as
        // calculated, not limited to the primary box's range.
        return qMakePair(m_secondary->value() * m_ratio->value(), m_secondary->value());
    case Quantity_Secondary:
        // The ratio box starts at 0.01, so the quotient is finite.
        return qMakePair(m_primary->value(), m_primary->value() / m_ratio->value());
    // With the ratio computed, both ratings are the user's own entries and the ratio box plays no
    // part.
    default: return qMakePair(m_primary->value(), m_secondary->value());
    }
}

void TransducerWidget::setValues(double primary, double secondary)
{
    // The earlier state is kept and restored at the end, so a caller that has already blocked the
    // signals, as the controller's load does, still has them blocked afterwards.
    const bool wasBlocked = blockSignals(true);
    // A rating not set yet is shown as the other one, so that the ratio reads 1; with neither
    // set both show the smallest secondary rating. A box left to a NaN would show its maximum.
    double shownPrimary = primary;
    double shownSecondary = secondary;
    // The unset cases are settled before the bounds are applied: (NaN, 5) becomes (5, 5), and
    // (NaN, NaN) becomes the secondary minimum twice.
    if (!std::isfinite(primary) && !std::isfinite(secondary)) {
        shownSecondary = m_secondary->minimum();
        shownPrimary = shownSecondary;
    } else if (!std::isfinite(primary)) {
        shownPrimary = secondary;
    } else if (!std::isfinite(secondary)) {
        shownSecondary = primary;
    }
    m_primary->setValue(qBound(m_primary->minimum(), shownPrimary, m_primary->maximum()));
    m_secondary->setValue(qBound(m_secondary->minimum(), shownSecondary, m_secondary->maximum()));
    // The ratio is that of the ratings shown: a rating the box brings into its range changes the
    // quotient with it.
    m_ratio->setValue(m_primary->value() / m_secondary->value());
    blockSignals(wasBlocked);
}

void TransducerWidget::setRanges(const Vtl15::DiscreteRange& primary,
                                 const Vtl15::DiscreteRange& secondary,
                                 const Vtl15::DiscreteRange& ratio)
{
    // A new range can move the value a box holds and so raise valueChanged; a caller that is only
    // loading blocks the signals around this call.
    m_primary->setRange(primary);
    m_secondary->setRange(secondary);
    m_ratio->setRange(ratio);
}

void TransducerWidget::setEditable(bool editable, bool computeEnabled)
{
    for (Vtl15::Vtl15CwgDoubleSpinBox* box : {m_primary, m_secondary, m_ratio})
        box->setEditable(editable);
    // A disabled button keeps its check mark, so values() goes on deriving the same quantity while
    // the widget is read-only.
    for (QRadioButton* button : {m_computePrimary, m_computeSecondary, m_computeRatio})
        button->setEnabled(editable && computeEnabled);
}

// An unknown quantity gets the ratio button, matching computedQuantity, which also falls back to
// the ratio.
QRadioButton* TransducerWidget::computeButton(int quantity) const
{
    switch (quantity) {
    case Quantity_Primary: return m_computePrimary;
    case Quantity_Secondary: return m_computeSecondary;
    default: return m_computeRatio;
    }
}

} // namespace Vtl
