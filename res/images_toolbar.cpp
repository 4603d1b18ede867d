// The pictures of the tool bar, its icon and its cursors. The button
// pictures are drawn on a transparent ground in white, light grey and navy,
// so that they read on the blue strip and on the light fill of a lit button;
// one unit of the view box is one pixel at the button's size.
#include "res/images_internal.h"

namespace res {
namespace {

// 141: a wheel on a one-way slab, its load spreading through the slab.
constexpr std::string_view kSlabWheel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<rect x="1.5" y="12.5" width="18" height="4" fill="#dfe6ee" stroke="#12355b"/>
<path d="M3 16.5 L5 19.5 H1 Z M18 16.5 L20 19.5 H16 Z" fill="#12355b"/>
<circle cx="10.5" cy="7" r="5" fill="#12355b"/>
<circle cx="10.5" cy="7" r="3.2" fill="none" stroke="#ffffff" stroke-width="0.8"/>
<circle cx="10.5" cy="7" r="1.2" fill="#ffffff"/>
<path d="M9.2 12.5 L5.5 16.5 M11.8 12.5 L15.5 16.5" stroke="#ff9d00" stroke-width="1.2"/>
</svg>)";

// 142: a T-section and its effective flange width.
constexpr std::string_view kTSection = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<path d="M1.5 5.5 H19.5 V9.5 H13 V19.5 H8 V9.5 H1.5 Z" fill="#dfe6ee" stroke="#12355b"/>
<path d="M3.5 2.5 H17.5" stroke="#ff9d00" stroke-width="1"/>
<path d="M1.5 2.5 L4 1 V4 Z M19.5 2.5 L17 1 V4 Z" fill="#ff9d00"/>
</svg>)";

// 143: a box-girder section with its cantilevers and its cell.
constexpr std::string_view kBoxSection = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<path fill-rule="evenodd" d="M0.5 5.5 H20.5 V8 H17 L16 19.5 H5 L4 8 H0.5 Z M7 9.5 H14 L13.4 16.5 H7.6 Z" fill="#dfe6ee" stroke="#12355b"/>
<path d="M3 2.5 H18" stroke="#ff9d00" stroke-width="1"/>
<path d="M0.5 2.5 L3 1 V4 Z M20.5 2.5 L18 1 V4 Z" fill="#ff9d00"/>
</svg>)";

// 140: the hogging moment over a support, its peak cut off by the reduction.
constexpr std::string_view kSupportMoment = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<path d="M1 11 L8.5 3.5 H12.5 L20 11 Z" fill="#ff9d00" stroke="#12355b" stroke-width="0.8"/>
<path d="M8.5 3.5 L10.5 1.2 L12.5 3.5" fill="none" stroke="#ffffff" stroke-width="0.9" stroke-dasharray="1,1"/>
<rect x="0.5" y="11" width="20" height="3" fill="#dfe6ee" stroke="#12355b"/>
<path d="M10.5 14 L6.5 19.5 H14.5 Z" fill="#12355b"/>
</svg>)";

// 146: a beam with its stirrups and a bent-up bar, against shear.
constexpr std::string_view kShearStirrups = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<rect x="1.5" y="3.5" width="18" height="14" fill="#dfe6ee" stroke="#12355b"/>
<path d="M4.5 5 V16 M7.5 5 V16 M10.5 5 V16 M13.5 5 V16 M16.5 5 V16" stroke="#d8342c" stroke-width="1"/>
<path d="M2.5 15.5 H18.5 M2.5 5.5 H18.5" stroke="#12355b" stroke-width="1"/>
<path d="M3 14 L8 7 L13 7" fill="none" stroke="#12355b" stroke-width="1.2"/>
</svg>)";

// 145: a loaded beam on two supports with cracks in its tension face.
constexpr std::string_view kFlexuralCracks = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<path d="M10.5 0.5 V3 M8.5 2.5 H12.5 L10.5 5 Z" stroke="#ff9d00" fill="#ff9d00" stroke-width="1"/>
<rect x="0.5" y="5.5" width="20" height="9" fill="#dfe6ee" stroke="#12355b"/>
<path d="M1.5 12.5 H19.5" stroke="#12355b" stroke-width="0.8" stroke-dasharray="1.5,1"/>
<path d="M6.5 14.5 L7.4 12 L6.6 9.5 M10.5 14.5 L9.7 11.5 L10.7 8.5 M14.5 14.5 L15.4 12 L14.6 9.5" fill="none" stroke="#d8342c" stroke-width="1.1"/>
<path d="M2.5 14.5 L4.5 18 H0.5 Z M18.5 14.5 L20.5 18 H16.5 Z" fill="#12355b"/>
</svg>)";

