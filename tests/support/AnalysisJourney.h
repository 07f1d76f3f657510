#pragma once

#include <QtCore/QString>

namespace VtlTest {

// From the main window with an analyzer connected: Analysis, point 1 read (its box checked where
// the analyzer offers one) and the recording on the timeline imported whole, the file dialog of
// the download answered with saved. False with a warning naming the step that did not come, or
// when the import gave a notice.
bool readPointIntoAnalysis(const QString& saved, int timeoutMs);

} // namespace VtlTest
