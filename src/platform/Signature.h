#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trinca {

// A point of a signature in the pad's own units: x from 0 (left) to kWidth, y from 0 (top) to
// kHeight, whatever size the pad is drawn at. A unit is coarser than a screen pixel on any pad
// a front end draws, so that a touch turned into units and back lands on the same unit.
struct SignaturePoint {
    int x = 0;
    int y = 0;
    bool operator==(const SignaturePoint&) const = default;
};
using SignatureStroke = std::vector<SignaturePoint>;

// A signature as the user drew it: one stroke for each time the finger or the mouse went down.
struct Signature {
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 100;
    // What a pad keeps at most; more is dropped, so that a stuck pointer cannot fill the store.
    static constexpr std::size_t kMaxPoints = 4000;
    static constexpr std::size_t kMaxStrokes = 200;

    std::vector<SignatureStroke> strokes;

    bool empty() const { return strokes.empty(); }
    std::size_t pointCount() const;
    // Adds a stroke with its points brought inside the pad and repeats dropped, within the
    // limits above; false when nothing of it was kept.
    bool add(const SignatureStroke& stroke);
};

// The stored form: "x,y x,y;x,y x,y", strokes separated by ';'.
std::string signatureText(const Signature& s);
// Reads the stored form; what does not read as points is left out.
Signature parseSignature(std::string_view text);

// The stroke a session script's `sign` draws: a zigzag across the pad.
SignatureStroke testSignatureStroke();

} // namespace trinca
