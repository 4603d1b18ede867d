// The parts of the Word package that do not hold the report's body: content
// types, relationships, styles, settings, the running header and footer and
// the document's properties.

#include <string_view>

#include "report/render/docx_parts.h"
#include "report/render/xml_text.h"

namespace report::detail::docx {
namespace {

// XML allows this declaration only at the very start of a part, so the builders below put it
// before everything else.
constexpr const char kXmlDeclaration[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n";
// The leading space matters: the text is joined directly to an element's name, as in "<w:styles"
// plus this plus ">". Without it the name and the first attribute would run together.
constexpr const char kWordNamespaces[] =
    R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
// Only the opening tag; the two relationship builders append the closing one after their last
// entry.
constexpr const char kRelationships[] =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
// Ends in a slash, so that a builder gets a full type by appending one word such as "styles".
constexpr const char kOfficeRelationship[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The id must be unique within its relationships part and, as an XML ID, must not start with a
// digit. The target is read relative to the folder of the part that owns the relationships.
std::string Relationship(const std::string& id, const std::string& type,
                         const std::string& target) {
    return Fill(R"(<Relationship Id="{id}" Type="{type}" Target="{target}"/>)",
                {{"id", id}, {"type", type}, {"target", target}});
}

// A part name here starts with a slash and counts from the package's root, unlike the relationship
// targets and the zip entries' names, which have no slash.
std::string Override(const std::string& part, const std::string& type) {
    return Fill(R"(<Override PartName="{part}" ContentType="{type}"/>)",
                {{"part", part}, {"type", type}});
}

// Word counts font sizes in half points. Adding 0.5 before the cut to int rounds to the nearest
// one: 10.5 pt gives 21.5, hence 21. The second element sets the same size for complex scripts.
std::string Size(double points) {
    const std::string halfPoints = std::to_string(static_cast<int>(points * 2 + 0.5));
    return Fill(R"(<w:sz w:val="{size}"/><w:szCs w:val="{size}"/>)", {{"size", halfPoints}});
}

// The style rests on Normal, so paragraph and run hold only what differs from it. The id is what a
// paragraph's w:pStyle refers to, while Word knows its built-in styles by the name. Pass custom as
// true for a name that Word does not have itself, as Formula and Table Text do.
std::string ParagraphStyle(const std::string& id, const std::string& name,
                           const std::string& paragraph, const std::string& run,
                           bool custom = false) {
    return Fill(R"(<w:style w:type="paragraph"{custom} w:styleId="{id}"><w:name w:val="{name}"/>)"
                R"(<w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>)"
                R"(<w:pPr>{paragraph}</w:pPr><w:rPr>{run}</w:rPr></w:style>)",
                {{"custom", custom ? R"( w:customStyle="1")" : ""},
                 {"id", id},
                 {"name", name},
                 {"paragraph", paragraph},
                 {"run", run}});
}

// The text's fonts: Times New Roman for Latin letters and numbers, 宋体
// (SimSun) for Chinese, as design offices set a 计算书; 黑体 for headings.
constexpr const char kBodyFonts[] =
    R"(<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体")"
    R"( w:cs="Times New Roman"/>)";
// Names only the East Asian font: Latin letters in a heading still take Times New Roman from the
// document's defaults, since Word inherits each font attribute by itself.
constexpr const char kHeadingFonts[] = R"(<w:rFonts w:eastAsia="黑体"/><w:b/><w:bCs/>)";

// Levels count from 1 here but from 0 in w:outlineLvl: level 1 becomes "Heading1" with outline
// level 0 and 240 twips (12 pt) before it, level 2 gets outline level 1 and 160 twips (8 pt).
// keepNext holds a heading on the page of the paragraph that follows it.
std::string HeadingStyle(int level, double points) {
    // The outline level makes Word's navigation pane and table of contents list it.
    return ParagraphStyle(
        "Heading" + std::to_string(level), "heading " + std::to_string(level),
        Fill(R"(<w:keepNext/><w:keepLines/><w:spacing w:before="{before}")"
             R"( w:after="120"/><w:jc w:val="left"/><w:outlineLvl w:val="{level}"/>)",
             {{"before", level == 1 ? "240" : "160"}, {"level", std::to_string(level - 1)}}),
        kHeadingFonts + Size(points));
}

// The stop sits at the text's right edge, so what follows the tab ends flush with the margin. Its
// position comes from the page geometry and moves with it.
std::string RightTab() {
    return Fill(R"(<w:tabs><w:tab w:val="right" w:pos="{at}"/></w:tabs>)",
                {{"at", std::to_string(kTextWidthTwips)}});
}

}  // namespace

// The defaults type a part by its extension. XML parts whose type is more than plain
// application/xml need an override, while pictures are covered by the png default, however many
// there are, so no list of them is needed. A new part has to be added here, in the relationships
// that lead to it and in the entries of WriteDocx, under the same name.
std::string ContentTypesXml() {
    const std::string word = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    // One side of the first + has to be a std::string, because two character arrays cannot be
    // added. The same wrapping recurs in the other builders.
    return kXmlDeclaration +
           std::string(
               R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
               R"(<Default Extension="rels")"
               R"( ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
               R"(<Default Extension="xml" ContentType="application/xml"/>)"
               R"(<Default Extension="png" ContentType="image/png"/>)") +
           Override("/word/document.xml", word + "document.main+xml") +
           Override("/word/styles.xml", word + "styles+xml") +
           Override("/word/settings.xml", word + "settings+xml") +
           Override("/word/header1.xml", word + "header+xml") +
           Override("/word/footer1.xml", word + "footer+xml") +
           Override("/docProps/core.xml",
                    "application/vnd.openxmlformats-package.core-properties+xml") +
           Override("/docProps/app.xml",
                    "application/vnd.openxmlformats-officedocument.extended-properties+xml") +
           "</Types>";
}

// A reader starts here and finds the main document by the relationship's type, not by its file
// name. Targets count from the package's root, hence the "word/" and "docProps/" in them.
std::string PackageRelationshipsXml() {
    const std::string office = kOfficeRelationship;
    // The core properties' type belongs to the package's own namespace rather than the office one,
    // so it is spelled out in full.
    return kXmlDeclaration + std::string(kRelationships) +
           Relationship("rIdDocument", office + "officeDocument", "word/document.xml") +
           Relationship("rIdCore",
                        "http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
                        "core-properties",
                        "docProps/core.xml") +
           Relationship("rIdApp", office + "extended-properties", "docProps/app.xml") +
           "</Relationships>";
}

// These relationships belong to word/document.xml, so targets count from word/: "styles.xml" means
// word/styles.xml. A Word body names its header, footer and pictures by relationship id, so an id
// changed here must change there too.
std::string DocumentRelationshipsXml(const std::vector<Picture>& pictures) {
    const std::string office = kOfficeRelationship;
    std::string xml = kXmlDeclaration + std::string(kRelationships) +
                      Relationship("rIdStyles", office + "styles", "styles.xml") +
                      Relationship("rIdSettings", office + "settings", "settings.xml") +
                      Relationship("rIdHeader", office + "header", "header1.xml") +
                      Relationship("rIdFooter", office + "footer", "footer1.xml");
    // MakePictures builds ids and targets from fixed words and the figure's number, which keeps
    // them unique and free of characters that XML would need escaped.
    for (const Picture& picture : pictures) {
        xml += Relationship(picture.relationshipId, office + "image", picture.target);
    }
    return xml + "</Relationships>";
}

// Formatting builds up in layers: the document defaults, then Normal, then the named styles with
// their differences. The order of joining at the end matters too, as the format wants the defaults
// before the first style.
std::string StylesXml() {
    // With the "auto" rule, line is in 240ths of a single line, so 300 is 1.25 lines; after is in
    // twips, so 60 is 3 pt.
    const std::string lineSpacing =
        R"(<w:spacing w:before="0" w:after="60" w:line="300" w:lineRule="auto"/>)";
    // Normal is marked as the default, so a paragraph that names no style gets it. It repeats the
    // spacing of the defaults and adds justified text.
    const std::string defaults = Fill(
        R"(<w:docDefaults><w:rPrDefault><w:rPr>{fonts}{size})"
        R"(<w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/></w:rPr></w:rPrDefault>)"
        R"(<w:pPrDefault><w:pPr>{spacing}</w:pPr></w:pPrDefault></w:docDefaults>)"
        // Normal: the text of the report.
        R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/>)"
        R"(<w:qFormat/><w:pPr>{spacing}<w:jc w:val="both"/></w:pPr></w:style>)"
        R"(<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont">)"
        R"(<w:name w:val="Default Paragraph Font"/><w:uiPriority w:val="1"/><w:semiHidden/>)"
        R"(</w:style>)",
        {{"fonts", kBodyFonts}, {"size", Size(page::kTextPt)}, {"spacing", lineSpacing}});
    // Spacing attributes are inherited one by one, so Formula, which sets only before and after,
    // keeps Normal's 1.25 lines, while TableText narrows them to 264/240 = 1.1. Formula's first
    // line starts at 840 - 420 = 420 twips and the others at 840. Title has no outline level and
    // so stays out of the navigation pane. HeaderXml and FooterXml refer to the ids "Header" and
    // "Footer".
    const std::string paragraphs =
        ParagraphStyle("Title", "Title",
                       R"(<w:keepNext/><w:spacing w:before="120" w:after="240"/>)"
                       R"(<w:jc w:val="center"/>)",
                       kHeadingFonts + Size(page::kTitlePt)) +
        HeadingStyle(1, page::kHeading1Pt) + HeadingStyle(2, page::kHeading2Pt) +
        // A step of the calculation: indented, its continuation lines further.
        ParagraphStyle("Formula", "Formula",
                       R"(<w:spacing w:before="20" w:after="40"/>)"
                       R"(<w:ind w:left="840" w:hanging="420"/><w:jc w:val="left"/>)",
                       "", true) +
        ParagraphStyle("TableText", "Table Text",
                       R"(<w:spacing w:before="50" w:after="50" w:line="264" w:lineRule="auto"/>)"
                       R"(<w:jc w:val="left"/>)",
                       "", true) +
        ParagraphStyle("Caption", "caption",
                       R"(<w:spacing w:before="60" w:after="200"/><w:jc w:val="center"/>)",
                       Size(page::kCaptionPt)) +
        ParagraphStyle("Header", "header",
                       RightTab() + R"(<w:pBdr><w:bottom w:val="single" w:sz="4" w:space="1")"
                                    R"( w:color="000000"/></w:pBdr><w:spacing w:after="0"/>)",
                       Size(page::kFooterPt)) +
        ParagraphStyle("Footer", "footer", R"(<w:spacing w:after="0"/><w:jc w:val="center"/>)",
                       Size(page::kFooterPt));
    // TableNormal applies to a table that names no style: no borders, and 108 twips (5.4 pt) of
    // space at the left and right of each cell. TableGrid inherits these margins and adds the
    // lines; border widths are in eighths of a point, so 4 is 0.5 pt.
    const std::string tables =
        R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal">)"
        R"(<w:name w:val="Normal Table"/><w:semiHidden/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/>)"
        R"(<w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/>)"
        R"(<w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar>)"
        R"(</w:tblPr></w:style>)"
        R"(<w:style w:type="table" w:styleId="TableGrid"><w:name w:val="Table Grid"/>)"
        R"(<w:basedOn w:val="TableNormal"/><w:tblPr><w:tblBorders>)"
        R"(<w:top w:val="single" w:sz="4" w:space="0" w:color="000000"/>)"
        R"(<w:left w:val="single" w:sz="4" w:space="0" w:color="000000"/>)"
        R"(<w:bottom w:val="single" w:sz="4" w:space="0" w:color="000000"/>)"
        R"(<w:right w:val="single" w:sz="4" w:space="0" w:color="000000"/>)"
        R"(<w:insideH w:val="single" w:sz="4" w:space="0" w:color="000000"/>)"
        R"(<w:insideV w:val="single" w:sz="4" w:space="0" w:color="000000"/>)"
        R"(</w:tblBorders></w:tblPr></w:style>)";
    return kXmlDeclaration + std::string("<w:styles") + kWordNamespaces + ">" + defaults +
           paragraphs + tables + "</w:styles>";
}

