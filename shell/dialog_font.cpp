#include "shell/dialog_font.h"

#include <wx/fontenum.h>
#include <wx/settings.h>

namespace shell {

const wxFont& DialogFont() {
    static const wxFont font = [] {
        // 宋体 where it exists (Windows), then common CJK faces of the desktops.
        static const char* const faces[] = {"SimSun",           "宋体",
                                            "WenQuanYi Micro Hei", "Noto Sans CJK SC",
                                            "Source Han Sans SC", "PingFang SC",
                                            "Microsoft YaHei"};
        for (const char* face : faces) {
            const wxString name = wxString::FromUTF8(face);
            if (wxFontEnumerator::IsValidFacename(name)) {
                return wxFont(wxFontInfo(9).FaceName(name));
            }
        }
        wxFont fallback = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        fallback.SetPointSize(9);
        return fallback;
    }();
    return font;
}

}  // namespace shell
