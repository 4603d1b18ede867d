#pragma once
// Pictures of the program, as SVG text, by resource id: the tool-bar
// buttons, the icon, and the box-girder elevations.

#include <string_view>

namespace res {

// The SVG of an image; empty when there is no image with that id.
std::string_view FindImage(int imageId);

}  // namespace res
