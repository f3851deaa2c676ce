#pragma once

#include <string>
#include <vector>

namespace content {

/// Runs a program found on the search path and waits for it. When it fails, throws with everything it printed.
void runProgram(std::vector<std::string> commandLine);

}  // namespace content
