/*
 * Defines the category at warning level, so its debug and info messages stay silent until logging
 * rules enable them.
 */
#include "WaveformModelsLogging.h"

Q_LOGGING_CATEGORY(lcWaveformModels, "vtl.models.waveforms", QtWarningMsg)
