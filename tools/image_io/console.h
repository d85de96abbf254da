// The console pause of the tools: wait for a key so that a console window opened for the tool
// stays readable.
#pragma once

namespace nw::tools {

// Waits for one character when standard input is a terminal; returns at once at the end of input
// and when standard input is not a terminal (a pipe, a file, or closed), so scripts never hang.
void wait_for_key();

}  // namespace nw::tools
