/*
 * Supplies the destructor that derived XR-9 codecs run when destroyed.
 */
#include "Vtl15ImgXr9Serializer.h"

namespace Vtl15 {

Vtl15ImgXr9Serializer::~Vtl15ImgXr9Serializer() = default;

} // namespace Vtl15
