/*
 * Defines the lcWaveforms logging category, enabled by default from warnings upwards.
 */
#include "WaveformsLogging.h"

Q_LOGGING_CATEGORY(lcWaveforms, "vtl.engines.waveforms", QtWarningMsg)
