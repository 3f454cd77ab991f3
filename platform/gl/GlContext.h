#pragma once
#include <string>

namespace ph {

// Finds a GL function of the current context by name: what the window hands the renderer.
using GlFunctionLookup = void* (*)(const char* name);

// Loads the GL functions of the context current on this thread through `lookup`; false with the
// reason when the driver offers no OpenGL 3.3 core functions. The browser build's functions need
// no loading (always true there).
bool LoadGlFunctions(GlFunctionLookup lookup, std::string& error);

// The renderer string of the current context ("llvmpipe ..."); empty when the driver gives none.
std::string GlRendererName();

}  // namespace ph
