#pragma once

#include "TestFiles.h"
#include "Vtl15CesStyler.h"

#include <QtCore/QTemporaryDir>

namespace VtlTest {

// Builds the screen with its own style sheet, "Vtl15___<class>.qss", in a style-sheet folder of
// its own, and returns the sheet the screen took; empty when the file could not be written.
template <typename Screen>
QString styleSheetTakenBy(const QString& className, const QByteArray& sheet)
{
    QTemporaryDir folder;
    if (!folder.isValid()
        || !writeFile(folder.filePath(QStringLiteral("Vtl15___%1.qss").arg(className)), sheet))
        return QString();
    Vtl15::Vtl15CesStyler* styler = Vtl15::Vtl15CesStyler::instance();
    const QString before = styler->styleSheetFolder();
    styler->setStyleSheetFolder(folder.path());
    Screen screen;
    styler->setStyleSheetFolder(before);
    return screen.styleSheet();
}

} // namespace VtlTest
