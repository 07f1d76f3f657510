#include "CommonRepresentationsClamps.h"

#include "CommonRepresentationsTexts.h"

#include <libintl.h>

namespace CommonRepresentations {
namespace {

constexpr char kTextDomain[] = "vantrel";

struct ClampTexts
{
    ClampType code;
    const char* displayName;
    bool displayNameTranslated;
    const char* codeName;  // null: no entry
    const char* label;     // null: no entry
    const char* shortName; // null: no entry
};

// Ascending by code; every valid clamp code has a row.
constexpr ClampTexts kClampTexts[] = {
    {ClampType_None, "None", true, "None", "None", "None"},
    {ClampType_V16, "V-16(A), V-27(A), V-38(A)", false, "V-16", "V-x(A)", "V16"},
    {ClampType_K12, "K-12(A)", false, "K-12", "K-12(A)", "K12"},
    {ClampType_K23, "K-23(A)", false, "K-23", "K-23(A)", "K23"},
    {ClampType_K34, "K-34(A)", false, "K-34", "K-34(A)", "K34"},
    {ClampType_K45, "K-45(A)", false, "K-45", "K-45(A)", "K45"},
    {ClampType_WQx, "WQ-x", false, nullptr, nullptr, nullptr},
    {ClampType_WQXx, "WQX-x", false, nullptr, nullptr, nullptr},
    {ClampType_Vx6, "V-16A6, V-27A6, V-38A6", false, "V-x6", "V-xA6", "Vx6"},
    {ClampType_Vx1, "V-16A1, V-27A1, V-38A1", false, "V-x1", "V-xA1", "Vx1"},
    {ClampType_KPS40A, "K-PS 40A", false, "K-PS 40A", "K-PS 40A", "KPS40A"},
    {ClampType_KPS400A, "K-PS 400A", false, "K-PS 400A", "K-PS 400A", "KPS400A"},
    {ClampType_Auto, "Auto", true, "AUTO", "AUTO", "AUTO"},
    {ClampType_V16A, "V-16A, V-27A, V-38A", false, "V-16A", "V-xA", nullptr},
    {ClampType_K12A, "K-12A", false, "K-12A", "K-12A", nullptr},
    {ClampType_K23A, "K-23A", false, "K-23A", "K-23A", nullptr},
    {ClampType_K34A, "K-34A", false, "K-34A", "K-34A", nullptr},
    {ClampType_K45A, "K-45A", false, "K-45A", "K-45A", nullptr},
    {ClampType_WQxA, "WQ-xA", false, nullptr, nullptr, nullptr},
    {ClampType_WQXxA, "WQX-xA", false, nullptr, nullptr, nullptr},
    {ClampType_VxA6, "V-16A6A, V-27A6A, V-38A6A", false, "V-xA6", "V-xA6", nullptr},
    {ClampType_VxA1, "V-16A1A, V-27A1A, V-38A1A", false, "V-xA1", "V-xA1", nullptr},
    {ClampType_NotSet, "None", true, nullptr, nullptr, nullptr},
};

struct ClampName
{
    const char* text;
    ClampType code;
};

// The texts the name parser accepts, in ascending code order.
constexpr ClampName kAcceptedClampNames[] = {
    {"None", ClampType_None},     {"V16", ClampType_V16},         {"V-16", ClampType_V16},
    {"K12", ClampType_K12},       {"K-12", ClampType_K12},        {"K23", ClampType_K23},
    {"K-23", ClampType_K23},      {"K34", ClampType_K34},         {"K-34", ClampType_K34},
    {"K45", ClampType_K45},       {"K-45", ClampType_K45},        {"Vx6", ClampType_Vx6},
    {"V-x6", ClampType_Vx6},      {"Vx1", ClampType_Vx1},         {"V-x1", ClampType_Vx1},
    {"KPS40A", ClampType_KPS40A}, {"KPS400A", ClampType_KPS400A}, {"AUTO", ClampType_Auto},
};

constexpr unsigned char kLastCodeNameCode = ClampType_VxA1;

const ClampTexts* clampTextsOf(unsigned char code)
{
    for (const ClampTexts& row : kClampTexts) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

std::string columnText(unsigned char code, const char* ClampTexts::*column)
{
    const ClampTexts* row = clampTextsOf(code);
    if (!row || !(row->*column))
        return noValueText();
    return row->*column;
}

// std::string's comparison counts every byte of the input, embedded zero bytes included.
bool equalsText(const std::string& text, const char* candidate)
{
    return candidate && text == candidate;
}

} // namespace

std::string clampDisplayName(unsigned char code)
{
    const ClampTexts* row = clampTextsOf(code);
    if (!row)
        return std::string();
    if (row->displayNameTranslated)
        return dgettext(kTextDomain, row->displayName);
    return row->displayName;
}

std::string clampCodeName(unsigned char code)
{
    return columnText(code, &ClampTexts::codeName);
}

std::string clampLabel(unsigned char code)
{
    return columnText(code, &ClampTexts::label);
}

std::string clampShortName(unsigned char code)
{
    return columnText(code, &ClampTexts::shortName);
}

ClampType clampFromName(const std::string& text)
{
    for (const ClampName& name : kAcceptedClampNames) {
        if (equalsText(text, name.text))
            return name.code;
    }
    return ClampType_None;
}

ClampType clampFromCodeName(const std::string& text)
{
    for (const ClampTexts& row : kClampTexts) {
        if (row.code <= kLastCodeNameCode && equalsText(text, row.codeName))
            return row.code;
    }
    return ClampType_None;
}

bool isValidClamp(unsigned char code)
{
    return clampTextsOf(code) != nullptr;
}

ClampType validClamp(unsigned char code)
{
    return isValidClamp(code) ? static_cast<ClampType>(code) : ClampType_None;
}

unsigned char validClampCode(ClampType clamp)
{
    return validClamp(clamp);
}

} // namespace CommonRepresentations