// Mode 15 asks for the layout of Word 2013 and later; without the setting Word opens the file in
// compatibility mode. The default tab stop of 420 twips is 21 pt.
std::string SettingsXml() {
    return kXmlDeclaration + std::string("<w:settings") + kWordNamespaces + ">" +
           R"(<w:defaultTabStop w:val="420"/>)"
           R"(<w:characterSpacingControl w:val="compressPunctuation"/><w:compat>)"
           R"(<w:compatSetting w:name="compatibilityMode")"
           R"( w:uri="http://schemas.microsoft.com/office/word" w:val="15"/>)"
           R"(</w:compat></w:settings>)";
}

std::string HeaderXml(const Document& document) {
    // The report's title on the left and the project's on the right of every page.
    std::string runs =
        R"(<w:r><w:t xml:space="preserve">)" + EscapeXml(document.title) + "</w:t></w:r>";
    // The tab is added together with the project, so a report without one has just its title. A
    // single tab is enough, because the Header style has its only stop at the right edge.
    if (!document.titleBlock.project.empty()) {
        runs += R"(<w:r><w:tab/></w:r><w:r><w:t xml:space="preserve">)" +
                EscapeXml(document.titleBlock.project) + "</w:t></w:r>";
    }
    return kXmlDeclaration + std::string("<w:hdr") + kWordNamespaces + ">" +
           R"(<w:p><w:pPr><w:pStyle w:val="Header"/></w:pPr>)" + runs + "</w:p></w:hdr>";
}