// 185: a column under a centric load, on its footing.
constexpr std::string_view kAxialColumn = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<path d="M10.5 0 V3 M7 2.5 H14 L10.5 6 Z" stroke="#ff9d00" fill="#ff9d00" stroke-width="1.2"/>
<rect x="7.5" y="6.5" width="6" height="11" fill="#dfe6ee" stroke="#12355b"/>
<path d="M9.5 7.5 V16.5 M11.5 7.5 V16.5" stroke="#d8342c" stroke-width="0.8"/>
<rect x="3.5" y="17.5" width="14" height="3" fill="#12355b"/>
</svg>)";

// 151: a rectangular section with its corner bars and an eccentric load.
constexpr std::string_view kRectEccentric = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<rect x="2.5" y="2.5" width="16" height="16" fill="#dfe6ee" stroke="#12355b"/>
<path d="M10.5 4 V17 M4 10.5 H17" stroke="#12355b" stroke-width="0.7" stroke-dasharray="1.5,1"/>
<circle cx="5" cy="5" r="1.2" fill="#d8342c"/><circle cx="16" cy="5" r="1.2" fill="#d8342c"/>
<circle cx="5" cy="16" r="1.2" fill="#d8342c"/><circle cx="16" cy="16" r="1.2" fill="#d8342c"/>
<path d="M10.5 10.5 H13.5" stroke="#ff9d00" stroke-width="1.2"/>
<circle cx="14.5" cy="10.5" r="2.2" fill="#ff9d00" stroke="#12355b" stroke-width="0.8"/>
</svg>)";

// 190: a circular section with its ring of bars and an eccentric load.
constexpr std::string_view kCircleSection = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<circle cx="10.5" cy="10.5" r="9" fill="#dfe6ee" stroke="#12355b"/>
<circle cx="10.5" cy="4" r="1.1" fill="#d8342c"/><circle cx="10.5" cy="17" r="1.1" fill="#d8342c"/>
<circle cx="4" cy="10.5" r="1.1" fill="#d8342c"/><circle cx="17" cy="10.5" r="1.1" fill="#d8342c"/>
<circle cx="5.9" cy="5.9" r="1.1" fill="#d8342c"/><circle cx="15.1" cy="5.9" r="1.1" fill="#d8342c"/>
<circle cx="5.9" cy="15.1" r="1.1" fill="#d8342c"/><circle cx="15.1" cy="15.1" r="1.1" fill="#d8342c"/>
<circle cx="12.5" cy="10.5" r="2" fill="#ff9d00" stroke="#12355b" stroke-width="0.8"/>
</svg>)";

// 186: a tie pulled at both ends.
constexpr std::string_view kTensionTie = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<rect x="5.5" y="7.5" width="10" height="6" fill="#dfe6ee" stroke="#12355b"/>
<path d="M6 10.5 H15" stroke="#d8342c" stroke-width="1"/>
<path d="M0.5 10.5 L4 7 V14 Z M20.5 10.5 L17 7 V14 Z" fill="#ff9d00" stroke="#12355b" stroke-width="0.6"/>
</svg>)";

// 150: a table of design values.
constexpr std::string_view kValueTable = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<rect x="2.5" y="2.5" width="16" height="16" fill="#ffffff" stroke="#12355b"/>
<rect x="2.5" y="2.5" width="16" height="4" fill="#12355b"/>
<path d="M8.5 6.5 V18.5 M2.5 10.5 H18.5 M2.5 14.5 H18.5" stroke="#12355b" stroke-width="1"/>
<path d="M10.5 8.5 H16.5 M10.5 12.5 H15.5 M10.5 16.5 H16.5" stroke="#ff9d00" stroke-width="1.2"/>
</svg>)";

// 144: the about mark.
constexpr std::string_view kAboutMark = R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="21" viewBox="0 0 21 21">
<circle cx="10.5" cy="10.5" r="9" fill="#ffffff" stroke="#12355b" stroke-width="1.2"/>
<circle cx="10.5" cy="6" r="1.6" fill="#12355b"/>
<path d="M8.5 9 H11.7 V15.5 H13 V17 H8.2 V15.5 H9.5 V10.5 H8.5 Z" fill="#12355b"/>
</svg>)";

