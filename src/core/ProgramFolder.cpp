/*
 * Finds the executable through the link Linux keeps at /proc/self/exe; a failed read yields an
 * error code.
 */
#include "core/ProgramFolder.h"

#include <system_error>

namespace pq {

std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return executable.parent_path();
}

} // namespace pq
