#include "shell/toolbar_art.h"

#include <wx/image.h>

#include <cstdlib>
#include <string>

#include "res/images.h"
#include "res/toolbar_ids.h"

namespace shell {
namespace {

// The value of a numeric attribute of the SVG's root element; 0 when absent.
int RootAttribute(std::string_view svg, std::string_view name) {
    const size_t root = svg.find("<svg");
    if (root == std::string_view::npos) return 0;
    const size_t end = svg.find('>', root);
    const std::string head(svg.substr(root, end == std::string_view::npos ? end : end - root));
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = head.find(key);
    if (at == std::string::npos) return 0;
    return std::atoi(head.c_str() + at + key.size());
}

}  // namespace

wxSize ImageSize(int imageId) {
    const std::string_view svg = res::FindImage(imageId);
    const int width = RootAttribute(svg, "width");
    const int height = RootAttribute(svg, "height");
    if (width <= 0 || height <= 0) return wxDefaultSize;
    return wxSize(width, height);
}

wxBitmapBundle ImageBundle(int imageId) {
    const std::string_view svg = res::FindImage(imageId);
    const wxSize size = ImageSize(imageId);
    if (svg.empty() || size == wxDefaultSize) return {};
    const std::string copy(svg);
    return wxBitmapBundle::FromSVG(copy.c_str(), size);
}

wxIconBundle AppIcons() {
    wxIconBundle icons;
    const wxBitmapBundle bundle = ImageBundle(res::toolbar::IDI_APP);
    if (!bundle.IsOk()) return icons;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        wxIcon icon;
        icon.CopyFromBitmap(bundle.GetBitmap(wxSize(size, size)));
        icons.AddIcon(icon);
    }
    return icons;
}

wxCursor ImageCursor(int imageId) {
    const wxBitmapBundle bundle = ImageBundle(imageId);
    if (!bundle.IsOk()) return wxCursor(wxCURSOR_ARROW);
    const int size = res::toolbar::kCursorSize;
    wxImage image = bundle.GetBitmap(wxSize(size, size)).ConvertToImage();
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, res::toolbar::kCursorHotX);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, res::toolbar::kCursorHotY);
    return wxCursor(image);
}

}  // namespace shell
