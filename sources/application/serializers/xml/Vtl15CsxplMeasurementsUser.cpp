#include "Vtl15CsxplMeasurementsUser.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CplMeasurementsUser.h"

#include <array>

namespace Vtl15 {
namespace {

// The stored quantity groups, by index: U, I, P, E, Coef, Asym (the temperature is not stored).
struct Group
{
    const char* visibility;
    const char* color;
};

constexpr std::array<Group, 6> kGroups{{
    {"U_visibility", "U_color"},
    {"I_visibility", "I_color"},
    {"P_visibility", "P_color"},
    {"E_visibility", "E_color"},
    {"Coef_visibility", "Coef_color"},
    {"Asym_visibility", "Asym_color"},
}};

} // namespace

Vtl15CsxplMeasurementsUser::Vtl15CsxplMeasurementsUser(Vtl15CplMeasurementsUser* user,
                                                       QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_user(user)
{
}

QString Vtl15CsxplMeasurementsUser::tagName() const
{
    return QStringLiteral("MeasurementsUser");
}

void Vtl15CsxplMeasurementsUser::writeElement(QDomElement& element)
{
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        setTextAttribute(element, QString::fromLatin1(kGroups[i].visibility),
                         boolToText(m_user->isVisible(int(i))));
    }
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        setTextAttribute(element, QString::fromLatin1(kGroups[i].color),
                         colorToText(m_user->color(int(i))));
    }
}

Status Vtl15CsxplMeasurementsUser::readElement(const QDomElement& element)
{
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        m_user->setVisible(
            textToBool(textAttribute(element, QString::fromLatin1(kGroups[i].visibility))), int(i));
    }
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        m_user->setColor(textToColor(textAttribute(element, QString::fromLatin1(kGroups[i].color))),
                         int(i));
    }
    return Status_Ok;
}

} // namespace Vtl15
