#pragma once
#include <cstdint>
#include <vector>

#include "platform/gl/Batcher.h"
#include "platform/gl/PixelRect.h"
#include "platform/gl/RenderTarget.h"

namespace ph {

struct RenderContext;

// The UI as it was drawn over the picture, kept as the pixels it left. A software rasteriser pays
// for every UI pixel it blends, each frame, while the HUD and the picture under it stand still
// most of the time: when a frame's UI draws are the kept ones and the pixels under them are the
// ones they were drawn over, the kept result is written in instead of drawing them again, so the
// picture comes out the same to the bit. Reading the picture back is what tells, which a software
// rasteriser does as a memory copy (a GPU would stall on it, so it is for software ones).
class UiLayer {
  public:
    // How the last frame's UI came into the picture.
    enum class Served {
        Drawn,     // its draws were drawn
        Kept,      // drawn, and what it left kept
        FromKept,  // written from the kept pixels
        Partly,    // written from them where the picture under it was as kept, drawn elsewhere
    };

    // Puts the recorded UI into `frame`, bound with the UI's drawing state set.
    void Draw(RenderContext& ctx, const BatchRecording& ui, const RenderTarget& frame);
    Served lastServed() const { return served_; }
    // Forgets what was kept (it is kept again once the UI stands still).
    void Release();

  private:
    // Serves a frame whose UI draws are the kept ones.
    void ServeKept(RenderContext& ctx, const BatchRecording& ui, const RenderTarget& frame);

    uint64_t lastKey_ = 0;  // the previous frame's UI draws (0: none that could be kept)
    bool kept_ = false;
    uint64_t keptKey_ = 0;               // the kept UI's draws and picture size
    uint64_t keptUploads_ = 0;           // texture uploads when it was kept
    std::vector<PixelRect> triangles_;   // where each triangle of the kept UI draws
    std::vector<PixelRect> rects_;       // where the kept UI draws, each pixel once
    std::vector<uint8_t> under_, over_;  // those pixels before and after it was drawn
    std::vector<uint8_t> now_;           // this frame's pixels there, before drawing
    Served served_ = Served::Drawn;
};

}  // namespace ph
