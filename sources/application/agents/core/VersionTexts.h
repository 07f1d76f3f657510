#pragma once

#include "Vtl15CmgVersion.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15Cpc;
class Vtl15CpaConfiguration;
class Vtl15Cpd;

// The program's version and build texts, set when the program is built.
constexpr Vtl15CmgVersion kApplicationVersion{4, 7, 1};
constexpr int kApplicationBuildId = 10;

// "4.7.1".
QString applicationVersionText();
Vtl15CmgVersion applicationVersion();
// "Vantrel 4.7.1": the main window's title, report headers and plot print-outs.
QString applicationTitle();
// "Build ID: #10\n", "Revision: <revision>\n", "Timestamp: <yyyy-MM-dd hh:mm:ss> UTC".
QString applicationBuildInfo();
// The first five characters of the time stamp (a blank and the year), for the about box.
QString applicationBuildYear();
// The build's source revision (40 hexadecimal digits, zeros when the build had none).
QString applicationRevision();
// The build's time stamp, " yyyy-MM-dd hh:mm:ss UTC".
QString applicationBuildTimestamp();

// The working copy of the program configuration that the window of the configuration screen
// holds, which the program's option pages edit; null when the screen or its window does not
// exist (or no source is registered, see EditedConfigurationSource).
Vtl15Cpc* editedConfiguration();
// The working copy of the presentation settings (colours and styles of plots, phasor and
// tables) held by the same window; null under the same conditions.
Vtl15CpaConfiguration* editedPresentationConfiguration();
// The working copy of the communication media that the same window's media page holds and its
// active-media, serial and GPRS pages edit; null under the same conditions.
Vtl15Cpd* editedMedia();

} // namespace Vtl15
