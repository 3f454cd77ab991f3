#pragma once
// Draws a level set's curve (the JSON of CurveJson) into a picture, with matplotlib through
// tools/boardcheck/plot_curve.py.
#include <string>

namespace ph {

// Draws `json` into the picture file `png`; returns what went wrong, or nothing. The Python is
// PAIRHOP_PYTHON when set, else the system's /usr/bin/python3 (where Debian's matplotlib is),
// else the first python3 on the path.
std::string PlotCurve(const std::string& json, const std::string& png);

}  // namespace ph
