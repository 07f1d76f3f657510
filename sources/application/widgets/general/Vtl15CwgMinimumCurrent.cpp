/*
 * Builds a checkable group box around one spin box and two labels and passes values through to
 * them. The children are held in guarded pointers that turn null when a child is deleted, so the
 * forwarders test their pointer first. Value changes and check-box toggles end in the same
 * argument-less signal, so a listener has to read the state back.
 */
#include "Vtl15CwgMinimumCurrent.h"

#include "Vtl15CwgDoubleSpinBox.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <limits>

namespace Vtl15 {

namespace {

// NaN compares unequal to everything, itself included, so callers have to test for it with
// std::isnan.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr int kSpinBoxMinimumWidth = 150;
constexpr int kDecimals = 2;

QLabel* makeLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// The item has no parent; QLayout::addItem takes ownership of it.
QSpacerItem* makeSpacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

Vtl15CwgMinimumCurrent::Vtl15CwgMinimumCurrent(QWidget* parent)
    : Vtl15CwgGroupBox(parent)
{
    setCheckable(true);
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(2);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_unitLabel = makeLabel(this);
    m_infoLabel = makeLabel(this);
    m_spinBox = new Vtl15CwgDoubleSpinBox(this);
    m_spinBox->setObjectName(QStringLiteral("minimumCurrentSpinBox"));
    m_spinBox->setLayoutDirection(Qt::LeftToRight);
    m_spinBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_spinBox->setMinimumWidth(kSpinBoxMinimumWidth);
    m_layout->addWidget(m_spinBox);
    m_layout->addWidget(m_unitLabel);
    // Two equal expanding spacers share the spare width, which centres the information between the
    // unit and the right edge.
    m_layout->addItem(makeSpacer());
    m_layout->addWidget(m_infoLabel);
    m_layout->addItem(makeSpacer());
    connect(m_spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Vtl15CwgMinimumCurrent::signalChanged);
    connect(this, &QGroupBox::toggled, this, &Vtl15CwgMinimumCurrent::signalChanged);
    m_spinBox->setDecimals(kDecimals);
}

void Vtl15CwgMinimumCurrent::setMaximum(double maximum)
{
    if (m_spinBox)
        m_spinBox->setMaximum(maximum);
}

void Vtl15CwgMinimumCurrent::setMinimum(double minimum)
{
    if (m_spinBox)
        m_spinBox->setMinimum(minimum);
}

void Vtl15CwgMinimumCurrent::setValue(double value)
{
    if (m_spinBox)
        m_spinBox->setValue(value);
}

double Vtl15CwgMinimumCurrent::maximum() const
{
    return m_spinBox ? m_spinBox->maximum() : kNoValue;
}

double Vtl15CwgMinimumCurrent::minimum() const
{
    return m_spinBox ? m_spinBox->minimum() : kNoValue;
}

double Vtl15CwgMinimumCurrent::value() const
{
    return m_spinBox ? m_spinBox->value() : kNoValue;
}

void Vtl15CwgMinimumCurrent::setRange(double minimum, double maximum)
{
    // The qualified call goes straight to Qt's version and passes by any setRange the derived box
    // declares.
    if (m_spinBox)
        m_spinBox->QDoubleSpinBox::setRange(minimum, maximum);
}

void Vtl15CwgMinimumCurrent::setSingleStep(double step)
{
    if (m_spinBox)
        m_spinBox->setSingleStep(step);
}

void Vtl15CwgMinimumCurrent::setDecimals(int decimals)
{
    if (m_spinBox)
        m_spinBox->setDecimals(decimals);
}

void Vtl15CwgMinimumCurrent::setUnitText(const QString& text)
{
    if (m_unitLabel && m_unitLabel->text() != text)
        m_unitLabel->setText(text);
}

void Vtl15CwgMinimumCurrent::setInfoText(const QString& text)
{
    if (m_infoLabel)
        m_infoLabel->setText(text);
}

void Vtl15CwgMinimumCurrent::setEditable(bool editable)
{
    // The base version has to be named: this class's own setInteractive calls setEditable, so an
    // unqualified call would recurse without end.
    Vtl15CwgGroupBox::setInteractive(editable);
    if (m_spinBox)
        m_spinBox->setEditable(editable);
}

} // namespace Vtl15
