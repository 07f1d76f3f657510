/*
 * Defines the category with a warning threshold, leaving debug messages disabled unless logging
 * rules enable them.
 */
#include "XmlLogging.h"

Q_LOGGING_CATEGORY(lcSerializersXml, "vtl.serializers.xml", QtWarningMsg)
