/*
 * Provides the silent frontend and makes it the initial one.
 */
#include "game/frontend.h"

namespace qv {
namespace {

constinit Frontend gSilentFrontend;

}  // namespace

constinit Frontend* gFrontend = &gSilentFrontend;

}  // namespace qv
