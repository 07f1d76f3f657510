/*
 * Moves one wire's curve-view settings between the bound Vtl15CplCurvesUser and the attributes of
 * one element. Visibility and scale are addressed by quantity, voltage or current, while a colour
 * is addressed by a channel index that liveChannelIndex finds from the quantity and the wire.
 * Background and grid depend on neither. Writing and reading apply the same channel test, so they
 * leave out the colours in the same cases.
 */
#include "Vtl15IsxplCurvesUser.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CplCurvesUser.h"

namespace Vtl15 {
namespace {

const QString kVoltageVisibility = QStringLiteral("U_visibility");
const QString kCurrentVisibility = QStringLiteral("I_visibility");
const QString kVoltageColor = QStringLiteral("U_color");
const QString kCurrentColor = QStringLiteral("I_color");
const QString kVoltageScale = QStringLiteral("U_scale");
const QString kCurrentScale = QStringLiteral("I_scale");
const QString kBackground = QStringLiteral("background");
const QString kGrid = QStringLiteral("grid");

} // namespace

Vtl15IsxplCurvesUser::Vtl15IsxplCurvesUser(Vtl15CplCurvesUser* user, Wire wire, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_user(user)
    , m_wire(wire)
{
}

void Vtl15IsxplCurvesUser::writeElement(QDomElement& element)
{
    using User = Vtl15CplCurvesUser;
    // A negative index stands for no channel, which is the case for Wire_None.
    const int voltageChannel = liveChannelIndex(User::Index_Voltage, m_wire);
    const int currentChannel = liveChannelIndex(User::Index_Current, m_wire);
    setTextAttribute(element, kVoltageVisibility,
                     boolToText(m_user->isVisible(User::Index_Voltage)));
    setTextAttribute(element, kCurrentVisibility,
                     boolToText(m_user->isVisible(User::Index_Current)));
    // The colours are written as a pair or not at all: with a voltage channel of 2 and a current
    // channel of -1, neither attribute appears.
    if (voltageChannel >= 0 && currentChannel >= 0) {
        setTextAttribute(element, kVoltageColor, colorToText(m_user->color(voltageChannel)));
        setTextAttribute(element, kCurrentColor, colorToText(m_user->color(currentChannel)));
    }
    // The file keeps the scale only as on or off; readElement turns it back into 1 or 0.
    setTextAttribute(element, kVoltageScale, onOffToText(m_user->scale(User::Index_Voltage)));
    setTextAttribute(element, kCurrentScale, onOffToText(m_user->scale(User::Index_Current)));
    setTextAttribute(element, kBackground, colorToText(m_user->background()));
    setTextAttribute(element, kGrid, colorToText(m_user->grid()));
}

Status Vtl15IsxplCurvesUser::readElement(const QDomElement& element)
{
    using User = Vtl15CplCurvesUser;
    const int voltageChannel = liveChannelIndex(User::Index_Voltage, m_wire);
    const int currentChannel = liveChannelIndex(User::Index_Current, m_wire);
    m_user->setVisible(textToBool(textAttribute(element, kVoltageVisibility)), User::Index_Voltage);
    m_user->setVisible(textToBool(textAttribute(element, kCurrentVisibility)), User::Index_Current);
    // Without both channels the model's colours stay as they are, even if the element carries
    // colour attributes.
    if (voltageChannel >= 0 && currentChannel >= 0) {
        m_user->setColor(textToColor(textAttribute(element, kVoltageColor)), voltageChannel);
        m_user->setColor(textToColor(textAttribute(element, kCurrentColor)), currentChannel);
    }
    // The model takes the scale as a number, so a text that reads as on sets 1 and any other sets
    // 0.
    m_user->setScale(textToOnOff(textAttribute(element, kVoltageScale)) ? 1 : 0,
                     User::Index_Voltage);
    m_user->setScale(textToOnOff(textAttribute(element, kCurrentScale)) ? 1 : 0,
                     User::Index_Current);
    // Background and grid belong to no channel, so they are set outside the test above, also for a
    // codec without a wire.
    m_user->setBackground(textToColor(textAttribute(element, kBackground)));
    m_user->setGrid(textToColor(textAttribute(element, kGrid)));
    return Status_Ok;
}

} // namespace Vtl15
