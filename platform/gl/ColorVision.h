#pragma once
// Pictures as players with a colour-vision deficiency see them: for screenshots that show a level
// designer what such a player sees, and for the pixel test that keeps every figure family playable
// without telling colours apart.
#include <string>
#include <string_view>
#include <vector>

namespace ph {

// Which eyes look: typical colour vision, or one of the three dichromacies (a missing long-,
// medium- or short-wavelength cone).
enum class ColorVision { Normal, Protanopia, Deuteranopia, Tritanopia };

// "normal", "protanopia", "deuteranopia", "tritanopia"; false for any other name.
bool ColorVisionFromName(std::string_view name, ColorVision& vision);
std::string ColorVisionName(ColorVision vision);

// The RGBA picture (8 bits a channel) as seen with `vision`: each pixel is taken into linear
// light, through the dichromat's matrix (Machado, Oliveira and Fernandes 2009, severity 1), and
// back to sRGB, clamped. Alpha stays. Normal vision returns the picture unchanged.
std::vector<unsigned char> SimulateColorVision(const std::vector<unsigned char>& rgba,
                                               ColorVision vision);

// The picture's lightness: each pixel's linear luminance (Rec. 709 weights) encoded back to sRGB,
// 0 black to 1 white, so steps are as even as the eye finds them.
std::vector<float> Lightness(const std::vector<unsigned char>& rgba);

}  // namespace ph
