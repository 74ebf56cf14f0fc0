#pragma once
// The whole screen as a bitmap file, for a finding: what the author would have seen.

#include <string>

// False when the picture could not be taken or written.
bool SaveScreen(const std::string& path);