// Cuts the pattern into plain text and fields. "page {1} of {2}" becomes the text "page ", a PAGE
// field, the text " of " and a NUMPAGES field. A language may put {2} first, or leave either out.
std::string FooterXml(const ReportWords& words) {
    // The words are escaped before they enter the markup. xml:space keeps the blanks at the ends
    // of a piece, such as the one after "page", which could otherwise be dropped.
    const auto text = [](std::string_view words) {
        return Fill(R"(<w:r><w:t xml:space="preserve">{words}</w:t></w:r>)",
                    {{"words", EscapeXml(words)}});
    };
    // A field is a fixed run of marks: begin, instruction, separate, the last known result, end.
    // The "1" is only that stored result, which Word replaces when it lays out the pages.
    const auto field = [](const char* instruction) {
        return Fill(R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
                    R"(<w:r><w:instrText xml:space="preserve"> {instruction} </w:instrText></w:r>)"
                    R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>1</w:t></w:r>)"
                    R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)",
                    {{"instruction", instruction}});
    };
    // The report's "page {1} of {2}" with Word's fields in its placeholders,
    // in the order the language puts them.
    std::string runs;
    const std::string_view pattern = words.pageOfPages;
    // Everything before from is already in runs; at is the next brace to look at.
    size_t from = 0;
    size_t at = pattern.find('{');
    while (at != std::string_view::npos) {
        // Near the end of the pattern substr gives fewer than three characters, which match
        // neither placeholder.
        const std::string_view placeholder = pattern.substr(at, 3);
        const char* instruction = placeholder == "{1}"   ? "PAGE"
                                  : placeholder == "{2}" ? "NUMPAGES"
                                                         : nullptr;
        // A brace that opens no known placeholder stays text. from is left alone, so the brace
        // goes out with the next piece: in "{x} {1}" the text "{x} " comes before the page number.
        if (instruction == nullptr) {
            at = pattern.find('{', at + 1);
            continue;
        }
        // No empty run is made where a placeholder starts the pattern or directly follows another.
        if (at > from) runs += text(pattern.substr(from, at - from));
        runs += field(instruction);
        from = at + placeholder.size();
        at = pattern.find('{', from);
    }
    // The text after the last placeholder, or the whole pattern if it has none.
    if (from < pattern.size()) runs += text(pattern.substr(from));
    return kXmlDeclaration + std::string("<w:ftr") + kWordNamespaces + ">" +
           R"(<w:p><w:pPr><w:pStyle w:val="Footer"/></w:pPr>)" + runs + "</w:p></w:ftr>";
}

