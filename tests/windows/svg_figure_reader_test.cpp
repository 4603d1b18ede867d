// The Windows build reads the report's figures back from their SVG to draw
// them with GDI+: every element the sheet writes must come back with its
// coordinates (moved by the sheet's margin), its style and its text.
#include <gtest/gtest.h>

#include "report/render/svg_figure_reader.h"
#include "report/svg_canvas.h"

namespace {

using report::detail::ReadSvgFigure;
using report::detail::SvgShape;

TEST(SvgFigureReader, ReadsBackEveryElementTheSheetWrites) {
    report::SvgCanvas canvas(2.0);
    canvas.Rect(0, 0, 40, 20, "#e6e6e6", {"#000000", 0.35}, 1.5);
    canvas.Line({0, 25}, {40, 25}, {"#000", 0.18, "4 1 0.6 1"});
    canvas.Circle({10, 15}, 1.2, "#000000", {"none", 0});
    canvas.Polygon({{0, 30}, {5, 32}, {0, 34}}, "#000000", {"#000000", 0.2});
    canvas.Text({20, 40}, "b′f=1250 <A&B>", 3.5, report::TextAnchor::Middle);
    canvas.Text({-5, 10}, "h=750", 3.5, report::TextAnchor::End, false);
    std::string reason;
    const auto drawing = ReadSvgFigure(canvas.Svg(), reason);
    ASSERT_TRUE(drawing) << reason;
    EXPECT_NEAR(drawing->widthMm, canvas.WidthMm(), 1e-3);
    EXPECT_NEAR(drawing->heightMm, canvas.HeightMm(), 1e-3);
    EXPECT_NEAR(drawing->viewWidth, canvas.WidthMm(), 1e-3);
    ASSERT_EQ(drawing->shapes.size(), 6u);
    // The sheet's origin moves to its top left corner plus the margin.
    const double dx = 2.0 - canvas.Left(), dy = 2.0 - canvas.Top();

    const SvgShape& rect = drawing->shapes[0];
    EXPECT_EQ(rect.kind, SvgShape::Kind::Rect);
    ASSERT_EQ(rect.numbers.size(), 4u);
    EXPECT_NEAR(rect.numbers[0], 0 + dx, 1e-3);
    EXPECT_NEAR(rect.numbers[1], 0 + dy, 1e-3);
    EXPECT_NEAR(rect.numbers[2], 40, 1e-3);
    EXPECT_NEAR(rect.cornerRadius, 1.5, 1e-3);
    ASSERT_TRUE(rect.fill);
    EXPECT_EQ(rect.fill->red, 0xe6);
    ASSERT_TRUE(rect.stroke);
    EXPECT_NEAR(rect.strokeWidth, 0.35, 1e-6);

    const SvgShape& line = drawing->shapes[1];
    EXPECT_EQ(line.kind, SvgShape::Kind::Line);
    EXPECT_EQ(line.dashes, (std::vector<double>{4, 1, 0.6, 1}));
    ASSERT_TRUE(line.stroke);  // "#000" in the short form
    EXPECT_EQ(line.stroke->red + line.stroke->green + line.stroke->blue, 0);

    const SvgShape& circle = drawing->shapes[2];
    EXPECT_EQ(circle.kind, SvgShape::Kind::Circle);
    EXPECT_FALSE(circle.stroke);  // stroke="none"
    EXPECT_NEAR(circle.numbers[2], 1.2, 1e-3);

    const SvgShape& polygon = drawing->shapes[3];
    EXPECT_EQ(polygon.kind, SvgShape::Kind::Polygon);
    EXPECT_EQ(polygon.numbers.size(), 6u);

    const SvgShape& text = drawing->shapes[4];
    EXPECT_EQ(text.kind, SvgShape::Kind::Text);
    EXPECT_EQ(text.text, "b′f=1250 <A&B>");
    EXPECT_EQ(text.anchor, SvgShape::Anchor::Middle);
    EXPECT_FALSE(text.upwards);
    EXPECT_NEAR(text.fontSize, 3.5, 1e-6);
    ASSERT_FALSE(text.fontFamilies.empty());
    EXPECT_EQ(text.fontFamilies.front(), "WenQuanYi Micro Hei");
    EXPECT_EQ(text.fontFamilies.back(), "sans-serif");

    const SvgShape& upright = drawing->shapes[5];
    EXPECT_TRUE(upright.upwards);
    EXPECT_EQ(upright.anchor, SvgShape::Anchor::End);
    EXPECT_NEAR(upright.numbers[0], -5 + dx, 1e-3);
}

TEST(SvgFigureReader, RefusesWhatIsNoFigure) {
    for (const char* text : {"", "not svg", "<svg width=\"10mm\"", "<svg viewBox=\"0 0 0 0\"></svg>",
                             "<svg width=\"10mm\" height=\"5mm\" viewBox=\"0 0 10 5\"><text x=\"1\" y=\"1\">a"}) {
        std::string reason;
        EXPECT_FALSE(ReadSvgFigure(text, reason)) << text;
        EXPECT_FALSE(reason.empty()) << text;
    }
}

}  // namespace
