#pragma once
// The default font at 32 pixels through the desktop's font rasteriser, for the tests of text that
// need no GL; they skip when the font library cannot start or DejaVu Sans is not installed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/gl/FontLibrary.h"
#include "platform/gl/GlyphAtlas.h"
#include "platform/sdl/TtfRasterizer.h"

namespace ph {

class FontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        if (!fonts.Init(std::make_unique<TtfRasterizer>(), error)) GTEST_SKIP() << error;
        atlas = fonts.Atlas(FontLibrary::kDefaultFile, 32);
        if (!atlas) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    FontLibrary fonts;
    GlyphAtlas* atlas = nullptr;
};

}  // namespace ph
