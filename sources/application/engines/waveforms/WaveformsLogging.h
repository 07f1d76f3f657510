#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the waveform writers and readers; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcWaveforms)
