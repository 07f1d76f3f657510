#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QSettings;

namespace Vtl15 {

// The setting that holds the AES-128 key of the analyzers' identification records, as 32
// hexadecimal digits. The program has no built-in key: until the setting (or the program, through
// Vtl15CecCryptoController::setAnalyzerKeyOverride) supplies one, identification records cannot
// be decoded.
constexpr char kAnalyzerKeySetting[] = "Security/IdentificationKey";

// The 16 key bytes of a text of exactly 32 hexadecimal digits (surrounding blanks ignored);
// empty for any other text.
QByteArray analyzerKeyFromText(const QString& text);

// The key held by these settings under kAnalyzerKeySetting. Empty when the setting is missing or
// malformed, with a warning that names the setting (never its value).
QByteArray analyzerKeyFromSettings(const QSettings& settings);

// The key with which identification records are decoded: the one the program gave, else the one
// of the application's settings (analyzerKeyFromSettings). Empty when there is none. Any thread.
QByteArray storedAnalyzerKey();

} // namespace Vtl15
