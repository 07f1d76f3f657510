#pragma once

#include <string>

namespace CommonRepresentations {

// One-byte code of the clamp (current probe) model attached to the current inputs. Codes 17 to 25
// are the twins of 1 to 9 for the other connector variant (suffix A). The valid codes are 0 to 11,
// 16 to 25 and 255; every other byte is not a clamp code.
enum ClampType : unsigned char {
    ClampType_None = 0,
    ClampType_V16 = 1,
    ClampType_K12 = 2,
    ClampType_K23 = 3,
    ClampType_K34 = 4,
    ClampType_K45 = 5,
    ClampType_WQx = 6,
    ClampType_WQXx = 7,
    ClampType_Vx6 = 8,
    ClampType_Vx1 = 9,
    ClampType_KPS40A = 10,
    ClampType_KPS400A = 11,
    ClampType_Auto = 16,
    ClampType_V16A = 17,
    ClampType_K12A = 18,
    ClampType_K23A = 19,
    ClampType_K34A = 20,
    ClampType_K45A = 21,
    ClampType_WQxA = 22,
    ClampType_WQXxA = 23,
    ClampType_VxA6 = 24,
    ClampType_VxA1 = 25,
    ClampType_NotSet = 255
};

// The texts of a clamp code never fail. The display name of 0 and 255 is the gettext translation
// of "None", of 16 that of "Auto" (text domain "vantrel"); a code without a display name gives the
// empty text. The other three give "---" for a code without an entry in their column.
std::string clampDisplayName(unsigned char code);
std::string clampCodeName(unsigned char code);
std::string clampLabel(unsigned char code);
std::string clampShortName(unsigned char code);

// The code of an accepted name: the short names and the code names of codes 0 to 16, exactly and
// case-sensitively ("V16" and "V-16" both give 1). Any other text gives ClampType_None.
ClampType clampFromName(const std::string& text);

// The code whose code name equals the text exactly (codes 0 to 25, so "V-16A" gives 17); any other
// text gives ClampType_None.
ClampType clampFromCodeName(const std::string& text);

// True for the valid clamp codes.
bool isValidClamp(unsigned char code);

// The code itself when it is a valid clamp code, otherwise ClampType_None.
ClampType validClamp(unsigned char code);
unsigned char validClampCode(ClampType clamp);

} // namespace CommonRepresentations
