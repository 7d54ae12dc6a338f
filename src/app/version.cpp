/*
 * Returns the version text that the build passes in as POGWARD_VERSION.
 */
#include "app/version.h"

#ifndef POGWARD_VERSION
#error "POGWARD_VERSION comes from the build (project VERSION in CMakeLists.txt)"
#endif

const char* Version() {
    return POGWARD_VERSION;
}
