#pragma once

namespace CommonRepresentations {

// Guarded conversions of the one-byte fields of the recording-configuration frames. Each pair (to
// the field's enumerator value / back to the byte) is the identity on the field's domain and
// differs only in what it does outside it: throw, or replace the value by the field's fallback.
// The averaging pair is in CommonRepresentationsAveraging.h, the clamp pair in
// CommonRepresentationsClamps.h.

// Flags of the parameter word (threshold kind, bit 3: 0 "Absolute", 1 "Percentage"; measurement
// base, bit 8; bit 9). Domain 0 and 1; any other byte throws std::out_of_range ("map::at"), which
// ends the frame operation.
unsigned char thresholdKindFromFlag(unsigned char flag);
unsigned char thresholdKindFlag(unsigned char thresholdKind);
unsigned char measurementBaseFromFlag(unsigned char flag);
unsigned char measurementBaseFlag(unsigned char measurementBase);
unsigned char parameterBit9FromFlag(unsigned char flag);
unsigned char parameterBit9Flag(unsigned char value);

// Fields with a fallback: a byte outside the domain is replaced by the fallback. Nothing throws.
unsigned char toCodeOf3(unsigned char byte); // 0 to 2, fallback 0
unsigned char fromCodeOf3(unsigned char code);
unsigned char toCodeOf5(unsigned char byte); // 0 to 4, fallback 0
unsigned char fromCodeOf5(unsigned char code);
unsigned char toFlagOfGroup(unsigned char byte); // 0 and 1, fallback 0
unsigned char fromFlagOfGroup(unsigned char flag);
unsigned char toCodeOf11(unsigned char byte); // 0 to 10, fallback 0
unsigned char fromCodeOf11(unsigned char code);
unsigned char toCode40To65(unsigned char byte); // 40, 50 and 65, fallback 40
unsigned char fromCode40To65(unsigned char code);
unsigned char toFlagDefault1(unsigned char byte); // 0 and 1, fallback 1
unsigned char fromFlagDefault1(unsigned char flag);
unsigned char toFlagDefault0(unsigned char byte); // 0 and 1, fallback 0
unsigned char fromFlagDefault0(unsigned char flag);

// A one-byte number 1 to 4. Outside it validPointNumber throws std::invalid_argument
// ("Invalid number for conversion!") and validPointEnum std::invalid_argument
// ("Invalid enum for conversion!").
unsigned char validPointNumber(unsigned char number);
unsigned char validPointEnum(unsigned char value);

// A one-byte code translated by the table 1-12 to 1-12, 13 to 0, 14-16 to 14-16, in either
// direction; every other byte gives 0.
unsigned char frameCodeTable(unsigned char code);

} // namespace CommonRepresentations
