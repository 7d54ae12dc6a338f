/*
 * Constructs the one shared Services on first use, its pointers null.
 */
#include "platform/services/services.h"

namespace rt {

Services& Services::Get() {
    static Services s;
    return s;
}

}  // namespace rt
