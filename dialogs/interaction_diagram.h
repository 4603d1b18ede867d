#pragma once
// The N–M interaction diagram that an eccentric member's dialog shows: the
// curve of its section with the steel as designed or as entered, the design
// point of every load combination with its ratio, and the crack-check load
// point. The chart window and the calculation report draw it from this data.

#include <optional>
#include <string>
#include <vector>

#include "calc/check.h"
#include "calc/section_capacity.h"

namespace dialogs {

struct DiagramPoint {
    std::string name;  // "设计荷载", or the combination's name
    double N = 0;      // γ0·Nd, kN
    double M = 0;      // γ0·Nd·η·e0, kN·m
    double ratio = 0;  // of the point to the capacity on its ray (≤ 1 inside)
    calc::CheckStatus status = calc::CheckStatus::NotApplicable;
    bool governing = false;  // the combination with the largest ratio
};

struct InteractionDiagram {
    calc::InteractionCurve curve;
    std::vector<DiagramPoint> designPoints;
    std::optional<DiagramPoint> crackPoint;  // (Ns, Ms) of the crack check, where useful
    std::string steelNote;                   // "As = … m², A′s = … m²" or the ring's bars
};

// A dialog that has a diagram: rect-ecc, circ-ecc and tension.
class InteractionDiagramSource {
public:
    virtual ~InteractionDiagramSource() = default;
    // The diagram of the inputs shown now; none while they draw none.
    virtual std::optional<InteractionDiagram> Diagram() const = 0;
};

}  // namespace dialogs
