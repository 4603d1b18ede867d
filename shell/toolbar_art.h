#pragma once
// The pictures of the shell, rendered from the SVG of res/: bitmaps at their
// own size (crisp at any scale), the icon in the sizes a desktop asks for,
// and the cursors of the grip.

#include <wx/bmpbndl.h>
#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/iconbndl.h>

namespace shell {

// The size that an image is drawn for (the width and height of its SVG);
// wxDefaultSize when there is no such image.
wxSize ImageSize(int imageId);

// The image at its own size; an empty bundle when there is no such image.
wxBitmapBundle ImageBundle(int imageId);

// The application icon (image 128) in 16 to 256 pixels.
wxIconBundle AppIcons();

// A cursor drawn from an image, with the hot spot of the tool bar's cursors;
// the standard arrow when there is no such image.
wxCursor ImageCursor(int imageId);

}  // namespace shell
