#include "Vtl15CsxplMeasurementsUser.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CplMeasurementsUser.h"

#include <array>

namespace Vtl15 {
namespace {

// The stored quantity groups, by index: U, I, P, E, Coef, Asym, Temp. The temperature group came
// later: a file without it shows the group's defaults (hidden, opaque cyan) instead of losing the
// colour to an absent value.
struct Group
{
    const char* visibility;
    const char* color;
    const char* absentVisibility;
    const char* absentColor;
};

constexpr std::array<Group, 7> kGroups{{
    {"U_visibility", "U_color", "", ""},
    {"I_visibility", "I_color", "", ""},
    {"P_visibility", "P_color", "", ""},
    {"E_visibility", "E_color", "", ""},
    {"Coef_visibility", "Coef_color", "", ""},
    {"Asym_visibility", "Asym_color", "", ""},
    {"Temp_visibility", "Temp_color", "FALSE", "00ffffff"},
}};

// The attribute's text; the given text when it is absent or empty.
QString textOr(const QDomElement& element, const char* name, const char* absent)
{
    const QString text = textAttribute(element, QString::fromLatin1(name));
    return text.isEmpty() ? QString::fromLatin1(absent) : text;
}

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
        const Group& group = kGroups[i];
        m_user->setVisible(textToBool(textOr(element, group.visibility, group.absentVisibility)),
                           int(i));
    }
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        const Group& group = kGroups[i];
        m_user->setColor(textToColor(textOr(element, group.color, group.absentColor)), int(i));
    }
    return Status_Ok;
}

} // namespace Vtl15
