#include "report/atomic_file.h"

namespace report {

std::optional<std::string> WriteFileAtomically(const std::string&, std::string_view) {
    return std::string("not written yet");
}

}  // namespace report
