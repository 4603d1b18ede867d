#include "res/images_internal.h"

namespace res {

const std::vector<ImageEntry>& ToolbarImages() {
    static const std::vector<ImageEntry> images = {};
    return images;
}

}  // namespace res
