#pragma once
// The pieces of SVG markup that both writers of the report's figures use
// (report/svg_surface.h for the N–M diagram, report/svg_canvas.h for the
// section figures): numbers that read the same in every locale, escaped
// text and attributes.

#include <string>

namespace report {

// A number as SVG writes it: at most `decimals` decimals, no trailing
// zeros, no "-0"; "0" for a value that is not finite or has no such text.
std::string SvgNumber(double value, int decimals = 2);
// A text with &, <, > and " escaped, for element content and for attributes
// in double quotes (a single quote stays as it is, as a font name needs it).
std::string EscapeXml(const std::string& text);
// ` name="value"`, the value written as given.
std::string SvgAttribute(const char* name, const std::string& value);

}  // namespace report
