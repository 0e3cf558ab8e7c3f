#pragma once

#include <string>

namespace shell {

// The full path of a data file of the program (window definitions, the
// intro's pictures and sound), or empty when it is nowhere to be found.
// Looked for beside the executable (and in its ui/ folder), in the installed
// data folder, or only in QUILLSPAN_DATA_DIR when that is set.
std::string FindResourceFile(const char *fileName);

} // namespace shell
