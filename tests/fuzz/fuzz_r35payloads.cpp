// fuzz-links: vtl_telegrams_r35
// Arbitrary bytes to every payload decoder of the R35 telegrams: identity, status and card
// answers, settings, GSM, SIM and Wi-Fi payloads, live measurement requests and answers,
// directory and file payloads and the small value codecs. Each is offered the input as it is and cut or
// stretched to its exact size, so that every field reader sees it. Each must answer with a status
// and never read outside the bytes; a fixed-size record it accepted that encodes again must give
// its fixed size.

#include "AutomaticAccessoriesInfoDataContainer.h"
#include "AutomaticAccessoriesInfoParser.h"
#include "GsmStatus.h"
#include "GsmStatusSerializer.h"
#include "R35LiveFeatures.h"
#include "Vtl15CmfR35CurrentDirectoryChange.h"
#include "Vtl15CmfR35CurrentDirectoryList.h"
#include "Vtl15CmfR35CurrentDirectoryPrint.h"
#include "Vtl15CmfR35FileRead.h"
#include "Vtl15CmfR35FileWrite.h"
#include "Vtl15CmmR26Phasor.h"
#include "Vtl15CmmR35Harmonics.h"
#include "Vtl15CmmR35Parameters.h"
#include "Vtl15CmmR35TimePlot.h"
#include "Vtl15CmmR35Waveforms.h"
#include "Vtl15CmoR35DataRemoval.h"
#include "Vtl15CmsR35AnalyzerConfiguration.h"
#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CmsR35AnalyzerLanguage.h"
#include "Vtl15CmsR35AnalyzerStatus.h"
#include "Vtl15CmsR35ApnPassword.h"
#include "Vtl15CmsR35ClampsOrientation.h"
#include "Vtl15CmsR35ConnectionEnd.h"
#include "Vtl15CmsR35DiskInfo.h"
#include "Vtl15CmsR35DiskQuotaGeometry.h"
#include "Vtl15CmsR35GpsConfiguration.h"
#include "Vtl15CmsR35GsmAlarmList.h"
#include "Vtl15CmsR35GsmConfiguration.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CmsR35OperationProgress.h"
#include "Vtl15CmsR35RealTimeClock.h"
#include "Vtl15CmsR35RegistrationControl.h"
#include "Vtl15CmsR35SimCardPinChange.h"
#include "Vtl15CmsR35UnlockSimCard.h"
#include "Vtl15CmsR64WiFiConfiguration.h"
#include "Vtl15CssHQZR57msAnalyzerStatus_Entire.h"
#include "Vtl15CssR35String2Stream.h"
#include "Vtl15CssR35mfCurrentDirectoryChange_Entire.h"
#include "Vtl15CssR35mfCurrentDirectoryList_Entire.h"
#include "Vtl15CssR35mfCurrentDirectoryPrint_Entire.h"
#include "Vtl15CssR35mfFileName_Entire.h"
#include "Vtl15CssR35mfFileRead_Answer.h"
#include "Vtl15CssR35mfFileRead_Request.h"
#include "Vtl15CssR35mfFileSeekInfo_Entire.h"
#include "Vtl15CssR35mfFileWrite_Request.h"
#include "Vtl15CssR35mmHarmonics_Arguments.h"
#include "Vtl15CssR35mmHarmonics_Results.h"
#include "Vtl15CssR35mmParameters_Arguments.h"
#include "Vtl15CssR35mmParameters_Results.h"
#include "Vtl15CssR35mmPhasor_Entire.h"
#include "Vtl15CssR35mmTimePlot_Entire.h"
#include "Vtl15CssR35mmWaveforms_Arguments.h"
#include "Vtl15CssR35mmWaveforms_Results.h"
#include "Vtl15CssR35moDataRemoval_Entire.h"
#include "Vtl15CssR35msAnalyzerConfiguration_Entire.h"
#include "Vtl15CssR35msAnalyzerInfo_Entire.h"
#include "Vtl15CssR35msAnalyzerLanguage_Entire.h"
#include "Vtl15CssR35msAnalyzerStatus_Entire.h"
#include "Vtl15CssR35msApnPassword_Entire.h"
#include "Vtl15CssR35msClampsOrientation_Entire.h"
#include "Vtl15CssR35msConnectionEnd_Entire.h"
#include "Vtl15CssR35msDiskInfo_Entire.h"
#include "Vtl15CssR35msDiskQuotaGeometry_Entire.h"
#include "Vtl15CssR35msGpsConfiguration_Entire.h"
#include "Vtl15CssR35msGsmAlarmList_Entire.h"
#include "Vtl15CssR35msGsmConfiguration_Entire.h"
#include "Vtl15CssR35msIdentificationFile_Entire.h"
#include "Vtl15CssR35msOperationProgress_Entire.h"
#include "Vtl15CssR35msPin_Entire.h"
#include "Vtl15CssR35msRealTimeClock_Entire.h"
#include "Vtl15CssR35msRegistrationControl_Entire.h"
#include "Vtl15CssR35msSimCardPinChange_Entire.h"
#include "Vtl15CssR35msUnlockSimCard_Entire.h"
#include "Vtl15CssR57msAnalyzerStatus_Entire.h"
#include "Vtl15CssR57msIdentificationFile_Entire.h"
#include "Vtl15CssR64msWiFiConfiguration_Entire.h"
#include "Vtl15CssmgVectorFloatToChar.h"
#include "Vtl15CssmgVectorFloatToShort.h"
#include "Vtl15CssmsDateTime_FAT32FormatEntire.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

