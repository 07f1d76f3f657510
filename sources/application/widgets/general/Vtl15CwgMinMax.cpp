#include "Vtl15CwgMinMax.h"

#include "Vtl15CwgDoubleSpinBox.h"

#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

Vtl15CwgMinMax::Vtl15CwgMinMax(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgMinMax"));
    resize(94, 50);
    setStyleSheet(QString());
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    m_maximum = new Vtl15CwgDoubleSpinBox(this);
    m_maximum->setObjectName(QStringLiteral("maximum"));
    m_minimum = new Vtl15CwgDoubleSpinBox(this);
    m_minimum->setObjectName(QStringLiteral("minimum"));
    for (Vtl15CwgDoubleSpinBox* box : {m_maximum, m_minimum}) {
        box->setLayoutDirection(Qt::LeftToRight);
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(box);
    }
    connect(m_minimum, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15CwgMinMax::slotMinChanged);
    connect(m_maximum, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15CwgMinMax::slotMaxChanged);
}

void Vtl15CwgMinMax::setEditable(bool editable)
{
    m_minimum->setEditable(editable);
    m_maximum->setEditable(editable);
}

void Vtl15CwgMinMax::slotMinChanged()
{
    if (m_maximum->value() < m_minimum->value())
        m_maximum->setValue(m_minimum->value());
    emit signalChanged();
}

void Vtl15CwgMinMax::slotMaxChanged()
{
    if (m_minimum->value() > m_maximum->value())
        m_minimum->setValue(m_maximum->value());
    emit signalChanged();
}

} // namespace Vtl15