// Project and designer become subject and creator, and are left out when empty. createdUtc serves
// as both creation and modification time and must be in the W3C form that xsi:type declares, as
// NowUtc writes it.
std::string CorePropertiesXml(const Document& document, const std::string& createdUtc) {
    std::string properties = "<dc:title>" + EscapeXml(document.title) + "</dc:title>";
    if (!document.titleBlock.project.empty()) {
        properties += "<dc:subject>" + EscapeXml(document.titleBlock.project) + "</dc:subject>";
    }
    if (!document.titleBlock.designer.empty()) {
        properties += "<dc:creator>" + EscapeXml(document.titleBlock.designer) + "</dc:creator>";
    }
    // properties is finished markup whose values were escaped above; escaping it again here would
    // turn its tags into text.
    return kXmlDeclaration +
           Fill(
               R"(<cp:coreProperties)"
               R"( xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties")"
               R"( xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/")"
               R"( xmlns:dcmitype="http://purl.org/dc/dcmitype/")"
               R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
               R"({properties}<dc:language>{language}</dc:language>)"
               R"(<dcterms:created xsi:type="dcterms:W3CDTF">{time}</dcterms:created>)"
               R"(<dcterms:modified xsi:type="dcterms:W3CDTF">{time}</dcterms:modified>)"
               R"(</cp:coreProperties>)",
               {{"properties", properties}, {"language", EscapeXml(document.words.languageTag)}, {"time", createdUtc}});
}

// Nothing here depends on the report. DocSecurity 0 declares a document without protection.
std::string AppPropertiesXml() {
    return kXmlDeclaration +
           std::string(
               R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties")"
               R"( xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">)"
               R"(<Application>Tavrin</Application><DocSecurity>0</DocSecurity></Properties>)");
}

}  // namespace report::detail::docx
