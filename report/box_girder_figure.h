#pragma once
// The figures of the two flange-width calculators, from plain numbers:
// the box girder's flange in plan along its span (the actual width bi from
// the web, the effective width bmi over it: ρs·bi at the supports, ρf·bi in
// the middle region, straight between them over the lengths a and c) above
// the girder's elevation on its supports; and the T-girder's cross-section
// with the effective flange width b′f over its slab. Lengths in m as the
// dialogs give them.

#include <optional>
#include <string>

#include "report/document.h"

namespace report {

enum class GirderSystem {
    SimplySupported,
    ContinuousEndSpan,     // an end support on the left, an intermediate one on the right
    ContinuousMiddleSpan,  // intermediate supports at both ends
    Cantilever,            // the support on the left, the free end on the right
};

struct BoxFlangeWidths {
    GirderSystem system = GirderSystem::SimplySupported;
    double span = 0;          // l: the calculation span, or the cantilever's length
    double flangeWidth = 0;   // bi
    double midWidth = 0;      // bmf = ρf·bi
    double supportWidth = 0;  // bms = ρs·bi
    double rhoF = 0;
    double rhoS = 0;
    double a = 0;  // transition at an end support (and at a cantilever's support)
    double c = 0;  // transition at an intermediate support
};

// nullopt when the numbers draw no figure (a length not positive, a
// transition longer than its span allows).
std::optional<Figure> DrawBoxFlangeWidths(const BoxFlangeWidths& widths, const std::string& caption);

struct TBeamFlange {
    bool outer = false;  // an outer girder: its cantilever on the right
    double spacing = 0;        // d
    double web = 0;            // b
    double haunchLength = 0;   // bh
    double endThickness = 0;   // hf: the slab's, and at the cantilever's end
    double rootThickness = 0;  // hh: at the haunch's (and the cantilever's) root
    double cantilever = 0;     // w, outer girder
    double effectiveWidth = 0;       // b′f
    // Outer girder: the inner girder's b′f, half of which the outer one
    // takes beside its web.
    double innerEffectiveWidth = 0;
    // The candidates the calculator lists (b′f1, b′f2, b′f3 as shown; empty when none).
    std::string candidates;
};

std::optional<Figure> DrawTBeamFlange(const TBeamFlange& flange, const std::string& caption);

}  // namespace report
