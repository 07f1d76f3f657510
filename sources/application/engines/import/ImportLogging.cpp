#include "ImportLogging.h"

Q_LOGGING_CATEGORY(lcImport, "vtl.engines.import", QtWarningMsg)
