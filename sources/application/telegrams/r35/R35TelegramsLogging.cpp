#include "R35TelegramsLogging.h"

Q_LOGGING_CATEGORY(lcTelegramsR35, "vtl.telegrams.r35", QtWarningMsg)
