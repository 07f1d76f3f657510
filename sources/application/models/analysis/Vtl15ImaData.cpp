/*
 * Creates the control-signal formatter as a QObject child, so it is freed with the table, and
 * hands both signal texts straight on to it.
 */
#include "Vtl15ImaData.h"

#include "Vtl15CegControlSignalsFormater.h"

namespace Vtl15 {

Vtl15ImaData::Vtl15ImaData(QObject* parent)
    : QObject(parent)
    , m_controlSignals(new Vtl15CegControlSignalsFormater(this))
{
}

Vtl15ImaData::~Vtl15ImaData() = default;

void Vtl15ImaData::setControlSignal1Text(const QString& text)
{
    m_controlSignals->setFirstFrequency(text);
}

void Vtl15ImaData::setControlSignal2Text(const QString& text)
{
    m_controlSignals->setSecondFrequency(text);
}

} // namespace Vtl15
