#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QSettings;

namespace Vtl15 {

// The setting that holds the AES-128 key of the analyzers' identification records, as 32
// hexadecimal digits. It overrides the program's own key (kDefaultAnalyzerKeyText), which a fresh
// installation uses; the program itself can override both through
// Vtl15CecCryptoController::setAnalyzerKeyOverride.
constexpr char kAnalyzerKeySetting[] = "Security/IdentificationKey";

// The program's key of the identification records (cards, identification files and the analyzer
// identity of archives): one value wherever the key is used, the one the analyzer simulator codes
// its cards with.
constexpr char kDefaultAnalyzerKeyText[] = "00112233445566778899aabbccddeeff";

// The 16 bytes of kDefaultAnalyzerKeyText.
QByteArray defaultAnalyzerKey();

// The 16 key bytes of a text of exactly 32 hexadecimal digits (surrounding blanks ignored);
// empty for any other text.
QByteArray analyzerKeyFromText(const QString& text);

// The key held by these settings under kAnalyzerKeySetting; the default key when the setting is
// missing or empty. A malformed setting gives the default key too, with a warning that names the
// setting (never its value), so that a typing error cannot lock every card out.
QByteArray analyzerKeyFromSettings(const QSettings& settings);

// The key with which identification records are decoded: the one the program gave, else the one
// of the application's settings (analyzerKeyFromSettings). Never empty. Any thread.
QByteArray storedAnalyzerKey();

} // namespace Vtl15
