#include "BinaryLogging.h"

Q_LOGGING_CATEGORY(lcSerializersBinary, "vtl.serializers.binary", QtWarningMsg)
