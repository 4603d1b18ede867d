#include "shell/title_block_memory.h"

#include <map>

namespace shell {

report::TitleBlock& RememberedTitleBlock(const std::string& calculatorName) {
    // A map's elements keep their place as others are added.
    static std::map<std::string, report::TitleBlock> blocks;
    return blocks[calculatorName];
}

}  // namespace shell
