#include <algorithm>

#include "report/render/pdf_layout.h"

namespace report::detail::pdf {
namespace {

class PageSetter {
public:
    PageSetter(double top, double bottom) : top_(top), bottom_(bottom), y_(top), pages_(1) {}

    bool PageEmpty() const { return pages_.back().empty(); }
    double Room() const { return bottom_ - y_; }
    double Gap(const Piece& piece) const {
        return PageEmpty() ? 0 : std::max(lastSpaceAfter_, piece.spaceBefore);
    }

    void Place(const std::shared_ptr<const Piece>& piece) {
        const double gap = Gap(*piece);
        pages_.back().push_back({piece, y_ + gap});
        y_ += gap + piece->height;
        lastSpaceAfter_ = piece->spaceAfter;
    }

    void NewPage() {
        pages_.emplace_back();
        y_ = top_;
        lastSpaceAfter_ = 0;
    }

    std::vector<Page> Take() { return std::move(pages_); }

private:
    double top_;
    double bottom_;
    double y_;
    double lastSpaceAfter_ = 0;
    std::vector<Page> pages_;
};

}  // namespace

std::vector<Page> Paginate(const Pieces& pieces, double top, double bottom) {
    PageSetter pages(top, bottom);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = *pieces[i];
        // The room this piece needs here: itself and the pieces it keeps
        // with, unless those could not share any page.
        double needed = pages.Gap(piece) + piece.height;
        double chain = needed;
        double spaceAfter = piece.spaceAfter;
        for (size_t next = i; next + 1 < pieces.size() && pieces[next]->keepWithNext; ++next) {
            const Piece& following = *pieces[next + 1];
            chain += std::max(spaceAfter, following.spaceBefore) + following.height;
            spaceAfter = following.spaceAfter;
        }
        if (chain <= bottom - top) needed = chain;
        if (!pages.PageEmpty() && needed > pages.Room()) {
            pages.NewPage();
            // A table's row that begins a page comes under its header again.
            if (piece.header) pages.Place(piece.header);
        }
        pages.Place(pieces[i]);
    }
    return pages.Take();
}

}  // namespace report::detail::pdf
