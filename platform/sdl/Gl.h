#pragma once
// The one place the generated OpenGL loader is included. Only calls that OpenGL 3.3 core and
// OpenGL ES 3.0 share are used, so the renderer can be built for phones with a GLES loader.
#include <glad/gl.h>
