#pragma once

#include <filesystem>

namespace pq {

// The folder of the running executable, where the game keeps its data files. Empty, which
// names the current folder, when the system can't tell.
std::filesystem::path programFolder();

} // namespace pq
