#include "platform/gl/RectCover.h"

#include <algorithm>
#include <map>
#include <utility>

namespace ph {

std::vector<PixelRect> DisjointCover(const std::vector<PixelRect>& rects) {
    // Bands between consecutive rectangle edges on y; within a band, the spans of the rectangles
    // crossing it merged on x. A span that carries on unchanged from the band below grows that
    // band's rectangle instead of starting one of its own.
    std::vector<int> ys;
    for (const PixelRect& r : rects)
        if (!r.empty()) ys.insert(ys.end(), {r.y, r.y + r.height});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<PixelRect> out;
    std::map<std::pair<int, int>, size_t> open;  // span -> its rectangle, ending at this band
    std::vector<std::pair<int, int>> spans;
    for (size_t b = 0; b + 1 < ys.size(); ++b) {
        const int y0 = ys[b], y1 = ys[b + 1];
        spans.clear();
        for (const PixelRect& r : rects)
            if (!r.empty() && r.y <= y0 && r.y + r.height >= y1)
                spans.emplace_back(r.x, r.x + r.width);
        std::sort(spans.begin(), spans.end());
        std::map<std::pair<int, int>, size_t> next;
        for (size_t i = 0; i < spans.size();) {
            std::pair<int, int> s = spans[i++];
            while (i < spans.size() && spans[i].first <= s.second)
                s.second = std::max(s.second, spans[i++].second);
            auto below = open.find(s);
            if (below != open.end()) {
                out[below->second].height += y1 - y0;
                next[s] = below->second;
            } else {
                next[s] = out.size();
                out.push_back({s.first, y0, s.second - s.first, y1 - y0});
            }
        }
        open = std::move(next);
    }
    return out;
}

}  // namespace ph
