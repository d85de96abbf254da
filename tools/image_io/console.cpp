/*
 * Pushes buffered output out before the wait, so the user sees it.
 */
#include "console.h"

#include <cstdio>

#include "platform.h"

namespace nw::tools {

void wait_for_key() {
    std::fflush(stdout);
    if (platform::stdin_is_terminal()) {
        (void)std::getchar();
    }
}

}  // namespace nw::tools