// The work is done by the initializer of a function-local static, so the handler is installed on
// the first call and later calls do nothing. It replaces the message handler of the whole process.
void silenceQtMessagesOnce()
{
    // The comma expression runs the void install call and then yields true, which gives the static
    // a value to hold.
    static const bool silenced =
        (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    Q_UNUSED(silenced);
}

// input repeated or cut to exactly size bytes (empty when input is empty).
QByteArray sized(const QByteArray& input, int size)
{
    // Appending an empty array adds nothing, so without this return the loop below would never end
    // for a positive size.
    if (input.isEmpty())
        return QByteArray();
    QByteArray bytes;
    // Whole copies are appended until the size is reached, then the surplus is cut: 3 input bytes
    // for size 8 grow to 9 and are cut to 8. An input already long enough is appended once and
    // cut. The result starts with the input's own first bytes, which the callers that derive a
    // size from a leading count rely on.
    while (bytes.size() < size)
        bytes.append(input);
    return bytes.left(size);
}

// Offers the input as it is and at the codec's size to a fresh record; an accepted record that
// encodes again must fill its fixed size (0: no fixed size).
template <typename Codec, typename Record>
void decode(const QByteArray& input, int fixedSize, Record prototype = Record())
{
    // With fixedSize 0 the second entry is empty, so such codecs see the input and then an empty
    // payload.
    for (const QByteArray& bytes : {input, sized(input, fixedSize)}) {
        // Each attempt starts from its own copy of the prototype, so nothing the first one decoded
        // can carry over into the second. Callers pass a prototype when the decoder needs a record
        // prepared beforehand.
        Record record = prototype;
        // A refusal is a normal outcome; the state it leaves in the record is not checked here.
        if (Codec(&record).deserialize(bytes) != Status_Ok)
            continue;
        QByteArray out;
        // An accepted record may still refuse to encode. Only a successful encoding of the wrong
        // length aborts, and the check also covers input accepted as it was given, whatever its
        // length.
        if (Codec(&record).serialize(out) == Status_Ok && fixedSize > 0 && out.size() != fixedSize)
            std::abort();
    }
}

// The sizes are literals that must change together with their codecs. With a stale one the second
// attempt has the wrong length, and an accepted record that encodes to the new length aborts.
void identityAndCard(const QByteArray& input)
{
    decode<Vtl15CssR35msAnalyzerInfo_Entire, Vtl15CmsR35AnalyzerInfo>(input, 23);
    // Three codecs share this one record type, and each must encode to the same 52 bytes.
    decode<Vtl15CssR35msAnalyzerStatus_Entire, Vtl15CmsR35AnalyzerStatus>(input, 52);
    decode<Vtl15CssR57msAnalyzerStatus_Entire, Vtl15CmsR35AnalyzerStatus>(input, 52);
    decode<Vtl15CssHQZR57msAnalyzerStatus_Entire, Vtl15CmsR35AnalyzerStatus>(input, 52);
    decode<Vtl15CssR35msIdentificationFile_Entire, Vtl15CmsR35IdentificationFile>(input, 48);
    // Size 0 turns off the length check for this codec, while the one above for the same record
    // type is held to 48.
    decode<Vtl15CssR57msIdentificationFile_Entire, Vtl15CmsR35IdentificationFile>(input, 0);
    decode<Vtl15CssR35msDiskInfo_Entire, Vtl15CmsR35DiskInfo>(input, 40);
    decode<Vtl15CssR35msDiskQuotaGeometry_Entire, Vtl15CmsR35DiskQuotaGeometry>(input, 16);
    decode<Vtl15CssR35msOperationProgress_Entire, Vtl15CmsR35OperationProgress>(input, 2);
    decode<Vtl15CssR35moDataRemoval_Entire, Vtl15CmoR35DataRemoval>(input, 4);
    decode<Vtl15CssR35msConnectionEnd_Entire, Vtl15CmsR35ConnectionEnd>(input, 1);
    decode<Vtl15CssR35msPin_Entire, Vtl15CmsR35Pin>(input, 3);
}

// These records do not depend on each other, so the order of the calls is free. The two with size
// 0 are only required to return from decoding and encoding.
void settings(const QByteArray& input)
{
    decode<Vtl15CssR35msRealTimeClock_Entire, Vtl15CmsR35RealTimeClock>(input, 10);
    decode<Vtl15CssR35msAnalyzerLanguage_Entire, Vtl15CmsR35AnalyzerLanguage>(input, 1);
    decode<Vtl15CssR35msAnalyzerConfiguration_Entire, Vtl15CmsR35AnalyzerConfiguration>(input, 1);
    decode<Vtl15CssR35msClampsOrientation_Entire, Vtl15CmsR35ClampsOrientation>(input, 4);
    decode<Vtl15CssR35msRegistrationControl_Entire, Vtl15CmsR35RegistrationControl>(input, 2);
    decode<Vtl15CssR35msGpsConfiguration_Entire, Vtl15CmsR35GpsConfiguration>(input, 6);
    decode<Vtl::AutomaticAccessoriesInfoParser, Vtl::AutomaticAccessoriesInfoDataContainer>(input,
                                                                                            24);
    decode<Vtl15CssR35msGsmConfiguration_Entire, Vtl15CmsR35GsmConfiguration>(input, 113);
    decode<Vtl15CssR35msApnPassword_Entire, Vtl15CmsR35ApnPassword>(input, 32);
    decode<Vtl15CssR35msGsmAlarmList_Entire, Vtl15CmsR35GsmAlarmList>(input, 81);
    decode<Vtl15CssR35msSimCardPinChange_Entire, Vtl15CmsR35SimCardPinChange>(input, 16);
    decode<Vtl15CssR35msUnlockSimCard_Entire, Vtl15CmsR35UnlockSimCard>(input, 16);
    decode<Vtl15CssR64msWiFiConfiguration_Entire, Vtl15CmsR64WiFiConfiguration>(input, 119);
    decode<GsmStatusSerializer, GsmStatus>(input, 0);
    decode<Vtl15CssR35mfCurrentDirectoryChange_Entire, Vtl15CmfR35CurrentDirectoryChange>(input, 8);
    decode<Vtl15CssR35mfCurrentDirectoryPrint_Entire, Vtl15CmfR35CurrentDirectoryPrint>(input, 0);
}

void files(const QByteArray& input)
{
    decode<Vtl15CssR35mfFileName_Entire, Vtl15CmsR26FileName>(input, 11);
    // One codec serves both the read and the write record, so it is run once with each.
    decode<Vtl15CssR35mfFileSeekInfo_Entire, Vtl15CmsR26FileSeekInfoRead>(input, 6);
    decode<Vtl15CssR35mfFileSeekInfo_Entire, Vtl15CmsR26FileSeekInfoWrite>(input, 6);
    decode<Vtl15CssR35mfFileRead_Request, Vtl15CmfR35FileRead>(input, 17);
    decode<Vtl15CssR35mfFileWrite_Request, Vtl15CmfR35FileWrite>(input, 0);
    // The count fields decide the length: offer the input also at the length its count calls
    // for, so that the entry and data readers see it.
    const int entries = input.isEmpty() ? 0 : quint8(input.at(0));
    // For a first byte of 2 the list is offered at 1 + 19 * 2 = 39 bytes; the largest count, 255,
    // gives 4846. Stretching keeps the first byte in place, so the count still matches the length.
    // The quint8 cast keeps bytes from 128 up from turning negative.
    decode<Vtl15CssR35mfCurrentDirectoryList_Entire, Vtl15CmfR35CurrentDirectoryList>(
        input, 1 + 19 * entries);
    // The count is little-endian: bytes 3 and 1 give 3 + 256 = 259, so the answer is offered at
    // 261 bytes. Both bytes must exist before they are read, hence the test for fewer than 2.
    const int count = input.size() < 2 ? 0 : quint8(input.at(0)) | quint8(input.at(1)) << 8;
    decode<Vtl15CssR35mfFileRead_Answer, Vtl15CmfR35FileRead>(input, 2 + count);
}

void live(const QByteArray& input)
{
    // The request bytes decide what the answer holds: the first bytes prepare the record, the
    // rest is its answer, also at the size the request calls for.
    Vtl15CmmR35Parameters parameters;
    if (Vtl15CssR35mmParameters_Arguments(&parameters).deserialize(input.left(2)) == Status_Ok) {
        // Encoding the record just prepared by the request gives the length its answer must have.
        // The same record is then the prototype, so each attempt decodes against that request.
        QByteArray answer;
        Vtl15CssR35mmParameters_Results(&parameters).serialize(answer);
        decode<Vtl15CssR35mmParameters_Results, Vtl15CmmR35Parameters>(input.mid(2), answer.size(),
                                                                       parameters);
    }
    Vtl15CmmR35Harmonics harmonics;
    if (Vtl15CssR35mmHarmonics_Arguments(&harmonics).deserialize(input.left(3)) == Status_Ok) {
        QByteArray answer;
        Vtl15CssR35mmHarmonics_Results(&harmonics).serialize(answer);
        // The harmonics record also carries its request into decoding, but size 0 leaves the
        // encoded length unchecked and makes the second attempt an empty one.
        decode<Vtl15CssR35mmHarmonics_Results, Vtl15CmmR35Harmonics>(input.mid(3), 0, harmonics);
    }
    Vtl15CmmR35Waveforms waveforms;
    if (Vtl15CssR35mmWaveforms_Arguments(&waveforms).deserialize(input.left(3)) == Status_Ok) {
        // Decoding goes into a copy, so the prepared record stays as the request left it for the
        // rounds below.
        Vtl15CmmR35Waveforms received = waveforms;
        Vtl15CssR35mmWaveforms_Results(&received).deserialize(input.mid(3));
        // Each round resets the record and writes another value, 0 to 3, into the answer's first
        // byte, so all four are tried whatever the input holds. The decoder's status is not
        // examined.
        for (int frequency = 0; frequency < 4; ++frequency) {
            received = waveforms;
            const int channels = waveforms.channels(0).size() + waveforms.channels(1).size();
            const int sampleBytes =
                waveforms.dataFormat() == Vtl15CmmR35Waveforms::DataFormat_Short ? 2 : 1;
            const int perPeriod =
                waveforms.dataFormat() == Vtl15CmmR35Waveforms::DataFormat_CharHalfRate ? 103 : 205;
            // Two channels of one period in the short format need 5 + 2 * (4 + 2 * 205 * 1) = 833
            // bytes; at half rate they need 5 + 2 * (4 + 103) = 219. The stretched bytes come from
            // the whole input, request bytes included.
            QByteArray answer =
                sized(input, 5 + channels * (4 + sampleBytes * perPeriod * waveforms.periods()));
            // Empty input stays empty after stretching and has no first byte to overwrite.
            if (!answer.isEmpty())
                answer[0] = char(frequency);
            Vtl15CssR35mmWaveforms_Results(&received).deserialize(answer);
        }
    }
    decode<Vtl15CssR35mmTimePlot_Entire, Vtl15CmmR35TimePlot>(input, 32);
    decode<Vtl15CssR35mmPhasor_Entire, Vtl15CmmR26Phasor>(input, 60);
}

void values(const QByteArray& input)
{
    decode<Vtl15CssmsDateTime_FAT32FormatEntire, Vtl15CmsDateTime>(input, 4);
    // The vector is sized beforehand, one element per byte here and one per two bytes below, where
    // an odd last byte gets no element: 7 bytes give 3.
    QVector<float> chars(input.size());
    Vtl15CssmgVectorFloatToChar(&chars, 0.1f).deserialize(input);
    QVector<float> shorts(input.size() / 2);
    Vtl15CssmgVectorFloatToShort(&shorts, 0.1f).deserialize(input);
    // Three elements whatever the input's length, so the vector and the bytes usually disagree
    // about the number of values.
    QVector<float> tooFew(3);
    Vtl15CssmgVectorFloatToShort(&tooFew, 0.1f).deserialize(input);
    QString text;
    Vtl15CssR35String2Stream::readLatin1(text, input, 3, 40, '\0');
    Vtl15CssR35String2Stream::readUtf8(text, input, 1, 64);
    Vtl15CssR35String2Stream::readVersion(text, input, 8, 9, 1, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // This has to come before any decoder runs, or their messages would still be printed for the
    // first input.
    silenceQtMessagesOnce();
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    identityAndCard(input);
    settings(input);
    files(input);
    live(input);
    values(input);
    // The present analyzer's sets change two payload shapes.
    R35LiveFeatures::setReducedQuadrantSetProvider([] { return true; });
    R35LiveFeatures::setExtendedHarmonicSetProvider([] { return true; });
    live(input);
    // Clearing them lets the next input in the same process start its first live pass without the
    // providers. A return added before this point would leave them set.
    R35LiveFeatures::setReducedQuadrantSetProvider(nullptr);
    R35LiveFeatures::setExtendedHarmonicSetProvider(nullptr);
    return 0;
}
