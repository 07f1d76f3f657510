#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the waveform models, ranges and the vertical-range commander; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcWaveformModels)
