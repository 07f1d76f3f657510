/*
 * Joins a text-less check box and a label in one row without gaps. The box holds the only check
 * state, and its signals are wired straight to those of the widget, so whatever silences the box
 * silences the widget's relayed signals too.
 */
#include "Vtl15CwgCheckBoxHtml.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace Vtl15 {

Vtl15CwgCheckBoxHtml::Vtl15CwgCheckBoxHtml(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_checkBox = new QCheckBox(this);
    QSizePolicy boxPolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // setSizePolicy replaces the whole policy, so the height-for-width flag is carried over from
    // the old one.
    boxPolicy.setHeightForWidth(m_checkBox->sizePolicy().hasHeightForWidth());
    m_checkBox->setSizePolicy(boxPolicy);
    connect(m_checkBox, &QCheckBox::stateChanged, this, &Vtl15CwgCheckBoxHtml::signalStateChanged);
    connect(m_checkBox, &QCheckBox::clicked, this, &Vtl15CwgCheckBoxHtml::signalClicked);
    connect(m_checkBox, &QCheckBox::pressed, this, &Vtl15CwgCheckBoxHtml::signalPressed);
    connect(m_checkBox, &QCheckBox::released, this, &Vtl15CwgCheckBoxHtml::signalReleased);
    connect(m_checkBox, &QCheckBox::toggled, this, &Vtl15CwgCheckBoxHtml::signalToggled);

    m_label = new QLabel(this);
    QSizePolicy labelPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    labelPolicy.setHeightForWidth(m_label->sizePolicy().hasHeightForWidth());
    m_label->setSizePolicy(labelPolicy);

    layout->addWidget(m_checkBox);
    layout->addWidget(m_label);
}

void Vtl15CwgCheckBoxHtml::setText(const QString& text)
{
    m_label->setText(text);
    // Plain text is read as markup as well, so a literal "<" must be passed escaped.
    m_label->setTextFormat(Qt::RichText);
}

QString Vtl15CwgCheckBoxHtml::text() const
{
    // Returns the markup as it was set, not the rendered words.
    return m_label->text();
}

bool Vtl15CwgCheckBoxHtml::isChecked() const
{
    return m_checkBox->isChecked();
}

void Vtl15CwgCheckBoxHtml::setChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}

void Vtl15CwgCheckBoxHtml::setCheckedSilently(bool checked)
{
    // Blocks the box, where the relayed signals start; the earlier blocking state returns at the
    // end of the scope.
    const QSignalBlocker blocker(m_checkBox);
    m_checkBox->setChecked(checked);
}

} // namespace Vtl15
