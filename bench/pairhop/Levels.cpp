#include "bench/pairhop/Levels.h"

#include <sstream>

#include "app/RegisterAllTypes.h"
#include "app/Scenario.h"
#include "platform/content/Content.h"
#include "platform/core/Core.h"
#include "platform/prefs/Prefs.h"

namespace ph::bench {

std::string BoardRows(int side, int groupRow) {
    static const char kColours[] = {'R', 'B', 'Y', 'G', 'P', 'A'};
    std::string rows;
    for (int r = 0; r < side; ++r) {
        // With side 7, row 1 starts at index 2 and reads Y G P A R B Y.
        for (int c = 0; c < side; ++c) {
            // Steps of 1 along a row and 2 down a column never repeat a neighbour's colour.
            char colour = r == groupRow ? 'R' : kColours[(c + 2 * r) % 6];
            rows += colour;
            rows += c + 1 < side ? ' ' : '\n';
        }
    }
    return rows;
}

std::string LevelScript(const std::string& family, const std::string& rows, int settleFrames,
                        const std::string& extra, float camSize) {
    std::ostringstream s;
    // Tips off: the first level's tutorial cards are not part of the board being measured.
    s << "pref-set Tips int 0\nfamily " << family << "\nsession";
    if (camSize > 0) s << " camSize=" << camSize;
    s << "\n" << rows << "end\nload Level01\nframes " << settleFrames << "\n" << extra;
    return s.str();
}

bool Play(const std::string& script, std::string& error) {
    std::ostringstream out, err;
    Scenario scenario(out, err);
    if (scenario.Run(script, "pairhop_bench") == Scenario::kPassed) return true;
    error = err.str();
    return false;
}

bool OpenGame() {
    Log::SetEcho(false);
    Engine::Get().Reset();
    Prefs::Close();
    RegisterAllTypes();
    return Content::Open(PAIRHOP_CONTENT_DIR);
}

void CloseGame() {
    Engine::Get().Reset();
    Content::Close();
}

}  // namespace ph::bench
