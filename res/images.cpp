#include "res/images.h"

#include "res/images_internal.h"

namespace res {

std::string_view FindImage(int imageId) {
    for (const auto* table : {&ToolbarImages(), &BoxGirderImages()}) {
        for (const ImageEntry& entry : *table) {
            if (entry.id == imageId) return entry.svg;
        }
    }
    return {};
}

}  // namespace res