// 147: close, a white cross on red.
constexpr std::string_view kCloseMark = R"(<svg xmlns="http://www.w3.org/2000/svg" width="11" height="11" viewBox="0 0 11 11">
<rect x="0.5" y="0.5" width="10" height="10" rx="2" fill="#d8342c" stroke="#ffffff" stroke-width="0.6"/>
<path d="M3 3 L8 8 M8 3 L3 8" stroke="#ffffff" stroke-width="1.5" stroke-linecap="round"/>
</svg>)";

// 148: shrink, a white bar on navy.
constexpr std::string_view kHideMark = R"(<svg xmlns="http://www.w3.org/2000/svg" width="11" height="11" viewBox="0 0 11 11">
<rect x="0.5" y="0.5" width="10" height="10" rx="2" fill="#12355b" stroke="#ffffff" stroke-width="0.6"/>
<path d="M3 7.5 H8" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round"/>
</svg>)";

// 149: the grip, two columns of dots.
constexpr std::string_view kGrip = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="22" viewBox="0 0 10 22">
<g fill="#ffffff">
<circle cx="3" cy="3" r="1"/><circle cx="7" cy="3" r="1"/>
<circle cx="3" cy="7" r="1"/><circle cx="7" cy="7" r="1"/>
<circle cx="3" cy="11" r="1"/><circle cx="7" cy="11" r="1"/>
<circle cx="3" cy="15" r="1"/><circle cx="7" cy="15" r="1"/>
<circle cx="3" cy="19" r="1"/><circle cx="7" cy="19" r="1"/>
</g>
</svg>)";

// 128: the application icon, a girder bridge on two piers.
constexpr std::string_view kAppIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="1" y="1" width="30" height="30" rx="6" fill="#0f97ca"/>
<path d="M3 15 Q16 4 29 15" fill="none" stroke="#ffffff" stroke-width="1.6"/>
<path d="M9.5 10 V15 M16 7.5 V15 M22.5 10 V15" stroke="#ffffff" stroke-width="1"/>
<rect x="2.5" y="15" width="27" height="3" fill="#ffffff"/>
<rect x="8" y="18" width="3" height="8" fill="#ffffff"/>
<rect x="21" y="18" width="3" height="8" fill="#ffffff"/>
<path d="M3 27 Q6 25.5 9 27 T15 27 T21 27 T27 27 T30 27" fill="none" stroke="#dff4ff" stroke-width="1.2"/>
</svg>)";

// The four-way arrow of the cursors; hot spot at its centre (15, 15).
#define TAVRIN_MOVE_ARROWS "M15.5 1.5 L21 8 H17.5 V13.5 H23 V10 L29.5 15.5 L23 21 V17.5 H17.5 V23 H21 L15.5 29.5 L10 23 H13.5 V17.5 H8 V21 L1.5 15.5 L8 10 V13.5 H13.5 V8 H10 Z"

// 156: over the grip.
constexpr std::string_view kCursorHover = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d=")" TAVRIN_MOVE_ARROWS R"(" fill="#ffffff" stroke="#000000" stroke-width="1"/>
</svg>)";

// 158: while the grip is pressed.
constexpr std::string_view kCursorDrag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d=")" TAVRIN_MOVE_ARROWS R"(" fill="#12355b" stroke="#ffffff" stroke-width="1"/>
</svg>)";

#undef TAVRIN_MOVE_ARROWS

}  // namespace

const std::vector<ImageEntry>& ToolbarImages() {
    static const std::vector<ImageEntry> images = {
        {128, kAppIcon},        {140, kSupportMoment},  {141, kSlabWheel},
        {142, kTSection},       {143, kBoxSection},     {144, kAboutMark},
        {145, kFlexuralCracks}, {146, kShearStirrups},  {147, kCloseMark},
        {148, kHideMark},       {149, kGrip},           {150, kValueTable},
        {151, kRectEccentric},  {156, kCursorHover},    {158, kCursorDrag},
        {185, kAxialColumn},    {186, kTensionTie},     {190, kCircleSection},
    };
    return images;
}

}  // namespace res
