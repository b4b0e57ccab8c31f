/*
 * Keeps a signature within its pad and its limits, and turns it into text and back. Each stroke
 * that parseSignature reads goes through Signature::add, so stored text meets the same limits as a
 * drawn stroke.
 */
#include "platform/Signature.h"

#include <algorithm>
#include <charconv>

namespace trinca {

std::size_t Signature::pointCount() const {
    std::size_t n = 0;
    for (const SignatureStroke& s : strokes)
        n += s.size();
    return n;
}

bool Signature::add(const SignatureStroke& stroke) {
    if (strokes.size() >= kMaxStrokes)
        return false;
    // strokes is public and may already hold more than kMaxPoints; the min then makes room 0
    // instead of letting the unsigned subtraction wrap.
    std::size_t room = kMaxPoints - std::min(kMaxPoints, pointCount());
    SignatureStroke kept;
    for (SignaturePoint p : stroke) {
        if (kept.size() >= room)
            break;
        p.x = std::clamp(p.x, 0, kWidth);
        p.y = std::clamp(p.y, 0, kHeight);
        // Compared after clamping: x 260 and x 300 at one height both become 250 and leave one
        // point.
        if (kept.empty() || !(kept.back() == p))
            kept.push_back(p);
    }
    if (kept.empty())
        return false;
    strokes.push_back(std::move(kept));
    return true;
}

std::string signatureText(const Signature& s) {
    std::string out;
    for (const SignatureStroke& stroke : s.strokes) {
        if (!out.empty())
            out += ';';
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            if (i)
                out += ' ';
            out += std::to_string(stroke[i].x) + ',' + std::to_string(stroke[i].y);
        }
    }
    return out;
}

namespace {

bool readInt(std::string_view& text, int& v) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{})
        return false;
    text.remove_prefix(static_cast<std::size_t>(p - text.data()));
    return true;
}

} // namespace

Signature parseSignature(std::string_view text) {
    Signature s;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(';'), text.size());
        std::string_view part = text.substr(0, end);
        // Without a ';' left, end is the size of the text, and the min keeps the step from going
        // past it.
        text.remove_prefix(std::min(end + 1, text.size()));
        SignatureStroke stroke;
        while (!part.empty()) {
            SignaturePoint p;
            if (!readInt(part, p.x) || part.empty() || part[0] != ',')
                break;
            part.remove_prefix(1);
            if (!readInt(part, p.y))
                break;
            stroke.push_back(p);
            if (!part.empty() && part[0] != ' ')
                break;
            if (!part.empty())
                part.remove_prefix(1);
        }
        // Points read before a bad one are kept: "1,2 3,x" gives the stroke 1,2. An empty part
        // adds nothing.
        s.add(stroke);
    }
    return s;
}

SignatureStroke testSignatureStroke() {
    SignatureStroke z;
    for (int i = 0; i <= 10; ++i)
        z.push_back({25 + 20 * i, i % 2 == 0 ? 75 : 25});
    return z;
}

} // namespace trinca
