#pragma once
#include <vector>

namespace ph {

class Canvas;
class Graphic;

// A graphic the UI draws, with the root canvas it is drawn on.
struct DrawnGraphic {
    Graphic* graphic;
    Canvas* canvas;
};

// Every active, enabled graphic on an active, enabled root canvas, back to front: canvases by
// sortingOrder (creation order on ties), and within a canvas in hierarchy order, so a later
// sibling draws over an earlier one and a child over its parent. A disabled nested canvas hides
// what is below it. The pointers are good for the current call only.
std::vector<DrawnGraphic> GraphicsInDrawOrder();

}  // namespace ph
