#pragma once
// The title block of each calculator's report (项目名称, 构件, 计算 …): empty
// when the program starts, then what the user last wrote in the report's
// preview or what the case last opened brought, for as long as the program
// runs. A case file keeps it beyond that.

#include <string>

#include "report/document.h"

namespace shell {

// The title block of the calculator named (the command line's name); the
// same object for as long as the program runs.
report::TitleBlock& RememberedTitleBlock(const std::string& calculatorName);

}  // namespace shell
