/*
 * Carries two numbers between the document's GPS section and a pair of spin boxes: populate sets
 * the boxes' ranges, load shows the stored values and store writes them back. An edit in either
 * box is re-emitted as the page's signalDataChanged, which the constructor ties to slotChanged, so
 * both boxes share one change path.
 */
#include "Vtl15CwvAnalyzerGps.h"

#include "Vtl15Cps.h"
#include "Vtl15CpsGps.h"

#include <cmath>
#include <limits>

namespace Vtl15 {

Vtl15CwvAnalyzerGps::Vtl15CwvAnalyzerGps(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    m_ui.setupUi(this);
    m_threshold = m_ui.TimeSplitThresholdSpinBox;
    m_factor = m_ui.SynchroCoefSpinBox;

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
    m_ui.retranslateUi(this);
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
    // The negated test also catches NaN, which fails the comparison and would make the cast to
    // quint16 undefined.
    if (!(threshold >= 0.0))
        threshold = 0.0;
    // For example, 12.9 was cut to 12 and stays 12, while 70000 becomes 65535.
    threshold = std::fmin(threshold, double(std::numeric_limits<quint16>::max()));
    gps.setResynchronisationThreshold(quint16(threshold));
    // An infinite or NaN factor is not written, so the section keeps its previous one.
    if (std::isfinite(m_factor->value()))
        gps.setResynchronisationFactor(m_factor->value());
}

void Vtl15CwvAnalyzerGps::updateEditable()
{
    m_threshold->setEditable(isEditable());
    m_factor->setEditable(isEditable());
}

} // namespace Vtl15
