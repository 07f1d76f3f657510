#include "Xr9Port.h"

namespace Vtl15 {

Xr9Port::~Xr9Port() = default;

void Xr9Port::discardInput()
{
    char sink[256];
    while (bytesAvailable() > 0) {
        if (read(sink, sizeof(sink)) <= 0)
            return;
    }
}

} // namespace Vtl15
