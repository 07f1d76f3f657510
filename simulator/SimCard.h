#pragma once

#include "SimR35Identity.h"
#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl15 {
class Vtl15ImgDirTreeLayout;
}

namespace Vtl {

// The memory card of a simulated R35-family analyzer as a folder (in mass-storage mode the card
// is that folder): the identification file coded with the identity key and the log file at the
// root, the folders POINT1 to POINT4 with their recording-configuration files (in the second point
// layout for the R43 line, SimSecondLayoutCard; frames in a simulated model's data folder) and
// norm files (the built-in EN 50160 norm, SimNormFile), and recording files of given names and
// sizes. Every byte follows from the identity and the seed: two cards of the same options are
// identical.
class SimCard
{
public:
    // One recording file: a path below the card root ("POINT1/00000001.PQA") and its size.
    struct File
    {
        QString path;
        qint64 size = 0;
    };

    // "POINT1/00000001.PQA:4096"; false for any other text.
    static bool parseFile(const QString& text, File* file);

    // Writes the card into folder (created when missing); files already there are replaced. With
    // a 16-byte identityKey the identification file is written too, coded with that key. The
    // file names and the points come from layout (the R35 layout when null; the simulator
    // passes programLayout of the model). A simulated model's data folder gets its model's
    // layout. False with a warning when a file cannot be written or a path leaves the folder.
    static bool generate(const QString& folder, const SimR35Identity& identity, quint32 seed,
                         const QList<File>& recordings,
                         const QByteArray& identityKey = QByteArray(),
                         const Vtl15::Vtl15ImgDirTreeLayout* layout = nullptr);

    // The folder below the card root that holds what a simulated model (the program's OQT-R18P
    // and OQT-R69P) hands over as its recorded data: named after the module, holding one folder
    // with an image of the analyzer's card, which the program opens as a dump ("OQT-R69P/DATA").
    // Empty for every other model.
    static QString simulatorDataFolder(const QString& model);

    // The program's card layout of a model of the R35 and R18 lines (its own log name, its
    // points, its identification and norm files), as the model's description gives it; null for
    // any other model.
    static const Vtl15::Vtl15ImgDirTreeLayout* programLayout(const QString& model);

    // The recording files into folder, each below it; false with a warning when a file cannot be
    // written or a path leaves the folder.
    static bool writeRecordings(const QString& folder, quint32 seed, const QList<File>& recordings);

    // The log file: one line naming the analyzer, then one closed recording per point ("M01" a
    // start and "M11" a stop by the user), on a day of 2026 the seed chooses.
    static QByteArray logBytes(const SimR35Identity& identity, quint32 seed,
                               const QList<Vtl15::Vtl15CmgMeasurementPointNumber>& points);

    // The 48 bytes of the identification file before coding.
    static QByteArray identificationBytes(const SimR35Identity& identity);

    // The recording-configuration file of a point (1 to 4): the default configuration as a frame
    // of revision 9 holding the point's number, then the CRC of the frame; empty when the frame
    // cannot be built.
    static QByteArray configurationBytes(int point);

    // The seeded contents of a recording file: the same seed and path give the same bytes.
    static QByteArray recordingBytes(quint32 seed, const QString& path, qint64 size);

private:
    // The identification file, the log and the point folders of a card into folder, the point
    // files in the second point layout or as frames.
    static bool writeImage(const QString& folder, const SimR35Identity& identity, quint32 seed,
                           const QByteArray& identityKey,
                           const Vtl15::Vtl15ImgDirTreeLayout* layout, bool secondLayoutPoints);
};

} // namespace Vtl
