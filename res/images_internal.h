#pragma once
// The image tables that res/images.cpp searches; each lives in the file of
// the pictures it holds.

#include <string_view>
#include <vector>

namespace res {

struct ImageEntry {
    int id;
    std::string_view svg;
};

const std::vector<ImageEntry>& ToolbarImages();     // res/images_toolbar.cpp
const std::vector<ImageEntry>& BoxGirderImages();   // res/images_box_girder.cpp

}  // namespace res
