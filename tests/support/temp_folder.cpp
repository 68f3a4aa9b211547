/*
 * Makes a folder of its own name under the system's temporary directory and removes it, contents
 * and all, with the object.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace fizzwick {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "fizzwick-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal goes unreported.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace fizzwick
