// What quillspan-cli --help prints.
#pragma once

namespace cli {

extern const char *const kUsage;

} // namespace cli
