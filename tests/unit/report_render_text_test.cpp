// The report written as Markdown and as HTML: every block in its place,
// formulas with their scripts, texts escaped, and the HTML self-contained
// and printable on A4.
#include <gtest/gtest.h>

#include <string>

#include "report/document.h"
#include "report/render_text.h"

namespace {

using namespace report;

constexpr char kSvg[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60mm\" height=\"40mm\" viewBox=\"0 0 60 "
    "40\">"
    "<rect x=\"5\" y=\"5\" width=\"50\" height=\"30\"/></svg>";

Document SampleDocument() {
    Document document;
    document.title = "受弯构件钢筋计算书";
    document.titleBlock.project = "某大桥";
    document.titleBlock.designer = "张工";
    document.basis =
        "《公路钢筋混凝土及预应力混凝土桥涵设计规范》(JTG D62-2004)；所用条文：第5.2.2条";
    document.blocks = {
        Heading{1, "一、设计资料"},
        Paragraph{"计算条件：对称配筋"},
        Table{{"符号", "名称", "数值", "单位"},
              {{"h_0", "有效高度", "0.700", "m"}, {"b′_f", "宽度", "1.25", "m"}},
              {2, 5, 3, 2}},
        Figure{kSvg, 60, 40, "图1 截面配筋图"},
        Heading{1, "二、计算过程"},
        Formula{"x", "h_0 − √(h_0^2 − 2γ_0M_d/(f_{cd}b′_f))", "0.7 − √(0.7^2 − 0.139)", "0.108 m",
                "第5.2.3条"},
        Formula{"ξ_b", "", "", "0.56", ""},
        Paragraph{"ξ ≤ ξ_b：大偏心受压", Tone::Note},
        Heading{2, "验算"},
        Paragraph{"W_{fk} = 0.18 mm ≤ 0.20 mm，满足规范第6.4.2条要求。", Tone::Pass},
        Paragraph{"W_{fk} = 0.25 mm > 0.20 mm，不满足规范第6.4.2条要求。", Tone::Fail},
    };
    return document;
}

TEST(ReportMarkdown, WritesEveryBlockOnLinesOfItsOwn) {
    EXPECT_EQ(RenderMarkdown(SampleDocument()),
              "# 受弯构件钢筋计算书\n"
              "\n"
              "| 项目名称 | 某大桥 |\n"
              "| --- | --- |\n"
              "| 构件 | |\n"
              "\n"
              "| 计算 | 复核 | 审核 | 日期 |\n"
              "| --- | --- | --- | --- |\n"
              "| 张工 | | | |\n"
              "\n"
              "**计算依据**：《公路钢筋混凝土及预应力混凝土桥涵设计规范》(JTG "
              "D62-2004)；所用条文：第5.2.2条\n"
              "\n"
              "## 一、设计资料\n"
              "\n"
              "计算条件：对称配筋\n"
              "\n"
              "| 符号 | 名称 | 数值 | 单位 |\n"
              "| --- | --- | --- | --- |\n"
              "| h<sub>0</sub> | 有效高度 | 0.700 | m |\n"
              "| b′<sub>f</sub> | 宽度 | 1.25 | m |\n"
              "\n"
              "图1 截面配筋图（图见 HTML/PDF/Word 版）\n"
              "\n"
              "## 二、计算过程\n"
              "\n"
              "x = h<sub>0</sub> − √(h<sub>0</sub><sup>2</sup> − "
              "2γ<sub>0</sub>M<sub>d</sub>/(f<sub>cd</sub>b′<sub>f</sub>))"
              " = 0.7 − √(0.7<sup>2</sup> − 0.139) = 0.108 m　（第5.2.3条）\n"
              "\n"
              "ξ<sub>b</sub> = 0.56\n"
              "\n"
              "*ξ ≤ ξ<sub>b</sub>：大偏心受压*\n"
              "\n"
              "### 验算\n"
              "\n"
              "W<sub>fk</sub> = 0.18 mm ≤ 0.20 mm，满足规范第6.4.2条要求。\n"
              "\n"
              "**W<sub>fk</sub> = 0.25 mm > 0.20 mm，不满足规范第6.4.2条要求。**\n");
}

TEST(ReportMarkdown, KeepsTextsLiteral) {
    Document document;
    document.title = "桥 #1 <b>";
    document.titleBlock.member = "梁|板";
    document.blocks = {
        Paragraph{"a*b*c [x] `y` 0 < 1 & 2 > 1 &amp; <i>"},
        Paragraph{"- 不是列表"},
        Paragraph{"1. 不是编号"},
        Paragraph{"> 不是引文"},
        Table{{}, {{"a|b", "c\\_d"}}, {}},
        Figure{kSvg, 60, 40, ""},
    };
    const std::string markdown = RenderMarkdown(document);
    EXPECT_NE(markdown.find("# 桥 \\#1 &lt;b>\n"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("| 构件 | 梁\\|板 |\n"), std::string::npos) << markdown;
    // Relations stay as they read; what would open a tag or an entity does not.
    EXPECT_NE(markdown.find("a\\*b\\*c \\[x\\] \\`y\\` 0 < 1 & 2 > 1 &amp;amp; &lt;i>\n"),
              std::string::npos)
        << markdown;
    EXPECT_NE(markdown.find("\n\\- 不是列表\n"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("\n1\\. 不是编号\n"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("\n\\> 不是引文\n"), std::string::npos) << markdown;
    // A table without a header gets an empty one, as a pipe table must have.
    EXPECT_NE(markdown.find("| | |\n| --- | --- |\n| a\\|b | c\\_d |\n"), std::string::npos)
        << markdown;
    EXPECT_NE(markdown.find("\n图（图见 HTML/PDF/Word 版）\n"), std::string::npos) << markdown;
    // The same document gives the same text, ending in one line end.
    EXPECT_EQ(RenderMarkdown(document), markdown);
    const std::string end = "版）\n";
    EXPECT_EQ(markdown.substr(markdown.size() - end.size()), end);
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Every element opened is closed.
void ExpectBalanced(const std::string& html) {
    for (const char* tag :
         {"table", "tr", "td", "th", "p", "sub", "sup", "figure", "svg", "h2", "h3"}) {
        EXPECT_EQ(
            Count(html, std::string("<") + tag + ">") + Count(html, std::string("<") + tag + " "),
            Count(html, std::string("</") + tag + ">"))
            << tag;
    }
}

TEST(ReportHtml, OneSelfContainedPagePrintedOnA4) {
    const std::string html = RenderHtml(SampleDocument());
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("@page { size: A4; margin: 20mm; }"), std::string::npos);
    EXPECT_NE(html.find("\"Noto Sans CJK SC\", \"WenQuanYi Micro Hei\", \"Microsoft YaHei\", "
                        "\"SimSun\", sans-serif"),
              std::string::npos);
    EXPECT_NE(html.find("break-inside: avoid"), std::string::npos);
    // Nothing is fetched from elsewhere.
    for (const char* external : {"<link", "<script", "src=", "url(", "@import"}) {
        EXPECT_EQ(html.find(external), std::string::npos) << external;
    }
    ExpectBalanced(html);

    // The title block with a blank for each sign-off nobody has signed.
    EXPECT_NE(html.find("<th>计算</th><td>张工</td><th>复核</th><td></td><th>审核</th><td></"
                        "td><th>日期</th><td></td>"),
              std::string::npos);
    EXPECT_NE(html.find("<th>构件</th><td colspan=\"7\"></td>"), std::string::npos);
    // A formula on a line of its own, its result kept whole, its clause apart.
    EXPECT_NE(html.find("<p class=\"formula\"><span class=\"expression\">x = h<sub>0</sub> − "
                        "√(h<sub>0</sub><sup>2</sup>"),
              std::string::npos);
    EXPECT_NE(html.find("<span class=\"result\">= 0.108 m</span></span><span "
                        "class=\"clause\">（第5.2.3条）</span></p>"),
              std::string::npos);
    EXPECT_NE(html.find("<p class=\"formula\"><span class=\"expression\">ξ<sub>b</sub> <span "
                        "class=\"result\">= 0.56</span></span></p>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>h<sub>0</sub></td><td>有效高度</td><td>0.700</td><td>m</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<th width=\"16%\">符号</th><th width=\"41%\">名称</th>"),
              std::string::npos);
    // A broken rule in red.
    EXPECT_NE(html.find("<p class=\"fail\">W<sub>fk</sub> = 0.25 mm &gt; 0.20 mm"),
              std::string::npos);
    EXPECT_NE(html.find(".fail { color: #c00; }"), std::string::npos);
    EXPECT_NE(html.find("<p class=\"note\">"), std::string::npos);
    // The figure as it was drawn, inline, without the prolog of a file.
    EXPECT_NE(html.find("<figure>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60mm\""),
              std::string::npos);
    EXPECT_EQ(html.find("<?xml"), std::string::npos);
    EXPECT_NE(html.find("<figcaption>图1 截面配筋图</figcaption>"), std::string::npos);
    // An edition is not broken at its hyphen.
    EXPECT_NE(html.find("<span class=\"code\">JTG D62-2004</span>"), std::string::npos);
}

TEST(ReportHtml, EscapesEveryText) {
    Document document;
    document.title = "A&B <桥>";
    document.titleBlock.project = "\"某\" <项目>";
    document.basis = "a<b";
    document.blocks = {
        Heading{1, "<一>"},
        Paragraph{"x < y & \"z\""},
        Table{{"<th>"}, {{"a&b"}}, {}},
        Formula{"<s>", "a & b", "\"1\"", "2 > 1", "<c>"},
        Figure{kSvg, 10, 10, "图 <1> & \"2\""},
    };
    const std::string html = RenderHtml(document);
    for (const char* escaped : {"<title>A&amp;B &lt;桥&gt;</title>", "&quot;某&quot; &lt;项目&gt;",
                                "a&lt;b", "<h2>&lt;一&gt;</h2>", "x &lt; y &amp; &quot;z&quot;",
                                "&lt;th&gt;", "a&amp;b", "&lt;s&gt; = a &amp; b = &quot;1&quot;",
                                "2 &gt; 1", "（&lt;c&gt;）", "图 &lt;1&gt; &amp; &quot;2&quot;"}) {
        EXPECT_NE(html.find(escaped), std::string::npos) << escaped;
    }
    for (const char* raw : {"<桥>", "<项目>", "<一>", "<s>", "<c>", "<1>"}) {
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
    }
    ExpectBalanced(html);
}

TEST(ReportHtml, PreviewTextBreaksAfterChinesePunctuation) {
    // The simple view wraps only at spaces: a clause list without one ran
    // off the right edge of the preview.
    Document document;
    document.title = "计算书";
    document.basis = "所用条文：第5.2.1条、第6.4.2条";
    document.blocks.push_back(Paragraph{"裂缝宽度超过限值，不满足规范第6.4.2条要求。", Tone::Fail});
    HtmlOptions options;
    options.figuresAsImages = true;
    const std::string preview = RenderHtml(document, options);
    EXPECT_NE(preview.find("所用条文： 第5.2.1条、 第6.4.2条"), std::string::npos);
    EXPECT_NE(preview.find("超过限值， 不满足"), std::string::npos);
    // The document for print and browsers keeps the text as it is.
    EXPECT_NE(RenderHtml(document).find("超过限值，不满足"), std::string::npos);
}

TEST(ReportHtml, PreviewMarkupWithPicturesInsteadOfSvg) {
    Document document = SampleDocument();
    document.blocks.push_back(Figure{kSvg, 25.4, 12.7, "图2 另一图"});
    HtmlOptions options;
    options.figuresAsImages = true;
    options.figurePrefix = "memory:\"fig\"-";
    const std::string html = RenderHtml(document, options);
    // No style sheet and no SVG: what a simple HTML view shows.
    for (const char* absent : {"<style", "class=\"formula\"", "<svg", "<figure", "<!DOCTYPE"}) {
        EXPECT_EQ(html.find(absent), std::string::npos) << absent;
    }
    EXPECT_NE(html.find("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"),
              std::string::npos);
    EXPECT_NE(html.find("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">"),
              std::string::npos);
    EXPECT_NE(html.find("<th width=\"16%\" bgcolor=\"#eeeeee\">符号</th>"), std::string::npos);
    EXPECT_NE(html.find("<font color=\"#cc0000\">W<sub>fk</sub> = 0.25 mm &gt; 0.20 mm"),
              std::string::npos);
    EXPECT_NE(html.find("<td width=\"14%\">&nbsp;</td>"), std::string::npos);  // a blank to sign
    // The pictures counted from 1 as their captions are, sized at 96 dpi.
    EXPECT_NE(html.find("<img src=\"memory:&quot;fig&quot;-1.png\" width=\"227\" "
                        "height=\"151\"><br>图1 截面配筋图"),
              std::string::npos);
    EXPECT_NE(
        html.find(
            "<img src=\"memory:&quot;fig&quot;-2.png\" width=\"96\" height=\"48\"><br>图2 另一图"),
        std::string::npos);
    EXPECT_NE(html.find("<nobr>= 0.108 m</nobr>"), std::string::npos);
    ExpectBalanced(html);
}

}  // namespace
