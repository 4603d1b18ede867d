#include <gtest/gtest.h>

#include <string>

#include "res/box_flange_template.h"
#include "res/images.h"

namespace {

using namespace res::box_flange;

// Every picture the box-girder dialog can show, and its chart, is an SVG that
// the renderer draws in full: shapes and paths only (it draws no text) and
// no style sheets.
TEST(BoxGirderImages, AreSvgOfShapesOnly) {
    for (int id : {IDB_SIMPLY_SUPPORTED, IDB_RHO_CURVES, IDB_END_SPAN, IDB_MIDDLE_SPAN,
                   IDB_CANTILEVER}) {
        SCOPED_TRACE(id);
        const std::string svg(res::FindImage(id));
        ASSERT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
        EXPECT_NE(svg.find("viewBox=\"0 0 "), std::string::npos);
        EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
        EXPECT_EQ(svg.find("<text"), std::string::npos);
        EXPECT_EQ(svg.find("<style"), std::string::npos);
        // The labels are stroked paths.
        EXPECT_NE(svg.find("<path d=\"M"), std::string::npos);
        // Every element is closed.
        size_t opened = 0;
        for (size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
            ++opened;
        }
        size_t closed = 0;
        for (size_t at = svg.find("/>"); at != std::string::npos; at = svg.find("/>", at + 1)) {
            ++closed;
        }
        EXPECT_EQ(opened, closed + 2);  // <svg ...> and </svg>
    }
}

}  // namespace
