#include "Vtl15CwvAnalyzerGps.h"

#include "Vtl15Cps.h"
#include "Vtl15CpsGps.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

// One titled row: caption, spin box without decimals, unit.
QGroupBox* row(QWidget* parent, const QString& groupName, const QString& layoutName,
               const QString& captionName, const QString& boxName, const QString& unitName,
               QLabel** caption, Vtl15CwgDoubleSpinBox** box, QLabel** unit)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(groupName);
    auto* layout = new QGridLayout(group);
    layout->setObjectName(layoutName);
    *caption = new QLabel(group);
    (*caption)->setObjectName(captionName);
    layout->addWidget(*caption, 0, 0);
    *box = new Vtl15CwgDoubleSpinBox(group);
    (*box)->setObjectName(boxName);
    (*box)->setDecimals(0);
    layout->addWidget(*box, 0, 1);
    *unit = new QLabel(group);
    (*unit)->setObjectName(unitName);
    layout->addWidget(*unit, 0, 2);
    layout->setColumnStretch(0, 1);
    return group;
}

} // namespace

Vtl15CwvAnalyzerGps::Vtl15CwvAnalyzerGps(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    setObjectName(QStringLiteral("Vtl15CwvAnalyzerGps"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_thresholdGroup =
        row(this, QStringLiteral("groupBox"), QStringLiteral("gridLayout_2"),
            QStringLiteral("label_1_1"), QStringLiteral("TimeSplitThresholdSpinBox"),
            QStringLiteral("label_1_3"), &m_thresholdLabel, &m_threshold, &m_thresholdUnit);
    grid->addWidget(m_thresholdGroup, 0, 0);
    m_factorGroup = row(this, QStringLiteral("groupBox_2"), QStringLiteral("gridLayout_3"),
                        QStringLiteral("label_1_2"), QStringLiteral("SynchroCoefSpinBox"),
                        QStringLiteral("label_1_4"), &m_factorLabel, &m_factor, &m_factorUnit);
    grid->addWidget(m_factorGroup, 1, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    retranslate();

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvAnalyzerGps::slotChanged));
    connect(m_threshold, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    connect(m_factor, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    m_threshold->setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvAnalyzerGps::retranslate()
{
    m_thresholdGroup->setTitle(tr("Time resynchronisation threshold"));
    m_thresholdLabel->setText(tr("Time resynchronisation threshold"));
    m_thresholdUnit->setText(tr("s"));
    m_factorGroup->setTitle(tr("Resynchronisation factor"));
    m_factorLabel->setText(tr("Resynchronisation factor"));
    m_factorUnit->setText(tr("%"));
}

void Vtl15CwvAnalyzerGps::populate()
{
    const Vtl15CpsGps& gps = document().gps();
    m_threshold->setRange(gps.resynchronisationThresholdRange());
    m_factor->setRange(gps.resynchronisationFactorRange());
}

void Vtl15CwvAnalyzerGps::load()
{
    const Vtl15CpsGps& gps = document().gps();
    m_threshold->setValue(gps.resynchronisationThreshold());
    m_factor->setValue(gps.resynchronisationFactor());
}

void Vtl15CwvAnalyzerGps::store()
{
    Vtl15CpsGps& gps = document().gps();
    // The spin box keeps the value in the section's range; the bounds only guard the
    // conversion against a range that does not fit 16 bits.
    double threshold = std::trunc(m_threshold->value());
    if (!(threshold >= 0.0))
        threshold = 0.0;
    threshold = std::fmin(threshold, double(std::numeric_limits<quint16>::max()));
    gps.setResynchronisationThreshold(quint16(threshold));
    if (std::isfinite(m_factor->value()))
        gps.setResynchronisationFactor(m_factor->value());
}

void Vtl15CwvAnalyzerGps::updateEditable()
{
    m_threshold->setEditable(isEditable());
    m_factor->setEditable(isEditable());
}

} // namespace Vtl15
